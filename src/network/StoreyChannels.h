// A ready start for the usual job: the natural exhaust channels of a multi-storey
// building (one channel per floor up to an attic collector, then a shaft above the roof).
#pragma once

#include "NetworkProject.h"

#include <string>
#include <vector>

namespace flowsizer {

struct StoreyChannels {
    int floors = 5;
    double floorHeight = 3;   // m, from floor to floor
    double grilleHeight = 2;  // m, of the grille above its floor
    double shaftHeight = 2.5; // m, from the attic collector to the shaft's mouth
    double flow = 60;         // m³/h from each floor
    std::string channelSize = "140x140";
    int material = 2; // of every section: brick
    std::string collectorSize = "270x400";
    double collectorLength = 2; // m
    std::string shaftSize = "270x540";
    double tInside = 20;   // °C
    double tOutside = 5;   // °C: the check's outside air
    double pressure = 990; // hPa
    double reserve = 0.1;
};

// What is wrong with the numbers, one Russian sentence each; empty when they make a project.
std::vector<std::string> StoreyChannelsProblems(const StoreyChannels& building);

// The project: channels 1 … floors (floor i's is section i, its note names the floor), the
// collector floors + 1 and the shaft floors + 2, each with its rise; the gravity check on.
// The numbers must have no problems.
NetworkProject StoreyChannelsProject(const StoreyChannels& building);

} // namespace flowsizer
