// The calculation note of a ventilation network: the air, the whole table of sections,
// the main path, the balancing of the branches with their diaphragms and the gravity check.
#pragma once

#include "NoteDocument.h"

#include "network/NetworkCalculation.h"

#include <string>

namespace flowsizer {

// Numbers are rounded as the network's table rounds them, with the user's separator.
NoteDocument NetworkNote(const NetworkProject& project, const NetworkResult& result,
                         const std::string& projectName, std::string date);

} // namespace flowsizer
