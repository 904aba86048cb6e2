// A fan as a JSON object, shared by the project file and the user's list of fans.
#pragma once

#include "NetworkFan.h"

#include <nlohmann/json.hpp>

#include <string>

namespace flowsizer {

// {"name": …, "points": [{"Q": …, "P": …, "efficiency"|"power": …}, …]}; keys it does not
// know stay in the fan's extras, except those in `ownedKeys`, which the caller reads.
// Throws ENetworkFileError naming the place (`place` is the object's own path).
Fan ReadFanJson(const nlohmann::ordered_json& value, const std::string& place,
                const std::vector<std::string>& ownedKeys = {});

// The fan's object, its extras last.
nlohmann::ordered_json FanJson(const Fan& fan);

// The project's "fan": the fan with "pressureReserve" and "leakage".
ProjectFan ReadProjectFanJson(const nlohmann::ordered_json& value, const std::string& place);
nlohmann::ordered_json ProjectFanJson(const ProjectFan& fan);

} // namespace flowsizer
