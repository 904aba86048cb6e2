// The network window's widgets, menus and dialogs, each forwarding to the logic.
#include "NetworkWindow.h"

#include "FanChartDialog.h"
#include "FanEditDialog.h"
#include "NetworkCellDelegate.h"
#include "ProjectSettingsDialog.h"
#include "SchematicView.h"
#include "StoreyTemplateDialog.h"
#include "gui/kit/ApplicationIcon.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/SaveFileDialog.h"
#include "gui/picker/FittingsDialog.h"

#include "app/network/NetworkExamples.h"
#include "app/network/NetworkSchematic.h"
#include "app/network/NetworkWindowHelp.h"
#include "app/network/NetworkWindowPlacement.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "render/NoteOdtPictures.h"
#include "render/NotePdf.h"
#include "render/SchematicPainter.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace flowsizer {
namespace {

constexpr int kDefaultWidth = 1360;
constexpr int kDefaultHeight = 520;
constexpr const char* kFilter = "Проекты сети (*.fsnet)";
// The clipboard's format of rows as typed, beside the text of the rows as shown.
constexpr const char* kTypedRowsMime = "application/x-flowsizer-network-rows";
// The widest usual text of each column, for its first width; ΣKMS holds a list written by
// «Местные сопротивления» and, while edited, its "…".
constexpr std::array<const char*, kNetworkColumns> kSampleTexts = {"9999",
                                                                   "9999",
                                                                   "99999.9",
                                                                   "999.9",
                                                                   "прямоугольный",
                                                                   "1000x800",
                                                                   "Оштукатуренный",
                                                                   "0.5+2*0.21+1.8 …",
                                                                   "999.9",
                                                                   "-99.9",
                                                                   "Примечание к участку",
                                                                   "0.000",
                                                                   "99.99",
                                                                   "9.999",
                                                                   "999.999",
                                                                   "999.99",
                                                                   "999.999",
                                                                   "999.999",
                                                                   "9999.999",
                                                                   "100.0",
                                                                   "ζ 10.55; f 0.123; d0 123 мм",
                                                                   "-99999.999",
                                                                   "-100.0"};

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

QString ObjectName(AnyNetworkControlId control) {
    return QString::fromLatin1(NameOf(control).data());
}

} // namespace

NetworkWindow::NetworkWindow(std::filesystem::path catalogueFolder,
                             std::filesystem::path settingsFile, QWidget* parent)
    : QMainWindow(parent), settingsFile_(std::move(settingsFile)) {
    setObjectName(ObjectName(NetCtl::NetworkForm));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(ApplicationIcon());
    BuildCentre();
    BuildMenus();
    BuildSchematic();
    logic_ = std::make_unique<NetworkWindowLogic>(*this, std::move(catalogueFolder), settingsFile_);
    model_->SetLogic(*logic_);
    ShowSchematic();
    ShowRecentFiles();
    RestorePlacement();
    ShowActualFlows();
}

NetworkWindow::~NetworkWindow() {
    // The widgets outlive the logic by a moment: they must not read it any more.
    model_->ForgetLogic();
}

void NetworkWindow::BuildCentre() {
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    model_ = new NetworkTableModel(this);
    model_->SetButtonFace(palette().color(QPalette::Button));
    table_ = new QTableView(centre);
    table_->setObjectName(ObjectName(NetCtl::SectionsGrid));
    table_->setModel(model_);
    auto* delegate = new NetworkCellDelegate(table_);
    table_->setItemDelegate(delegate);
    connect(delegate, &NetworkCellDelegate::fittingsRequested, this,
            &NetworkWindow::OpenFittingsPicker);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setMinimumSectionSize(40);
    layout->addWidget(table_, 1);
    summary_ = new QLabel(centre);
    summary_->setObjectName(ObjectName(NetCtl::SummaryLabel));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);
    setCentralWidget(centre);

    status_ = new QLabel(this);
    status_->setObjectName(ObjectName(NetCtl::StatusLabel));
    statusBar()->addWidget(status_, 1);

    connect(model_, &NetworkTableModel::cellEdited, this,
            [this](int row, int column, const QString& text) {
                Safely(this, [&] { logic_->EditCell(row, column, text.toStdString()); });
            });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (logic_ && current.isValid()) {
                    logic_->SetCurrentCell(current.row(), current.column());
                }
            });
}

