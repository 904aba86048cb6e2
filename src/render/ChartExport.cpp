// PNG through QImage, SVG through QSvgGenerator, PDF through QPdfWriter, each saved as
// every export is.
#include "ChartExport.h"

#include "ChartPainter.h"

#include "platform/Version.h"
#include "report/ExportFile.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <exception>
#include <string_view>

namespace flowsizer {
namespace {

constexpr int kExportFontPixels = 13;
constexpr int kPngScale = 2;

void Paint(QPaintDevice& device, const FrictionChart& chart, QSize size) {
    QPainter painter(&device);
    PaintFrictionChart(painter, chart, QRectF(QPointF(0, 0), QSizeF(size)), ChartExportFont());
}

QByteArray Png(const FrictionChart& chart, QSize size) {
    QImage image(size * kPngScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngScale);
    image.fill(Qt::white);
    Paint(image, chart, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(const FrictionChart& chart, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QString::fromStdString(chart.title));
    generator.setDescription(ApplicationTitle());
    Paint(generator, chart, size);
    return bytes;
}

QByteArray Pdf(const FrictionChart& chart, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // One logical pixel to the point: the page is the chart's size.
        writer.setResolution(72);
        writer.setPageSize(
            QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QString::fromStdString(chart.title));
        writer.setCreator(ApplicationTitle());
        Paint(writer, chart, size);
    }
    return bytes;
}

} // namespace

QFont ChartExportFont() {
    QFont font(QStringList{"Liberation Sans", "DejaVu Sans", "Arial"});
    font.setPixelSize(kExportFontPixels);
    return font;
}

QByteArray RenderChart(const FrictionChart& chart, ChartFileFormat format, QSize size) {
    switch (format) {
    case ChartFileFormat::Png:
        return Png(chart, size);
    case ChartFileFormat::Svg:
        return Svg(chart, size);
    case ChartFileFormat::Pdf:
        return Pdf(chart, size);
    }
    return {};
}

QString SaveChart(const FrictionChart& chart, ChartFileFormat format, QSize size,
                  const QString& path) {
    const QByteArray bytes = RenderChart(chart, format, size);
    try {
        WriteExportFile(
            path.toStdString(),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace flowsizer
