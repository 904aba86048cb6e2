// A network project written from a template: a multi-storey building's exhaust channels.
#include "Command.h"

#include "network/NetworkFile.h"
#include "network/StoreyChannels.h"

#include <iostream>
#include <memory>

namespace flowsizer {
namespace {

constexpr int kWritten = 0;
constexpr int kUsageError = 2;
constexpr int kFileError = 3;

struct TemplateOptions {
    std::string file;
    StoreyChannels building;
};

int Run(const TemplateOptions& options) {
    const std::vector<std::string> problems = StoreyChannelsProblems(options.building);
    if (!problems.empty()) {
        for (const std::string& problem : problems) {
            std::cerr << "flowsizer-cli: template: " << problem << '\n';
        }
        return kUsageError;
    }
    const NetworkProject project = StoreyChannelsProject(options.building);
    if (options.file == "-") {
        std::cout << NetworkProjectText(project);
        return kWritten;
    }
    try {
        SaveNetworkProject(options.file, project);
    } catch (const Exception& error) {
        std::cerr << error.Message() << '\n';
        return kFileError;
    }
    return kWritten;
}

} // namespace

CommandRun DeclareTemplateCommand(CLI::App& command) {
    auto options = std::make_shared<TemplateOptions>();
    StoreyChannels& b = options->building;
    command.add_option("file", options->file, "The project to write (.fsnet); - for the output")
        ->required();
    command.add_option("--floors", b.floors, "Number of floors (5)");
    command.add_option("--floor-height", b.floorHeight, "From floor to floor, m (3)");
    command.add_option("--grille", b.grilleHeight, "Height of each grille above its floor, m (2)");
    command.add_option("--shaft-height", b.shaftHeight,
                       "From the attic collector to the shaft's mouth, m (2.5)");
    command.add_option("--flow", b.flow, "Flow from each floor, m³/h (60)");
    command.add_option("--channel", b.channelSize, "Size of each floor's channel, mm (140x140)");
    command.add_option("--material", b.material, "Material of every section, 0 to 4 (2: brick)");
    command.add_option("--collector", b.collectorSize, "Size of the attic collector, mm (270x400)");
    command.add_option("--collector-length", b.collectorLength, "Length of the collector, m (2)");
    command.add_option("--shaft", b.shaftSize, "Size of the shaft, mm (270x540)");
    command.add_option("--t", b.tInside, "Inside air, °C (20)");
    command.add_option("--t-out", b.tOutside, "Outside air of the check, °C (5)");
    command.add_option("--p", b.pressure, "Barometric pressure, hPa (990)");
    command.add_option("--reserve", b.reserve, "Required reserve of draught, fraction (0.1)");
    command.footer("Example: flowsizer-cli template house.fsnet --floors 9 --flow 90");
    return [options] { return Run(*options); };
}

} // namespace flowsizer