void NetworkWindow::BuildMenus() {
    const auto add = [this](QMenu* menu, const QString& text, QKeySequence keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, slot] { Safely(this, slot); });
        return action;
    };
    QMenu* file = menuBar()->addMenu("&Файл");
    add(file, "&Новый", QKeySequence::New, [this] { logic_->New(); });
    add(file, "Создать по &шаблону…", {}, [this] { CreateFromTemplate(); });
    add(file, "&Открыть…", QKeySequence::Open, [this] { logic_->OpenChosen(); });
    add(file, "&Сохранить", QKeySequence::Save, [this] { logic_->Save(); });
    add(file, "Сохранить &как…", QKeySequence::SaveAs, [this] { logic_->SaveAs(); });
    recent_ = file->addMenu("Недавние &файлы");
    recent_->setObjectName("RecentFilesMenu");
    connect(recent_, &QMenu::aboutToShow, this, &NetworkWindow::ShowRecentFiles);
    AddExamples(*file->addMenu("&Примеры"));
    file->addSeparator();
    add(file, "Экспорт в &CSV…", {}, [this] { ExportCsv(); });
    add(file, "&Расчётная записка в PDF…", {}, [this] { SaveNote("pdf", WriteNotePdf); });
    add(file, "Расчётная записка в &ODT…", {}, [this] { SaveNote("odt", WriteNoteOdtWithCharts); });
    add(file, "&Печать расчётной записки…", QKeySequence::Print, [this] { PrintNotePreview(); });
    file->addSeparator();
    add(file, "&Закрыть", QKeySequence::Close, [this] { close(); });

    QMenu* edit = menuBar()->addMenu("&Правка");
    undo_ = add(edit, "&Отменить", QKeySequence::Undo, [this] { logic_->Undo(); });
    undo_->setObjectName(ObjectName(NetCtl::UndoAction));
    redo_ = add(edit, "&Повторить", QKeySequence::Redo, [this] { logic_->Redo(); });
    redo_->setObjectName(ObjectName(NetCtl::RedoAction));
    // Ctrl+Y as well, as most programs redo.
    redo_->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addSeparator();
    add(edit, "&Копировать строки", QKeySequence::Copy, [this] { CopyRows(); });
    add(edit, "&Вставить", QKeySequence::Paste, [this] { PasteRows(); });
    edit->addSeparator();
    QMenu* rows = menuBar()->addMenu("&Строки");
    // A new row is typed from its number on.
    add(rows, "&Добавить строку", QKeySequence(Qt::CTRL | Qt::Key_Return), [this] {
        logic_->AddRow();
        table_->setCurrentIndex(model_->index(logic_->CurrentRow(), 0));
    });
    add(rows, "&Вставить строку", QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] {
        logic_->InsertRow(SelectedRows().first);
        table_->setCurrentIndex(model_->index(logic_->CurrentRow(), 0));
    });
    add(rows, "&Удалить строки", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
        const auto [first, count] = SelectedRows();
        logic_->DeleteRows(first, count);
    });
    add(rows, "Строку в&верх", QKeySequence(Qt::ALT | Qt::Key_Up), [this] {
        const int row = SelectedRows().first;
        logic_->MoveRow(row, row - 1);
    });
    add(rows, "Строку в&низ", QKeySequence(Qt::ALT | Qt::Key_Down), [this] {
        const int row = SelectedRows().first;
        logic_->MoveRow(row, row + 1);
    });
    add(rows, "&Перенумеровать", {}, [this] { logic_->Renumber(); });
    rows->addSeparator();
    add(rows, "&Местные сопротивления…", QKeySequence(Qt::Key_F4), [this] {
        if (table_->currentIndex().isValid()) {
            OpenFittingsPicker(table_->currentIndex().row());
        }
    });

    QMenu* calculation = menuBar()->addMenu("&Расчёт");
    add(calculation, "&Параметры проекта…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
        [this] { OpenProjectSettings(); });
    QAction* sizes = add(calculation, "Подобрать &размеры", QKeySequence(Qt::Key_F9),
                         [this] { logic_->ChooseSizes(); });
    add(calculation, "&Вентилятор…", {}, [this] { OpenFanDialog(); });
    add(calculation, "&График вентилятора…", {}, [this] {
        if (auto chart = logic_->FanChartOfProject()) {
            FanChartDialog(std::move(*chart), this).exec();
        }
    });
    calculation->addSeparator();
    actualFlows_ = add(calculation, "&Фактические расходы", {}, [this] { ShowActualFlows(); });
    actualFlows_->setCheckable(true);
    withDiaphragms_ = add(calculation, "…с &диафрагмами увязки", {}, [this] { ShowActualFlows(); });
    withDiaphragms_->setCheckable(true);
    withDiaphragms_->setChecked(true);
    add(calculation, "…при &температуре наружного воздуха…", {}, [this] {
        bool ok = false;
        const QString text = QInputDialog::getText(
            this, "Фактические расходы",
            "Температура наружного воздуха, °C (пусто — по проекту):", QLineEdit::Normal,
            outsideTemperature_, &ok);
        if (ok) {
            outsideTemperature_ = text.trimmed();
            ShowActualFlows();
        }
    });
    QMenu* help = menuBar()->addMenu("Спр&авка");
    add(help, "&Справка", QKeySequence::HelpContents, [this] { ShowHelp(); });

    QToolBar* tools = addToolBar("Расчёт");
    tools->setObjectName("NetworkTools");
    tools->setMovable(false);
    tools->addAction(sizes);
}

