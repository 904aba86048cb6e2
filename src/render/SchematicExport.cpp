// SVG through QSvgGenerator in one piece; PDF through QPdfWriter, a band of rows a page.
#include "SchematicExport.h"

#include "SchematicPainter.h"

#include "platform/Version.h"
#include "report/ExportFile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

namespace flowsizer {
namespace {

// Points: A4 portrait, its margins, the sheet's heading.
constexpr double kPageWidth = 595;
constexpr double kPageRatio = 1.4142;
constexpr double kMargin = 36;
constexpr double kHeading = 18;
// Labels of 10 units stay at 6 pt at least; a wider drawing gets a wider page.
constexpr double kLeastScale = 0.6;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A drawing of nothing but why it is not drawn.
bool PaintMessage(QPainter& painter, const Schematic& schematic, const QRectF& area) {
    if (schematic.message.empty()) {
        return false;
    }
    painter.setFont(SchematicFont(schematic.fontSize));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Text(schematic.message));
    return true;
}

QSize SvgSize(const Schematic& schematic) {
    if (!schematic.message.empty()) {
        return {480, 60};
    }
    return {static_cast<int>(std::ceil(schematic.width)),
            static_cast<int>(std::ceil(schematic.height))};
}

QByteArray Svg(const Schematic& schematic, const std::string& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = SvgSize(schematic);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(Text(title));
    generator.setDescription(ApplicationTitle());
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!PaintMessage(painter, schematic, QRectF(QPointF(0, 0), QSizeF(size)))) {
        PaintSchematic(painter, schematic, {0, schematic.height});
    }
    return bytes;
}

QByteArray Pdf(const Schematic& schematic, const std::string& title) {
    const double scale = std::max(
        kLeastScale, std::min(1.0, (kPageWidth - 2 * kMargin) / std::max(schematic.width, 1.0)));
    const double pageWidth = std::max(kPageWidth, schematic.width * scale + 2 * kMargin);
    const double pageHeight = pageWidth * kPageRatio;
    const double bandHeight = (pageHeight - 2 * kMargin - kHeading) / scale;
    const std::vector<SchematicBand> bands = SchematicBands(schematic, bandHeight);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // One unit to the point.
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(pageWidth, pageHeight), QPageSize::Point, QString(),
                                 QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(Text(title));
    writer.setCreator(ApplicationTitle());
    QPainter painter(&writer);
    const QRectF printable(kMargin, kMargin, pageWidth - 2 * kMargin, pageHeight - 2 * kMargin);
    const bool drawn = !PaintMessage(painter, schematic, printable);
    for (std::size_t k = 0; drawn && k < bands.size(); ++k) {
        if (k > 0) {
            writer.newPage();
        }
        painter.setFont(SchematicFont(9));
        painter.setPen(Qt::black);
        QString heading = Text(title);
        if (bands.size() > 1) {
            heading += QString(" — лист %1 из %2").arg(k + 1).arg(bands.size());
        }
        painter.drawText(QRectF(kMargin, kMargin, printable.width(), kHeading),
                         Qt::AlignLeft | Qt::AlignTop, heading);
        painter.save();
        painter.translate(kMargin, kMargin + kHeading);
        painter.scale(scale, scale);
        PaintSchematic(painter, schematic, bands[k]);
        painter.restore();
    }
    painter.end();
    return bytes;
}

} // namespace

QByteArray RenderSchematic(const Schematic& schematic, ChartFileFormat format,
                           const std::string& title) {
    return format == ChartFileFormat::Pdf ? Pdf(schematic, title) : Svg(schematic, title);
}

QString SaveSchematic(const Schematic& schematic, ChartFileFormat format, const std::string& title,
                      const std::filesystem::path& path) {
    const QByteArray bytes = RenderSchematic(schematic, format, title);
    try {
        WriteExportFile(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace flowsizer
