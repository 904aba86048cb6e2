// `flowsizer-cli form`: the main window without a display, driven by steps.
#include "Command.h"

#include "HeadlessPdf.h"

#include "app/kit/FilePlaces.h"
#include "app/network/NetworkExamples.h"
#include "app/steps/HeadlessForm.h"
#include "app/steps/HeadlessNetworkForm.h"
#include "platform/Errors.h"
#include "render/NotePdf.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

struct FormOptions {
    std::optional<std::filesystem::path> catalogueFolder;
    std::optional<std::filesystem::path> settingsFile;
    std::vector<std::string> steps;
};

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : executable.parent_path();
}

// Prints the boxes shown and every control's state; 2 for a bad step.
int Run(const FormOptions& options) {
    const auto pdf = HeadlessPdf::ForSteps(options.steps);
    // The files are found exactly as the window finds them.
    FilePlaces places = SystemFilePlaces(ProgramFolder());
    places.settingsFile = options.settingsFile;
    places.catalogueFolder = options.catalogueFolder;
    const FormPaths paths = ResolveFormPaths(places);
    if (const auto error = SettingsFileError(paths)) {
        std::cerr << *error << '\n';
        return 2;
    }
    HeadlessForm form(paths);
    form.SetNoteWriter(WriteNotePdf);
    // The network window, opened by its first step.
    std::optional<HeadlessNetworkForm> network;
    try {
        for (const std::string& step : options.steps) {
            // As in the window, closing the main window closes the network window first,
            // which asks about its unsaved project and may stay open.
            if (step == "close" && network && !network->Closed()) {
                network->RunStep("net:close");
                if (!network->Closed()) {
                    continue;
                }
            }
            if (!HeadlessNetworkForm::IsStep(step)) {
                form.RunStep(step);
                continue;
            }
            if (!network) {
                network.emplace(paths.catalogueFolder, paths.settingsFile);
                network->SetNoteWriter(WriteNotePdf);
                network->SetExamplesFolder(NetworkExamplesFolder(ProgramFolder()));
            }
            network->RunStep(step);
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
    if (network) {
        for (const std::string& line : network->Output()) {
            std::cout << line << '\n';
        }
    }
    return 0;
}

} // namespace

CommandRun DeclareFormCommand(CLI::App& command) {
    auto options = std::make_shared<FormOptions>();
    command.add_option("--dir", options->catalogueFolder, "The folder of the catalogues");
    command.add_option("--settings", options->settingsFile, "The settings file");
    command.add_option("steps", options->steps,
                       "The user's actions in order: NAME=TEXT  NAME:=N  type:NAME=CHARS  "
                       "GRID[R][C]=TEXT  row:GRID=R  focus:NAME  click:NAME  close  "
                       "export:csv=FILE  export:pdf=FILE; the network window's steps begin with "
                       "net: (see README)");
    command.positionals_at_end();
    command.footer("Example: flowsizer-cli form --dir data Qedit=1000 click:FindSizesBtn");
    return [options] { return Run(*options); };
}

} // namespace flowsizer