void NetworkWindow::BuildSchematic() {
    schematicDock_ = new QDockWidget("Схема сети", this);
    schematicDock_->setObjectName("SchematicDock");
    schematic_ = new SchematicView(schematicDock_);
    schematic_->setObjectName("SchematicView");
    schematicDock_->setWidget(schematic_);
    addDockWidget(Qt::RightDockWidgetArea, schematicDock_);
    resizeDocks({schematicDock_}, {kDefaultWidth * 2 / 5}, Qt::Horizontal);
    QAction* toggle = schematicDock_->toggleViewAction();
    toggle->setShortcut(QKeySequence(Qt::Key_F6));
    menuBar()->addMenu("&Вид")->addAction(toggle);
    // Hidden, it is not drawn; shown again, it catches up.
    connect(schematicDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) {
            ShowSchematic();
        }
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (logic_ && current.isValid()) {
                    schematic_->Select(SectionOfRow(*logic_, current.row()));
                }
            });
    connect(schematic_, &SchematicView::sectionClicked, this, [this](int id) {
        if (const auto row = RowOfSection(*logic_, id)) {
            table_->setCurrentIndex(model_->index(*row, std::max(CurrentColumn(), 0)));
            table_->scrollTo(table_->currentIndex());
        }
    });
}

void NetworkWindow::ShowSchematic() {
    if (!logic_ || schematicDock_->isHidden()) {
        return;
    }
    const double fontSize = QFontInfo(font()).pixelSize();
    schematic_->Show(LayOutSchematicForPainting(WindowSchematicContent(*logic_), fontSize));
    const QModelIndex current = table_->currentIndex();
    schematic_->Select(current.isValid() ? SectionOfRow(*logic_, current.row()) : std::nullopt);
}

