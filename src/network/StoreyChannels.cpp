// The sections of the storey template, their heights and the usual local resistances.
#include "StoreyChannels.h"

#include "SectionSize.h"

#include "hydraulics/DuctMaterials.h"
#include "platform/NumberText.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr int kMostFloors = 100;
// The usual coefficients, to be edited: a grille at the channel's inlet (2) and its turn
// into the collector (1.2); the collector's turn into the shaft (1.2); the shaft's
// umbrella at its mouth (1.3).
constexpr const char* kChannelKms = "2+1.2";
constexpr const char* kCollectorKms = "1.2";
constexpr const char* kShaftKms = "1.3";

std::string Metres(double value) {
    return FormatGeneral(value, 15, 0, '.');
}

SectionShape ShapeOf(const std::string& size) {
    return size.find('x') == std::string::npos ? SectionShape::Round : SectionShape::Rect;
}

NetworkSection MakeSection(int id, std::optional<int> next, std::string flow, double length,
                           double rise, const std::string& size, int material, const char* kms,
                           std::string note) {
    NetworkSection section;
    section.id = id;
    section.next = next;
    section.flow = std::move(flow);
    section.length = Metres(length);
    section.rise = Metres(rise);
    section.shape = ShapeOf(size);
    section.size = size;
    section.material = material;
    section.kms = kms;
    section.note = std::move(note);
    return section;
}

// `what` ends with its verb: "высота этажа должна".
void CheckPositive(double value, const char* what, std::vector<std::string>& problems) {
    if (!(value > 0) || !std::isfinite(value)) {
        problems.push_back(std::string(what) + " быть больше 0, а не " + Metres(value));
    }
}

void CheckSize(const std::string& size, const char* what, std::vector<std::string>& problems) {
    if (!ParseSectionSize(size, ShapeOf(size), '.')) {
        problems.push_back(std::string("размер ") + what + " «" + size +
                           "» не прочитан: нужен диаметр в мм, например 250, или две стороны, "
                           "например 140x140");
    }
}

} // namespace

std::vector<std::string> StoreyChannelsProblems(const StoreyChannels& building) {
    std::vector<std::string> problems;
    if (building.floors < 1 || building.floors > kMostFloors) {
        problems.push_back("число этажей " + std::to_string(building.floors) +
                           " вне пределов от 1 до " + std::to_string(kMostFloors));
    }
    CheckPositive(building.floorHeight, "высота этажа должна", problems);
    CheckPositive(building.shaftHeight, "высота шахты должна", problems);
    CheckPositive(building.flow, "расход с этажа должен", problems);
    CheckPositive(building.collectorLength, "длина сборного короба должна", problems);
    if (!(building.grilleHeight >= 0 && building.grilleHeight < building.floorHeight)) {
        problems.push_back("высота решётки над полом " + Metres(building.grilleHeight) +
                           " м должна быть от 0 до высоты этажа");
    }
    if (building.material < 0 || building.material >= static_cast<int>(DuctMaterials.size())) {
        problems.push_back("материал " + std::to_string(building.material) +
                           " неизвестен: допустимы номера от 0 до " +
                           std::to_string(DuctMaterials.size() - 1));
    }
    CheckSize(building.channelSize, "канала", problems);
    CheckSize(building.collectorSize, "сборного короба", problems);
    CheckSize(building.shaftSize, "шахты", problems);
    if (!(building.reserve >= 0 && building.reserve < 1)) {
        problems.push_back("запас " + Metres(building.reserve) + " должен быть от 0 до 1");
    }
    return problems;
}

NetworkProject StoreyChannelsProject(const StoreyChannels& building) {
    NetworkProject project;
    project.air.t = building.tInside;
    project.air.p = building.pressure;
    project.gravity =
        GravityCheck{.height = 0, .tOut = building.tOutside, .reserve = building.reserve};
    const int collector = building.floors + 1;
    const int shaft = building.floors + 2;
    const std::string flow = Metres(building.flow);
    for (int floor = 1; floor <= building.floors; ++floor) {
        // From the grille up to the attic floor, where the collector lies.
        const double rise =
            (building.floors - floor + 1) * building.floorHeight - building.grilleHeight;
        project.sections.push_back(MakeSection(floor, collector, flow, rise, rise,
                                               building.channelSize, building.material, kChannelKms,
                                               "этаж " + std::to_string(floor)));
    }
    project.sections.push_back(MakeSection(collector, shaft, "", building.collectorLength, 0,
                                           building.collectorSize, building.material, kCollectorKms,
                                           "сборный короб на чердаке"));
    project.sections.push_back(MakeSection(shaft, std::nullopt, "", building.shaftHeight,
                                           building.shaftHeight, building.shaftSize,
                                           building.material, kShaftKms, "шахта"));
    return project;
}

} // namespace flowsizer
