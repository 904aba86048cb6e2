// The headless window on the command line.
#include "FormCommand.h"

#include "app/HeadlessForm.h"
#include "platform/Errors.h"

#include <filesystem>
#include <iostream>

namespace flowsizer {
namespace {

constexpr const char* kUsage =
    "usage: flowsizer-cli form [--dir DIR] [--settings FILE] STEP...\n"
    "steps: NAME=TEXT  NAME:=N  type:NAME=CHARS  GRID[R][C]=TEXT  row:GRID=R\n"
    "       focus:NAME  click:NAME  close  export:csv=FILE\n";

std::filesystem::path BesideExecutable(const std::string& name) {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(name) : executable.parent_path() / name;
}

} // namespace

int RunFormCommand(const std::vector<std::string>& args) {
    FormPaths paths{BesideExecutable("settings.ini"), std::filesystem::current_path()};
    std::size_t i = 0;
    for (; i < args.size() && args[i].starts_with("--"); i += 2) {
        if (i + 1 >= args.size() || (args[i] != "--dir" && args[i] != "--settings")) {
            std::cerr << kUsage;
            return 2;
        }
        (args[i] == "--dir" ? paths.catalogueFolder : paths.settingsFile) = args[i + 1];
    }
    HeadlessForm form(paths);
    try {
        for (; i < args.size(); ++i) {
            form.RunStep(args[i]);
        }
    } catch (const StepError& error) {
        std::cerr << error.what() << '\n';
        return 2;
    } catch (const EInOutError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    for (const std::string& line : form.Output()) {
        std::cout << line << '\n';
    }
    return 0;
}

} // namespace flowsizer
