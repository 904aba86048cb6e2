// A network's schematic as an SVG drawing of its full size or as PDF pages cut between rows.
#pragma once

#include "ChartExport.h"

#include "schematic/Schematic.h"

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <string>

namespace flowsizer {

// The file's bytes: an SVG of the whole drawing, or a PDF of A4 pages (wider ones where the
// drawing would shrink below a readable size), each with `title` and its sheet number.
// PNG is not offered. Needs a QGuiApplication (fonts).
QByteArray RenderSchematic(const Schematic& schematic, ChartFileFormat format,
                           const std::string& title);

// Writes the file as every export is written: an old file stays whole until the new one is
// complete. Returns an empty text, or what went wrong and where.
QString SaveSchematic(const Schematic& schematic, ChartFileFormat format, const std::string& title,
                      const std::filesystem::path& path);

} // namespace flowsizer
