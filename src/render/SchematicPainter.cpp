// The schematic's layers from back to front: connectors, section lines, junction dots, the
// root, then the labels on a white ground, the chosen section's on a light blue one.
#include "SchematicPainter.h"

#include "ChartExport.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace flowsizer {
namespace {

// Paints one horizontal band of a laid-out schematic with a QPainter, so the same drawing can be
// shown whole or cut into pieces. PaintSchematic moves the band's top to the painter's origin,
// clips to the band, sets the font, then paints the legend, the lines and the labels in that
// order, so a label's ground covers the lines under it. SchematicFont serves both the measuring of
// texts for the layout and their painting, which keeps the boxes fitted to the texts. Line widths,
// dots and ticks are fractions of the schematic's font size and scale with it.
const QColor kPlainColour(60, 60, 60);
const QColor kMainColour(31, 78, 153);
const QColor kUnbalancedColour(220, 110, 0);
const QColor kShortColour(200, 30, 30);
const QColor kSelectedColour(200, 225, 255);
const QColor kMutedText(90, 90, 90);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A mark outranks the main direction: a main section that is short of draught comes out red, not
// blue. The main flag chooses the colour only when there is no mark.
QColor ColourOf(bool main, SectionMark mark) {
    switch (mark) {
    case SectionMark::Unbalanced:
        return kUnbalancedColour;
    case SectionMark::ShortOfDraught:
        return kShortColour;
    case SectionMark::None:
        break;
    }
    return main ? kMainColour : kPlainColour;
}

// Widths follow the font: at size 10 a main line is 2.8 wide and another 1.2. The flat cap ends
// the stroke exactly at its end point, and the dashes tell a shortage of draught apart without
// relying on colour.
QPen LinePen(bool main, SectionMark mark, double font) {
    QPen pen(ColourOf(main, mark), font * (main ? 0.28 : 0.12));
    pen.setCapStyle(Qt::FlatCap);
    if (mark == SectionMark::ShortOfDraught) {
        pen.setStyle(Qt::DashLine);
    }
    return pen;
}

QRectF Rect(const SchematicBox& box) {
    return {box.left, box.top, box.width, box.height};
}

QPointF Point(SchematicPoint point) {
    return {point.x, point.y};
}

// Both ends count as inside, and top must not exceed bottom. For a band from 100 to 200, an item
// from 190 to 210 passes; it passes for the band from 200 to 300 as well, so an item on a cut is
// painted in both and the clip trims each part.
bool InBand(const SchematicBand& band, double top, double bottom) {
    return bottom >= band.top && top <= band.bottom;
}

void DrawLabel(QPainter& painter, const SchematicLabel& label, const QColor& colour,
               const QColor& ground) {
    if (label.text.empty()) {
        return;
    }
    painter.fillRect(Rect(label.box), ground);
    painter.setPen(colour);
    // TextDontClip lets a text slightly larger than its box show whole instead of being cut at the
    // box's edge.
    painter.drawText(Rect(label.box), Qt::AlignCenter | Qt::TextDontClip, Text(label.text));
}

void DrawLegend(QPainter& painter, const Schematic& schematic) {
    for (const SchematicLegendItem& item : schematic.legend) {
        if (item.line) {
            // The sample line uses the pen of the real sections, so a change in LinePen reaches
            // the legend too.
            painter.setPen(LinePen(item.main, item.mark, schematic.fontSize));
            painter.drawLine(Point(item.from), Point(item.to));
        }
        DrawLabel(painter, item.label, kMutedText, Qt::white);
    }
}

void DrawLines(QPainter& painter, const Schematic& schematic, const SchematicBand& band) {
    const double font = schematic.fontSize;
    painter.setPen(LinePen(false, SectionMark::None, font));
    for (const SchematicConnector& connector : schematic.connectors) {
        // The test takes `from` as the upper end of the connector; a long one given bottom to top
        // could be missed in a band it crosses.
        if (InBand(band, connector.from.y, connector.to.y)) {
            painter.drawLine(Point(connector.from), Point(connector.to));
        }
    }
    for (const SchematicSection& section : schematic.sections) {
        // A section's line is tested by the height of its start alone, which is enough for a
        // horizontal line.
        if (!InBand(band, section.from.y, section.from.y)) {
            continue;
        }
        painter.setPen(LinePen(section.main, section.mark, font));
        painter.drawLine(Point(section.from), Point(section.to));
        // A short tick where one section ends and the next begins.
        painter.setPen(QPen(kPlainColour, font * 0.1));
        painter.drawLine(QPointF(section.to.x, section.to.y - font * 0.25),
                         QPointF(section.to.x, section.to.y + font * 0.25));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlainColour);
    // Junctions and the root are drawn for every band without a test; the clip set by
    // PaintSchematic hides those outside it.
    for (const SchematicPoint& junction : schematic.junctions) {
        painter.drawEllipse(Point(junction), font * 0.22, font * 0.22);
    }
    painter.setPen(QPen(kMainColour, font * 0.12));
    painter.setBrush(Qt::white);
    painter.drawEllipse(Point(schematic.root), font * 0.4, font * 0.4);
    painter.setBrush(Qt::NoBrush);
}

void DrawLabels(QPainter& painter, const Schematic& schematic, const SchematicBand& band,
                std::optional<int> selected) {
    DrawLabel(painter, schematic.rootLabel, kMainColour, Qt::white);
    for (const SchematicSection& section : schematic.sections) {
        // The label's top and the detail's bottom bound the pair, so both texts are painted or
        // skipped together.
        if (!InBand(band, section.label.box.top, section.detail.box.Bottom())) {
            continue;
        }
        // An empty `selected` equals no id, so by default no section gets the blue ground.
        const QColor ground = section.id == selected ? kSelectedColour : QColor(Qt::white);
        const QColor colour = section.mark == SectionMark::None
                                  ? QColor(Qt::black)
                                  : ColourOf(section.main, section.mark).darker(115);
        DrawLabel(painter, section.label, colour, ground);
        DrawLabel(painter, section.detail, section.mark == SectionMark::None ? kMutedText : colour,
                  ground);
    }
}

} // namespace

QFont SchematicFont(double pixels) {
    QFont font = ChartExportFont();
    // Qt needs a pixel size above zero, so 0.3, which rounds to 0, becomes 1; 10.4 becomes 10.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

SchematicTextWidth SchematicTextWidthOf(double fontSize) {
    const QFontMetricsF metrics(SchematicFont(fontSize));
    // The metrics are captured by value because the returned function outlives this call.
    return [metrics](const std::string& text) { return metrics.horizontalAdvance(Text(text)); };
}

Schematic LayOutSchematicForPainting(const SchematicContent& content, double fontSize) {
    return LayOutSchematic(content, SchematicTextWidthOf(fontSize), fontSize);
}

void PaintSchematic(QPainter& painter, const Schematic& schematic, const SchematicBand& band,
                    std::optional<int> selected) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, -band.top);
    // The clip is set after the translation, hence in the drawing's own coordinates. IntersectClip
    // keeps whatever clip the caller had set, and the minimum width of 1 keeps the rectangle from
    // having no width.
    painter.setClipRect(QRectF(0, band.top, std::max(schematic.width, 1.0), band.Height()),
                        Qt::IntersectClip);
    painter.setFont(SchematicFont(schematic.fontSize));
    // The legend belongs to the band that starts at the top of the drawing, so later bands do not
    // repeat it.
    if (band.top <= 0) {
        DrawLegend(painter, schematic);
    }
    DrawLines(painter, schematic, band);
    DrawLabels(painter, schematic, band, selected);
    painter.restore();
}

} // namespace flowsizer
