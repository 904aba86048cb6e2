// The calculation note of the main window: the air state, every input as typed with its
// value, the formulas, the size selection, the results of both columns and, when used,
// the heater piping unit and the supply-air calculation.
#pragma once

#include "Form.h"
#include "report/NoteDocument.h"

#include <string>

namespace flowsizer {

// The results are computed afresh from the fields by the same formulas as the grid, so a
// field in error shows its text and its error, never a value left from an earlier run.
NoteDocument DuctNote(Form& form, std::string date);

} // namespace flowsizer