void NetworkWindow::SetText(NetworkTextId control, const std::string& text) {
    if (control == NetCtl::NetworkForm) {
        setWindowTitle(ToQt(text));
    } else if (control == NetCtl::StatusLabel) {
        status_->setText(ToQt(text));
        status_->setToolTip(ToQt(text));
    } else if (control == NetCtl::SummaryLabel) {
        summary_->setText(ToQt(text));
    } else if (control == NetCtl::UndoAction) {
        undo_->setText("&" + ToQt(text));
    } else if (control == NetCtl::RedoAction) {
        redo_->setText("&" + ToQt(text));
    }
}

void NetworkWindow::SetToolTip(NetworkTextId control, const std::string& text) {
    if (control == NetCtl::SummaryLabel) {
        summary_->setToolTip(ToQt(text));
    }
}

void NetworkWindow::SetEnabled(NetworkActionId control, bool enabled) {
    if (control == NetCtl::UndoAction) {
        undo_->setEnabled(enabled);
    } else if (control == NetCtl::RedoAction) {
        redo_->setEnabled(enabled);
    }
}

void NetworkWindow::GridChanged(bool rowsChanged) {
    const QModelIndex current = table_->currentIndex();
    // A reset of the model gives the header its default widths: the user's stay.
    QHeaderView* header = table_->horizontalHeader();
    std::array<int, kNetworkColumns> widths{};
    for (int c = 0; c < kNetworkColumns; ++c) {
        widths[static_cast<std::size_t>(c)] = header->sectionSize(c);
    }
    model_->Refresh(rowsChanged);
    for (int c = 0; rowsChanged && c < kNetworkColumns; ++c) {
        // A hidden column measures 0 and would come back that wide.
        if (!header->isSectionHidden(c)) {
            header->resizeSection(c, widths[static_cast<std::size_t>(c)]);
        }
    }
    if (rowsChanged && logic_ && logic_->RowCount() > 0) {
        const int row = std::clamp(logic_->CurrentRow(), 0, logic_->RowCount() - 1);
        table_->setCurrentIndex(model_->index(row, std::max(current.column(), 0)));
    }
    ShowSchematic();
}

void NetworkWindow::ShowMessage(const std::string& caption, const std::string& text) {
    ShowMessageBox(this, caption, text);
}

void NetworkWindow::ShowError(const std::string& message) {
    ShowErrorBox(this, message);
}

Answer NetworkWindow::Ask(const std::string& question) {
    return AskQuestion(this, question);
}

std::optional<std::filesystem::path> NetworkWindow::ChooseFile(FileChoice choice,
                                                               const std::string& suggestedName) {
    const QString file =
        choice == FileChoice::Open
            ? QFileDialog::getOpenFileName(this, "Открыть проект сети", {}, kFilter)
            : ChooseSaveFile(this, "Сохранить проект сети", ToQt(suggestedName), kFilter, "fsnet");
    if (file.isEmpty()) {
        return std::nullopt;
    }
    std::filesystem::path path = file.toStdString();
    return path;
}

