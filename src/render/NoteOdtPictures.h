// The calculation note as an OpenDocument text with its charts drawn in, as PNG pictures.
#pragma once

#include "report/NoteDocument.h"

#include <filesystem>
#include <string>

namespace flowsizer {

// The PNG bytes of a note's fan chart. Needs a QGuiApplication (fonts).
std::string NoteChartPng(const FanChart& chart);

// WriteNoteOdt with the charts drawn by NoteChartPng.
void WriteNoteOdtWithCharts(const NoteDocument& note, const std::filesystem::path& file);

} // namespace flowsizer
