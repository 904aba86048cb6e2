// PNG through QImage, SVG through QSvgGenerator, PDF through QPdfWriter, for either chart,
// each saved as every export is.
#include "ChartExport.h"

#include "ChartPainter.h"
#include "FanChartPainter.h"

#include "platform/Version.h"
#include "report/ExportFile.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <exception>
#include <functional>
#include <string_view>

namespace flowsizer {
namespace {

constexpr int kExportFontPixels = 13;
constexpr int kPngScale = 2;

// Paints a chart of `size` logical pixels on a device.
using ChartPaint = std::function<void(QPainter&, const QRectF&)>;

void Paint(QPaintDevice& device, const ChartPaint& paint, QSize size) {
    QPainter painter(&device);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
}

QByteArray Png(const ChartPaint& paint, QSize size) {
    QImage image(size * kPngScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngScale);
    image.fill(Qt::white);
    Paint(image, paint, size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Svg(const ChartPaint& paint, const std::string& title, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QString::fromStdString(title));
    generator.setDescription(ApplicationTitle());
    Paint(generator, paint, size);
    return bytes;
}

QByteArray Pdf(const ChartPaint& paint, const std::string& title, QSize size) {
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
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(ApplicationTitle());
        Paint(writer, paint, size);
    }
    return bytes;
}

QByteArray Render(const ChartPaint& paint, const std::string& title, ChartFileFormat format,
                  QSize size) {
    switch (format) {
    case ChartFileFormat::Png:
        return Png(paint, size);
    case ChartFileFormat::Svg:
        return Svg(paint, title, size);
    case ChartFileFormat::Pdf:
        return Pdf(paint, title, size);
    }
    return {};
}

QString Save(const QByteArray& bytes, const std::filesystem::path& path) {
    try {
        WriteExportFile(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

QFont ChartExportFont() {
    QFont font(QStringList{"Liberation Sans", "DejaVu Sans", "Arial"});
    font.setPixelSize(kExportFontPixels);
    return font;
}

QByteArray RenderChart(const FrictionChart& chart, ChartFileFormat format, QSize size) {
    const ChartPaint paint = [&chart](QPainter& painter, const QRectF& area) {
        PaintFrictionChart(painter, chart, area, ChartExportFont());
    };
    return Render(paint, chart.title, format, size);
}

QString SaveChart(const FrictionChart& chart, ChartFileFormat format, QSize size,
                  const std::filesystem::path& path) {
    return Save(RenderChart(chart, format, size), path);
}

QByteArray RenderChart(const FanChart& chart, ChartFileFormat format, QSize size) {
    const ChartPaint paint = [&chart](QPainter& painter, const QRectF& area) {
        PaintFanChart(painter, chart, area, ChartExportFont());
    };
    return Render(paint, chart.title, format, size);
}

QString SaveChart(const FanChart& chart, ChartFileFormat format, QSize size,
                  const std::filesystem::path& path) {
    return Save(RenderChart(chart, format, size), path);
}

} // namespace flowsizer
