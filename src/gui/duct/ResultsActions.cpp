// Clipboard and CSV actions of the results, bound to their widgets.
#include "ResultsActions.h"

#include "StringGrid.h"
#include "WidgetFactory.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/SaveFileDialog.h"

#include "app/duct/DuctNote.h"
#include "app/duct/Form.h"
#include "app/duct/ResultTables.h"
#include "app/duct/ResultsCsv.h"
#include "render/NotePdf.h"
#include "report/NoteOdt.h"
#include "report/TableText.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <utility>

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

ResultsActions::ResultsActions(QWidget& window, Form& form)
    : QObject(&window), window_(window), form_(form) {
    grid_ = window.findChild<StringGrid*>(ObjectName(Ctl::DuctSG));
    AddMenu(*grid_, &ResultsActions::CopyGrid);
    // Ctrl+C on the grid copies the selection with its captions, not the current cell alone.
    grid_->installEventFilter(this);
    AddGroupMenus();
}

void ResultsActions::AddGroupMenus() {
    using Copy = void (ResultsActions::*)() const;
    for (const auto& [name, copy] :
         {std::pair<const char*, Copy>{"GroupBox18", &ResultsActions::CopyHeater},
          std::pair<const char*, Copy>{"GroupBox17", &ResultsActions::CopySupplyAir}}) {
        auto* group = window_.findChild<QGroupBox*>(name);
        if (group != nullptr && group->actions().isEmpty()) {
            AddMenu(*group, copy);
        }
    }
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

    auto* pdfAction = new QAction("Расчётная записка в PDF...", &widget);
    pdfAction->setObjectName("NotePdfMi");
    connect(pdfAction, &QAction::triggered, this, &ResultsActions::SaveNotePdf);

    auto* odtAction = new QAction("Расчётная записка в ODT...", &widget);
    odtAction->setObjectName("NoteOdtMi");
    connect(odtAction, &QAction::triggered, this, &ResultsActions::SaveNoteOdt);

    auto* printAction = new QAction("Печать расчётной записки...", &widget);
    printAction->setObjectName("NotePrintMi");
    connect(printAction, &QAction::triggered, this, &ResultsActions::PrintNotePreview);

    widget.addActions({copyAction, csvAction, pdfAction, odtAction, printAction});
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ResultsActions::CopyGrid() const {
    PutOnClipboard({ResultsGridTable(form_.Widgets(), SelectedCells(*grid_))});
}

void ResultsActions::CopyHeater() const {
    PutOnClipboard({HeaterTable(form_.Widgets())});
}

void ResultsActions::CopySupplyAir() const {
    PutOnClipboard({SupplyAirTable(form_.Widgets())});
}

void ResultsActions::SaveCsv() const {
    const QString file =
        ChooseSaveFile(&window_, "Сохранить результаты", "Результаты.csv", "CSV (*.csv)", "csv");
    if (file.isEmpty()) {
        return;
    }
    Safely(&window_, [&] { ExportResultsCsv(form_.Widgets(), file.toStdString()); });
}

void ResultsActions::SaveNotePdf() const {
    const QString file = ChooseSaveFile(&window_, "Сохранить расчётную записку",
                                        "Расчётная записка.pdf", "PDF (*.pdf)", "pdf");
    if (file.isEmpty()) {
        return;
    }
    Safely(&window_, [&] { WriteNotePdf(DuctNote(form_, TodayText()), file.toStdString()); });
}

void ResultsActions::SaveNoteOdt() const {
    const QString file = ChooseSaveFile(&window_, "Сохранить расчётную записку",
                                        "Расчётная записка.odt", "OpenDocument (*.odt)", "odt");
    if (file.isEmpty()) {
        return;
    }
    Safely(&window_, [&] { WriteNoteOdt(DuctNote(form_, TodayText()), file.toStdString()); });
}

void ResultsActions::PrintNotePreview() const {
    Safely(&window_, [&] {
        const NoteDocument note = DuctNote(form_, TodayText());
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QString::fromStdString(note.title));
        QPrintPreviewDialog preview(&printer, &window_);
        preview.setObjectName("NotePreview");
        preview.setWindowTitle(QString::fromStdString(note.title));
        connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                [&note](QPrinter* target) { PrintNote(note, *target); });
        preview.exec();
    });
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
