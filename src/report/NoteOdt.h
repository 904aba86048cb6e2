// A calculation note as an OpenDocument text (.odt) that LibreOffice and Word open and edit:
// its headings, paragraphs and tables (their headers repeated on every page), the title in
// the page header and the page number in the footer.
#pragma once

#include "NoteDocument.h"

#include <filesystem>
#include <string>

namespace flowsizer {

// The bytes of the .odt file.
std::string NoteOdt(const NoteDocument& note);
// Writes them to `file` whole or not at all, as every export is written.
void WriteNoteOdt(const NoteDocument& note, const std::filesystem::path& file);

} // namespace flowsizer