void NetworkWindow::closeEvent(QCloseEvent* event) {
    bool close = true;
    Safely(this, [&] { close = logic_->CloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    SavePlacement();
    event->accept();
}

void NetworkWindow::RestorePlacement() {
    const NetworkWindowPlacement placement = ReadNetworkWindowPlacement(settingsFile_);
    if (placement.rect) {
        setGeometry(placement.rect->x, placement.rect->y, placement.rect->width,
                    placement.rect->height);
    } else {
        resize(kDefaultWidth, kDefaultHeight);
    }
    // The default is meant for a large screen and a kept place may come from a larger one:
    // the window is brought within the screen it opens on.
    const QRect available = screen()->availableGeometry();
    resize(std::min(width(), available.width()), std::min(height(), available.height()));
    if (!available.contains(QRect(pos(), size()))) {
        move(std::clamp(x(), available.left(), available.right() - width() + 1),
             std::clamp(y(), available.top(), available.bottom() - height() + 1));
    }
    QHeaderView* header = table_->horizontalHeader();
    if (placement.columnWidths.size() == static_cast<std::size_t>(kNetworkColumns)) {
        for (int c = 0; c < kNetworkColumns; ++c) {
            header->resizeSection(c, std::max(placement.columnWidths[static_cast<std::size_t>(c)],
                                              header->minimumSectionSize()));
        }
    } else {
        QFont bold = table_->font();
        bold.setBold(true);
        const QFontMetrics sample(bold);
        constexpr int kPadding = 16;
        for (int c = 0; c < kNetworkColumns; ++c) {
            const QString caption =
                model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const int width = std::max(header->fontMetrics().horizontalAdvance(caption),
                                       sample.horizontalAdvance(QString::fromUtf8(
                                           kSampleTexts[static_cast<std::size_t>(c)])));
            header->resizeSection(c, width + kPadding);
        }
    }
}

void NetworkWindow::SavePlacement() {
    NetworkWindowPlacement placement;
    const QRect rect = geometry();
    placement.rect = WindowRect{rect.x(), rect.y(), rect.width(), rect.height()};
    for (int c = 0; c < kNetworkColumns; ++c) {
        placement.columnWidths.push_back(table_->horizontalHeader()->sectionSize(c));
    }
    try {
        SaveNetworkWindowPlacement(settingsFile_, placement);
    } catch (const Exception&) {
        // The placement is a convenience: a settings file that cannot be written only
        // loses it, and the main window reports that file at its own close.
    }
}

std::pair<int, int> NetworkWindow::SelectedRows() const {
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        const int row =
            table_->currentIndex().isValid() ? table_->currentIndex().row() : logic_->RowCount();
        return {row, 1};
    }
    int first = selected.front().row();
    int last = first;
    for (const QModelIndex& index : selected) {
        first = std::min(first, index.row());
        last = std::max(last, index.row());
    }
    return {first, last - first + 1};
}

int NetworkWindow::CurrentColumn() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.column() : 0;
}

void NetworkWindow::CopyRows() {
    const auto [first, count] = SelectedRows();
    const NetworkWindowLogic::CopiedRows copied = logic_->CopyRows(first, first + count - 1);
    auto data = std::make_unique<QMimeData>();
    data->setText(ToQt(copied.shown));
    data->setData(kTypedRowsMime, QByteArray::fromStdString(copied.typed));
    QApplication::clipboard()->setMimeData(data.release());
}

void NetworkWindow::PasteRows() {
    const int row =
        table_->currentIndex().isValid() ? table_->currentIndex().row() : logic_->RowCount();
    // Rows copied in a network window come back as typed; others as the text they are.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const std::string text = data && data->hasFormat(kTypedRowsMime)
                                 ? data->data(kTypedRowsMime).toStdString()
                                 : QApplication::clipboard()->text().toStdString();
    logic_->Paste(row, CurrentColumn(), text);
}

void NetworkWindow::OpenFittingsPicker(int row) {
    Safely(this, [&] {
        if (row < 0 || row >= logic_->RowCount()) {
            return;
        }
        FittingsPicker picker = logic_->OpenFittingsPicker(row);
        FittingsDialog dialog(picker, this);
        if (dialog.exec() == QDialog::Accepted) {
            logic_->AcceptFittingsPicker(row, picker);
        }
    });
}

void NetworkWindow::ShowActualFlows() {
    const bool on = actualFlows_->isChecked();
    for (const NetworkColumn column : {NetworkColumn::QActual, NetworkColumn::Deviation}) {
        table_->setColumnHidden(ColumnIndex(column), !on);
    }
    if (!on) {
        logic_->SetActualFlows(std::nullopt);
        return;
    }
    ActualFlowOptions options;
    options.diaphragms = withDiaphragms_->isChecked();
    if (!outsideTemperature_.isEmpty()) {
        options.tOut = TryReadNumber(outsideTemperature_.toStdString());
        if (!options.tOut) {
            ShowError("«" + outsideTemperature_.toStdString() +
                      "» — не температура: расходы — при температуре проекта");
            outsideTemperature_.clear();
        }
    }
    logic_->SetActualFlows(options);
}

