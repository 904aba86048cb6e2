// Building the chart when it is next painted, the hover text and the export menu.
#include "FrictionChartView.h"

#include "gui/kit/MessageBoxes.h"
#include "gui/kit/SaveFileDialog.h"
#include "render/ChartExport.h"
#include "render/ChartPainter.h"

#include "chart/ChartTexts.h"
#include "chart/DuctAtPoint.h"
#include "platform/FloatingPoint.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace flowsizer {
namespace {

// Exported charts are larger than the tab, for print and slides.
constexpr QSize kExportSize(1000, 750);

struct ExportKind {
    ChartFileFormat format;
    const char* action;
    const char* filter;
    const char* suffix;
};

constexpr ExportKind kExportKinds[] = {
    {ChartFileFormat::Png, "Сохранить как PNG...", "PNG (*.png)", "png"},
    {ChartFileFormat::Svg, "Сохранить как SVG...", "SVG (*.svg)", "svg"},
    {ChartFileFormat::Pdf, "Сохранить как PDF...", "PDF (*.pdf)", "pdf"},
};

} // namespace

FrictionChartView::FrictionChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("FrictionChart");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrictionChartView::SetSource(InputsSource source) {
    source_ = std::move(source);
    Invalidate();
}

void FrictionChartView::Invalidate() {
    stale_ = true;
    update();
}

// Like the results grid, the chart keeps what it showed while a field holds no value.
void FrictionChartView::Rebuild() {
    stale_ = false;
    if (!source_) {
        return;
    }
    const KeptFloatFaults keptFaults;
    if (const std::optional<ChartInputs> inputs = source_()) {
        conditions_ = inputs->conditions;
        chart_ = BuildFrictionChart(*inputs);
    }
}

QString FrictionChartView::HoverText(QPointF position) {
    if (stale_) {
        Rebuild();
    }
    const ChartFrame frame(chart_, rect(), font());
    if (chart_.title.empty() || !frame.Plot().contains(position)) {
        return {};
    }
    const KeptFloatFaults keptFaults;
    const ChartPoint point = frame.FromPixel(position);
    const auto duct = RoundDuctAt(point, conditions_.material, ChartDensity(conditions_));
    if (!duct) {
        return {};
    }
    return QString::fromStdString(
        flowsizer::HoverText(point.flow, point.loss, duct->velocity, duct->diameter));
}

void FrictionChartView::paintEvent(QPaintEvent*) {
    if (stale_) {
        Rebuild();
    }
    QPainter painter(this);
    if (chart_.title.empty()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const KeptFloatFaults keptFaults;
    PaintFrictionChart(painter, chart_, rect(), font());
}

void FrictionChartView::mouseMoveEvent(QMouseEvent* event) {
    const QString text = HoverText(event->position());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
    }
}

void FrictionChartView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (int i = 0; i < static_cast<int>(std::size(kExportKinds)); ++i) {
        menu.addAction(kExportKinds[i].action, this, [this, i] { Export(i); });
    }
    menu.exec(event->globalPos());
}

void FrictionChartView::Export(int kind) {
    const ExportKind& exportKind = kExportKinds[kind];
    const QString path =
        ChooseSaveFile(this, exportKind.action, "Номограмма", exportKind.filter, exportKind.suffix);
    if (path.isEmpty()) {
        return;
    }
    const KeptFloatFaults keptFaults;
    const QString error =
        SaveChart(chart_, exportKind.format, kExportSize, QFile::encodeName(path).toStdString());
    if (!error.isEmpty()) {
        ShowErrorBox(this, error.toStdString());
    }
}

} // namespace flowsizer
