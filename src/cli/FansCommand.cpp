// The user's list of fans on the command line: listed, or a project's fan added to it.
#include "Command.h"

#include "app/kit/FilePlaces.h"
#include "network/FanList.h"
#include "network/NetworkFile.h"
#include "platform/NumberText.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace flowsizer {
namespace {

// Loads a list of fans, then either prints it or puts one project's fan into it and saves it back.
// The declared options fill a shared record that the returned callable reads when the command
// runs. The list is loaded first in both uses, so one that fails to load is reported and not
// overwritten.
constexpr int kFileError = 3;
constexpr int kNoFan = 1;

struct FansOptions {
    std::optional<std::filesystem::path> list;
    std::optional<std::filesystem::path> add;
};

std::string Number(double value) {
    return FormatGeneral(value, 15, 0, '.');
}

// One line per fan: its name, then its flows' range and its pressures' range.
void Print(const FanList& list) {
    for (const Fan& fan : list.fans) {
        // The fan needs at least one point for front() and back(). Pressures are printed last to
        // first: points (0, 500) and (1000, 200) give "0-1000 m3/h" and "200-500 Pa".
        const FanCurvePoint& first = fan.points.front();
        const FanCurvePoint& last = fan.points.back();
        std::cout << fan.name << '\t' << Number(first.flow) << '-' << Number(last.flow) << " m3/h\t"
                  << Number(last.pressure) << '-' << Number(first.pressure) << " Pa\n";
    }
}

int Run(const FansOptions& options) {
    const std::filesystem::path path =
        options.list.value_or(UserFanListPath(SystemFilePlaces({}).dataHome));
    try {
        FanList list = LoadFanList(path);
        if (!options.add) {
            Print(list);
            return 0;
        }
        const NetworkProject project = LoadNetworkProject(*options.add);
        // Checked before the list is touched, so a project without a fan leaves the saved list as
        // it was.
        if (!project.fan) {
            std::cerr << options.add->string() << ": в проекте нет вентилятора («fan»)\n";
            return kNoFan;
        }
        PutFan(list, project.fan->fan);
        std::filesystem::create_directories(path.parent_path());
        SaveFanList(path, list);
        return 0;
    } catch (const Exception& error) {
        std::cerr << error.Message() << '\n';
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << error.what() << '\n';
    }
    return kFileError;
}

} // namespace

CommandRun DeclareFansCommand(CLI::App& command) {
    // The parser writes into these fields after this function has returned; the lambda's copy of
    // the pointer keeps them alive until then.
    auto options = std::make_shared<FansOptions>();
    command.add_option("--fans", options->list,
                       "The list of fans (the per-user data folder's fans.fsfan)");
    command.add_option("--add", options->add,
                       "Add the fan of this project to the list, replacing one of its name");
    command.footer("Example: flowsizer-cli fans --add project.fsnet");
    return [options] { return Run(*options); };
}

} // namespace flowsizer
