// The calculation note as a printable HTML page: the browser's print to PDF gives the same
// headings, paragraphs, formulas and tables as the desktop program's note.
#pragma once

#include "report/NoteDocument.h"

#include <filesystem>

namespace flowsizer {

void WriteNoteHtml(const NoteDocument& note, const std::filesystem::path& file);

} // namespace flowsizer
