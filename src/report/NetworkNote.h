// The calculation note of a ventilation network: the air, the whole table of sections,
// the main path, the balancing of the branches with their diaphragms and the gravity check;
// the fan at its point and the actual flows when they were asked.
#pragma once

#include "NoteDocument.h"

#include "network/NetworkCalculation.h"
#include "network/NetworkReport.h"

#include <string>

namespace flowsizer {

// Numbers are rounded as the network's table rounds them, with the user's separator.
// `analysis` adds a section of the fan (with its chart) and one of the actual flows.
NoteDocument NetworkNote(const NetworkProject& project, const NetworkResult& result,
                         const std::string& projectName, std::string date,
                         const NetworkAnalysis& analysis = {});

} // namespace flowsizer
