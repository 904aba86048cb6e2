// Drawing a network's schematic with QPainter, band by band, on any paint device.
#pragma once

#include "schematic/SchematicBands.h"
#include "schematic/SchematicLayout.h"

#include <QFont>

#include <optional>

class QPainter;

namespace flowsizer {

// The labels' font, `pixels` high: the export font's family.
QFont SchematicFont(double pixels);

// The width of a text in SchematicFont(fontSize). Needs a QGuiApplication (fonts).
SchematicTextWidth SchematicTextWidthOf(double fontSize);

// The layout of `content` measured in the font it is painted with.
Schematic LayOutSchematicForPainting(const SchematicContent& content, double fontSize = 10);

// Paints `band` of the drawing in its units with the band's top-left corner at the
// painter's origin; `selected` is the section shown as chosen.
void PaintSchematic(QPainter& painter, const Schematic& schematic, const SchematicBand& band,
                    std::optional<int> selected = std::nullopt);

} // namespace flowsizer
