// Clipboard and CSV actions of the results, bound to their widgets.
#include "ResultsActions.h"

#include "MessageBoxes.h"
#include "StringGrid.h"

#include "app/ResultTables.h"
#include "app/ResultsCsv.h"
#include "report/TableText.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace flowsizer {
namespace {

void PutOnClipboard(const std::vector<ReportTable>& tables) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(TabSeparatedText(tables)));
    data->setHtml(QString::fromStdString(HtmlText(tables)));
    QGuiApplication::clipboard()->setMimeData(data);
}

GridCells SelectedCells(const StringGrid& grid) {
    GridCells cells;
    for (const QTableWidgetItem* item : grid.selectedItems()) {
        cells.insert({item->row(), item->column()});
    }
    return cells;
}

} // namespace

ResultsActions::ResultsActions(QWidget& window, const Controls& controls)
    : QObject(&window), window_(window), controls_(controls) {
    grid_ = window.findChild<StringGrid*>("DuctSG");
    AddMenu(*grid_, &ResultsActions::CopyGrid);
    // Ctrl+C on the grid copies the selection with its captions, not the current cell alone.
    grid_->installEventFilter(this);
    AddMenu(*window.findChild<QGroupBox*>("GroupBox18"), &ResultsActions::CopyHeater);
    AddMenu(*window.findChild<QGroupBox*>("GroupBox17"), &ResultsActions::CopySupplyAir);
}

void ResultsActions::AddMenu(QWidget& widget, void (ResultsActions::*copy)() const) {
    auto* copyAction = new QAction("Копировать", &widget);
    copyAction->setObjectName("CopyMi");
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction, &QAction::triggered, this, [this, copy] { (this->*copy)(); });

    auto* csvAction = new QAction("Сохранить в CSV...", &widget);
    csvAction->setObjectName("CsvMi");
    connect(csvAction, &QAction::triggered, this, &ResultsActions::SaveCsv);

    widget.addActions({copyAction, csvAction});
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ResultsActions::CopyGrid() const {
    PutOnClipboard({ResultsGridTable(controls_, SelectedCells(*grid_))});
}

void ResultsActions::CopyHeater() const {
    PutOnClipboard({HeaterTable(controls_)});
}

void ResultsActions::CopySupplyAir() const {
    PutOnClipboard({SupplyAirTable(controls_)});
}

void ResultsActions::SaveCsv() const {
    const QString file = QFileDialog::getSaveFileName(&window_, "Сохранить результаты",
                                                      "Результаты.csv", "CSV (*.csv)");
    if (file.isEmpty()) {
        return;
    }
    Safely(&window_, [&] { ExportResultsCsv(controls_, file.toStdString()); });
}

bool ResultsActions::eventFilter(QObject* watched, QEvent* event) {
    const bool copyKey =
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (watched != grid_ || !copyKey) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        Safely(&window_, [&] { CopyGrid(); });
    }
    event->accept();
    return true;
}

} // namespace flowsizer
