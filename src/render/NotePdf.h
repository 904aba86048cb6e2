// A calculation note printed: to a PDF file, or to any paged device such as a printer.
#pragma once

#include "report/NoteDocument.h"

#include <QByteArray>

#include <filesystem>

class QPagedPaintDevice;

namespace flowsizer {

// Needs a QGuiApplication (fonts); the offscreen platform will do.
void PrintNote(const NoteDocument& note, QPagedPaintDevice& device);
QByteArray NotePdf(const NoteDocument& note);

// Writes the PDF whole or not at all: EInOutError names a place that cannot be written,
// and a file already there keeps its content.
void WriteNotePdf(const NoteDocument& note, const std::filesystem::path& file);

} // namespace flowsizer
