// A calculation note laid out on A4 pages: a running header and a page number on every
// page, headings kept with what follows them, tables that break between rows and repeat
// their header row on each page they continue on, charts kept whole.
#pragma once

#include "report/NoteDocument.h"
#include "schematic/SchematicBands.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace flowsizer {

enum class NoteFont {
    Title,
    Subtitle,
    Heading,
    Body,
    Formula,
    Error,
    Table,
    TableHeader,
    WideTable, // a table of many columns
    WideTableHeader,
    Margin
};

// One text placed on a page, optionally in a ruled (and shaded) cell.
struct PlacedText {
    QRectF rect;
    QString text;
    NoteFont font = NoteFont::Body;
    int flags = 0;
    bool cell = false;
    bool shaded = false;
};

// A fan chart placed on a page.
struct PlacedChart {
    QRectF rect;
    std::shared_ptr<const FanChart> chart;
};

// A band of a network's schematic placed on a page, `scale` device pixels to its unit.
struct PlacedSchematic {
    QRectF rect;
    std::shared_ptr<const Schematic> schematic;
    SchematicBand band;
    double scale = 1;
};

struct NotePage {
    std::vector<PlacedText> texts;
    std::vector<PlacedChart> charts;
    std::vector<PlacedSchematic> schematics;
};

// Sets `device` to A4 portrait with the note's margins.
void PrepareNotePage(QPagedPaintDevice& device);

QFont NoteFontOf(NoteFont font);

// Lays the note out for the page size and resolution of `device` (already prepared).
std::vector<NotePage> LayOutNote(const NoteDocument& note, QPagedPaintDevice& device);

// Paints the pages on `device` (already prepared), each but the first after a new page.
void PaintNotePages(const std::vector<NotePage>& pages, QPagedPaintDevice& device);

} // namespace flowsizer