void NetworkWindow::OpenFanDialog() {
    FanDialog fan = logic_->OpenFanDialog();
    FanEditDialog dialog(fan, this);
    if (dialog.exec() == QDialog::Accepted) {
        logic_->AcceptFanDialog(fan);
    }
}

void NetworkWindow::OpenProjectSettings() {
    ProjectSettingsDialog dialog(
        logic_->OpenProjectSettings(),
        [this](const ProjectSettingsFields& fields) {
            bool accepted = false;
            Safely(this, [&] { accepted = logic_->AcceptProjectSettings(fields); });
            return accepted;
        },
        this);
    dialog.exec();
}

void NetworkWindow::CreateFromTemplate() {
    StoreyTemplateDialog dialog(
        [this](const StoreyTemplateFields& fields) {
            bool created = false;
            Safely(this, [&] { created = logic_->NewFromTemplate(fields); });
            return created;
        },
        this);
    dialog.exec();
}

void NetworkWindow::ShowRecentFiles() {
    recent_->clear();
    const std::vector<std::filesystem::path> files = logic_->RecentFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The number is the item's accelerator; an ampersand of the path stays a character.
        const QString path = ToQt(files[i].string()).replace('&', "&&");
        QAction* action = recent_->addAction(QString("&%1 %2").arg(i + 1).arg(path));
        connect(action, &QAction::triggered, this,
                [this, i] { Safely(this, [&] { logic_->OpenRecent(i); }); });
    }
    if (files.empty()) {
        recent_->addAction("(пусто)")->setEnabled(false);
    }
}

void NetworkWindow::AddExamples(QMenu& menu) {
    menu.setObjectName("ExamplesMenu");
    const auto folder = NetworkExamplesFolder(QCoreApplication::applicationDirPath().toStdString());
    for (const std::filesystem::path& example : NetworkExamples(folder)) {
        connect(menu.addAction(ToQt(example.stem().string())), &QAction::triggered, this,
                [this, example] { Safely(this, [&] { logic_->OpenExample(example); }); });
    }
    if (menu.isEmpty()) {
        menu.addAction("(примеры не установлены)")->setEnabled(false);
    }
}

void NetworkWindow::ShowHelp() {
    QMessageBox box(QMessageBox::NoIcon, "Справка — расчёт по участкам",
                    ToQt(std::string(NetworkWindowHelp())), QMessageBox::Close, this);
    box.setObjectName("NetworkHelp");
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void NetworkWindow::SaveNote(const std::string& extension,
                             const NetworkWindowLogic::NoteWriter& write) {
    const QString suggested = ToQt(logic_->ProjectStem().value_or("Расчёт сети") + "." + extension);
    const QString filter = extension == "odt" ? "OpenDocument (*.odt)" : "PDF (*.pdf)";
    const QString file =
        ChooseSaveFile(this, "Сохранить расчётную записку", suggested, filter, ToQt(extension));
    if (!file.isEmpty()) {
        logic_->ExportNote(file.toStdString(), write);
    }
}

void NetworkWindow::PrintNotePreview() {
    const auto note = logic_->Note(TodayText());
    if (!note) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(note->title));
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName("NotePreview");
    preview.setWindowTitle(ToQt(note->title));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&note](QPrinter* target) { PrintNote(*note, *target); });
    preview.exec();
}

void NetworkWindow::ExportCsv() {
    const QString suggested = ToQt(logic_->ProjectStem().value_or("Расчёт сети") + ".csv");
    const QString file =
        ChooseSaveFile(this, "Экспорт в CSV", suggested, "Таблицы CSV (*.csv)", "csv");
    if (!file.isEmpty()) {
        logic_->ExportCsv(file.toStdString());
    }
}

} // namespace flowsizer
