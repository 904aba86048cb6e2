// The fan dialog's name field, table of points, list of fans and buttons, each handing its
// change to the dialog's logic and showing what the logic then holds.
#include "FanEditDialog.h"

#include "app/network/FanDialog.h"
#include "gui/kit/MessageBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace flowsizer {
namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

FanEditDialog::FanEditDialog(FanDialog& fan, QWidget* parent) : QDialog(parent), fan_(fan) {
    setObjectName("FanDialog");
    setWindowTitle("Вентилятор");
    auto* layout = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel("&Название:", this);
    name_ = new QLineEdit(ToQt(fan_.Name()), this);
    name_->setObjectName("FanNameEdit");
    nameLabel->setBuddy(name_);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);
    layout->addLayout(nameRow);
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { fan_.SetName(text.toStdString()); });

    auto* pointsLabel =
        new QLabel("&Точки характеристики (КПД или мощность — по желанию, во всех точках):", this);
    layout->addWidget(pointsLabel);
    points_ = new QTableWidget(0, kFanColumns, this);
    points_->setObjectName("FanPointsTable");
    pointsLabel->setBuddy(points_);
    QStringList captions;
    for (int c = 0; c < kFanColumns; ++c) {
        captions << ToQt(std::string(FanColumnCaption(c)));
    }
    points_->setHorizontalHeaderLabels(captions);
    points_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(points_, 1);
    connect(points_, &QTableWidget::cellChanged, this, &FanEditDialog::CellEdited);
    auto* paste = new QShortcut(QKeySequence::Paste, points_);
    paste->setContext(Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, &FanEditDialog::PasteFromClipboard);

    auto* rowButtons = new QHBoxLayout;
    QPushButton* add = Button("&Добавить строку", "FanAddRowButton", this);
    QPushButton* remove = Button("&Удалить строку", "FanRemoveRowButton", this);
    QPushButton* pasteButton = Button("&Вставить из таблицы", "FanPasteButton", this);
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addWidget(pasteButton);
    rowButtons->addStretch(1);
    layout->addLayout(rowButtons);
    connect(add, &QPushButton::clicked, this, [this] {
        fan_.AddRow();
        ShowTable();
        points_->setCurrentCell(fan_.RowCount() - 1, 0);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (points_->currentRow() >= 0 && points_->currentRow() < fan_.RowCount()) {
            fan_.RemoveRow(points_->currentRow());
            ShowTable();
        }
    });
    connect(pasteButton, &QPushButton::clicked, this, &FanEditDialog::PasteFromClipboard);

    layout->addWidget(BuildList());
    error_ = new QLabel(this);
    error_->setObjectName("FanErrorLabel");
    error_->setWordWrap(true);
    error_->setStyleSheet("color: #b00000");
    layout->addWidget(error_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("FanDialogButtons");
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    connect(buttons, &QDialogButtonBox::accepted, this, &FanEditDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FanEditDialog::reject);
    layout->addWidget(buttons);

    ShowTable();
    ShowList();
    resize(560, 460);
}

QWidget* FanEditDialog::BuildList() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel("&Мои вентиляторы:", row);
    list_ = new QComboBox(row);
    list_->setObjectName("FanListCombo");
    list_->setMinimumContentsLength(16);
    label->setBuddy(list_);
    QPushButton* pick = Button("&Выбрать", "FanPickButton", row);
    QPushButton* add = Button("Добавить в &список", "FanAddToListButton", row);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    layout->addWidget(pick);
    layout->addWidget(add);
    connect(pick, &QPushButton::clicked, this, &FanEditDialog::Pick);
    connect(add, &QPushButton::clicked, this, &FanEditDialog::AddToList);
    return row;
}

void FanEditDialog::accept() {
    Safely(this, [&] {
        if (fan_.Accept()) {
            QDialog::accept();
            return;
        }
        ShowError();
    });
}

void FanEditDialog::CellEdited(int row, int column) {
    if (showing_ || row >= fan_.RowCount()) {
        return;
    }
    fan_.SetCell(row, column, points_->item(row, column)->text().toStdString());
}

void FanEditDialog::PasteFromClipboard() {
    const int row = std::max(points_->currentRow(), 0);
    const int column = std::max(points_->currentColumn(), 0);
    fan_.Paste(row, column, QApplication::clipboard()->text().toStdString());
    ShowTable();
}

void FanEditDialog::Pick() {
    if (list_->currentIndex() < 0) {
        return;
    }
    if (fan_.Pick(list_->currentText().toStdString())) {
        name_->setText(ToQt(fan_.Name()));
        ShowTable();
    }
    ShowError();
}

void FanEditDialog::AddToList() {
    if (fan_.AddToList()) {
        ShowList();
        list_->setCurrentText(ToQt(fan_.Name()));
    }
    ShowError();
}

void FanEditDialog::ShowTable() {
    showing_ = true;
    points_->setRowCount(fan_.RowCount());
    for (int r = 0; r < fan_.RowCount(); ++r) {
        for (int c = 0; c < kFanColumns; ++c) {
            auto* item = new QTableWidgetItem(ToQt(fan_.Cell(r, c)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            points_->setItem(r, c, item);
        }
    }
    showing_ = false;
}

void FanEditDialog::ShowList() {
    list_->clear();
    for (const std::string& name : fan_.ListNames()) {
        list_->addItem(ToQt(name));
    }
    ShowError();
}

void FanEditDialog::ShowError() {
    error_->setText(ToQt(fan_.Error()));
}

} // namespace flowsizer
