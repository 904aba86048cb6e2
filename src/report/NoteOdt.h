// A calculation note as an OpenDocument text (.odt) that LibreOffice and Word open and edit:
// its headings, paragraphs, tables (their headers repeated on every page) and charts as PNG
// pictures, the title in the page header and the page number in the footer.
#pragma once

#include "NoteDocument.h"

#include <filesystem>
#include <functional>
#include <string>

namespace flowsizer {

// The PNG bytes of a chart, 16 by 12 centimetres on the page. Drawing needs Qt, which this
// library does without: a writer given none prints the chart block's sentence instead.
using NotePictures = std::function<std::string(const FanChart& chart)>;

// The bytes of the .odt file.
std::string NoteOdt(const NoteDocument& note, const NotePictures& pictures = {});
// Writes them to `file` whole or not at all, as every export is written.
void WriteNoteOdt(const NoteDocument& note, const std::filesystem::path& file,
                  const NotePictures& pictures = {});

} // namespace flowsizer
