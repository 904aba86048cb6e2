// «Местные сопротивления»: families and kinds on the left with a schematic of the selected
// kind under them, the selected kind with its live ζ in the middle, the chosen list with its
// sum on the right.
#include "FittingsDialog.h"

#include "FittingPictures.h"
#include "app/picker/FittingsPicker.h"
#include "fittings/FittingWords.h"
#include "gui/kit/PictureView.h"
#include "platform/DecimalSeparators.h"
#include "platform/Errors.h"
#include "platform/NumberText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace flowsizer {
namespace {

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Number(double value) {
    return QString::fromStdString(fittings::ParameterValueText(value, UserDecimalSeparator()));
}

QString Zeta(double value) {
    return QString::fromStdString(fittings::ZetaText(value, UserDecimalSeparator()));
}

QString BasisCaption(fittings::Basis basis) {
    switch (basis) {
    case fittings::Basis::Combined:
        return "на скорость общего потока в сечении dc";
    case fittings::Basis::SmallEnd:
        return "на скорость в меньшем сечении перехода";
    case fittings::Basis::Section:
        break;
    }
    return "на скорость в воздуховоде";
}

QString RangeText(const fittings::ParameterRule& rule) {
    return QString("%1%2 … %3%4")
        .arg(rule.minExclusive ? ">" : "")
        .arg(Number(rule.min))
        .arg(Number(rule.max))
        .arg(rule.unit.empty() ? "" : " " + Q(rule.unit));
}

} // namespace

FittingsDialog::FittingsDialog(FittingsPicker& picker, QWidget* parent)
    : QDialog(parent), picker_(picker) {
    setObjectName("FittingsDialog");
    setWindowTitle("Местные сопротивления");
    setModal(true);

    auto* panes = new QHBoxLayout;
    auto* kindsColumn = new QVBoxLayout;
    kindsColumn->addWidget(BuildKinds(), 1);
    kindsColumn->addWidget(BuildPicture());
    panes->addLayout(kindsColumn, 2);
    panes->addWidget(BuildSelectedKind(), 3);
    panes->addWidget(BuildChosenList(), 4);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);

    SelectKind(Q(picker_.SelectedKind().code));
    ShowRows();
}

QWidget* FittingsDialog::BuildKinds() {
    kinds_ = new QTreeWidget(this);
    kinds_->setObjectName("FittingKinds");
    kinds_->setHeaderHidden(true);
    QTreeWidgetItem* family = nullptr;
    for (const fittings::FittingKind* kind : fittings::AllKinds()) {
        if (family == nullptr || family->text(0) != Q(kind->family)) {
            family = new QTreeWidgetItem(kinds_, {Q(kind->family)});
            family->setFlags(Qt::ItemIsEnabled);
        }
        auto* item = new QTreeWidgetItem(family, {Q(kind->caption)});
        item->setData(0, Qt::UserRole, Q(kind->code));
    }
    kinds_->expandAll();
    // Every caption and every row in view without scrolling, at any font and scale.
    int rows = 0;
    for (QTreeWidgetItemIterator it(kinds_); *it != nullptr; ++it) {
        ++rows;
    }
    const QAbstractItemView* view = kinds_;
    const int frame = 2 * kinds_->frameWidth();
    kinds_->setMinimumWidth(view->sizeHintForColumn(0) + kinds_->indentation() + frame);
    kinds_->setMinimumHeight(rows * view->sizeHintForRow(0) + frame);
    connect(kinds_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr && item->data(0, Qt::UserRole).isValid()) {
            SelectKind(item->data(0, Qt::UserRole).toString());
        }
    });
    return kinds_;
}

QWidget* FittingsDialog::BuildPicture() {
    picture_ = new PictureView(
        [this](QSize size, qreal ratio, const QWidget& view) {
            return FittingPicture(picker_.SelectedKind().code, size, ratio,
                                  view.palette().color(QPalette::WindowText), view.font());
        },
        this);
    picture_->setObjectName("FittingPicture");
    picture_->setFixedHeight(100);
    return picture_;
}

QWidget* FittingsDialog::BuildSelectedKind() {
    auto* pane = new QWidget(this);
    // A tee's longest caption beside a field that holds what the network gives.
    const QFontMetrics metrics = pane->fontMetrics();
    pane->setMinimumWidth(metrics.horizontalAdvance("Диаметр ответвления db, мм: ") +
                          metrics.horizontalAdvance("по сети: 10000,5") +
                          metrics.averageCharWidth() * 6);
    kindCaption_ = new QLabel(pane);
    kindCaption_->setObjectName("FittingCaption");
    QFont bold = kindCaption_->font();
    bold.setBold(true);
    kindCaption_->setFont(bold);
    kindCaption_->setWordWrap(true);

    auto* parameterBox = new QWidget(pane);
    parameters_ = new QFormLayout(parameterBox);
    parameters_->setContentsMargins(0, 0, 0, 0);

    zeta_ = new QLabel(pane);
    zeta_->setObjectName("FittingZeta");
    zeta_->setWordWrap(true);
    error_ = new QLabel(pane);
    error_->setObjectName("FittingError");
    error_->setWordWrap(true);
    error_->setStyleSheet("color: #b00020");
    source_ = new QLabel(pane);
    source_->setObjectName("FittingSource");
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    count_ = new QSpinBox(pane);
    count_->setObjectName("FittingCount");
    count_->setRange(1, 999);
    // Insert and Delete as well: the Alt letters follow the keyboard's layout.
    auto* add = new QPushButton("&Добавить", pane);
    add->setObjectName("FittingAddBtn");
    add->setToolTip("Добавить в список (Insert)");
    connect(add, &QPushButton::clicked, this, &FittingsDialog::AddSelected);
    auto* adding = new QHBoxLayout;
    adding->addWidget(new QLabel("Количество:", pane));
    adding->addWidget(count_);
    adding->addStretch(1);
    adding->addWidget(add);

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kindCaption_);
    layout->addWidget(parameterBox);
    layout->addWidget(zeta_);
    layout->addWidget(error_);
    layout->addLayout(adding);
    layout->addWidget(source_);
    layout->addStretch(1);
    return pane;
}

QWidget* FittingsDialog::BuildChosenList() {
    auto* pane = new QWidget(this);
    rows_ = new QTableWidget(0, 5, pane);
    rows_->setObjectName("FittingRows");
    rows_->installEventFilter(this);
    rows_->setHorizontalHeaderLabels({"Вид", "Параметры", "Кол.", "ζ", "Кол.·ζ"});
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->verticalHeader()->setVisible(false);
    rows_->setWordWrap(true);
    // A kind's caption and its parameters, one a line, wrap in their columns; the numbers
    // keep their width.
    QHeaderView* header = rows_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    const QFontMetrics metrics = rows_->fontMetrics();
    rows_->setColumnWidth(0, metrics.horizontalAdvance("Тройник на притоке:  "));
    rows_->setMinimumWidth(metrics.horizontalAdvance("Тройник на притоке: ") +
                           metrics.horizontalAdvance("Общий расход qc = 10000 м³/ч (по сети)") +
                           metrics.horizontalAdvance("Кол.·ζ") * 4);

    auto* remove = new QPushButton("&Удалить", pane);
    remove->setObjectName("FittingRemoveBtn");
    remove->setToolTip("Удалить выбранную строку списка (Delete)");
    connect(remove, &QPushButton::clicked, this, &FittingsDialog::RemoveCurrentRow);
    sum_ = new QLabel(pane);
    sum_->setObjectName("FittingSum");
    auto* footer = new QHBoxLayout;
    footer->addWidget(remove);
    footer->addStretch(1);
    footer->addWidget(sum_);

    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rows_, 1);
    layout->addLayout(footer);
    return pane;
}

void FittingsDialog::SelectKind(const QString& code) {
    picker_.SelectKind(code.toStdString());
    const fittings::FittingKind& kind = picker_.SelectedKind();
    kindCaption_->setText(Q(kind.caption));
    picture_->Redraw();
    source_->setText("Источник: " + Q(kind.source));
    ShowParameters();
    ShowZeta();
}

void FittingsDialog::ShowParameters() {
    while (parameters_->rowCount() > 0) {
        parameters_->removeRow(0);
    }
    const fittings::FittingKind& kind = picker_.SelectedKind();
    for (const fittings::ParameterRule& rule : kind.parameters) {
        auto* edit = new QLineEdit;
        edit->setObjectName("Fitting_" + Q(rule.name));
        const double* value = fittings::OptionalValue(picker_.SelectedValues(), rule.name);
        edit->setText(value == nullptr ? "" : Number(*value));
        const bool fromNetwork = picker_.FromNetwork(rule.name);
        edit->setToolTip(RangeText(rule) + (rule.optional ? ", можно не задавать" : "") +
                         (fromNetwork ? "\nПусто — по сети: из участков, где сливаются или "
                                        "разделяются потоки"
                                      : ""));
        const QString name = Q(rule.name);
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { ParameterEdited(name, text); });
        parameters_->addRow(Q(rule.caption) + (rule.unit.empty() ? "" : ", " + Q(rule.unit)) + ":",
                            edit);
    }
    if (kind.parameters.empty()) {
        parameters_->addRow(new QLabel("Без параметров"));
    }
}

void FittingsDialog::ParameterEdited(const QString& name, const QString& text) {
    const std::string trimmed = text.trimmed().toStdString();
    if (trimmed.empty()) {
        picker_.ClearParameter(name.toStdString());
    } else if (const auto value = TryReadNumber(trimmed)) {
        picker_.SetParameter(name.toStdString(), *value);
    } else {
        zeta_->clear();
        const auto& rules = picker_.SelectedKind().parameters;
        const auto rule =
            std::ranges::find(rules, name.toStdString(), &fittings::ParameterRule::name);
        error_->setText(
            QString("%1: «%2» не число").arg(rule == rules.end() ? name : Q(rule->caption), text));
        return;
    }
    ShowZeta();
}

void FittingsDialog::ShowZeta() {
    const PickerEvaluation evaluation = picker_.Evaluate();
    // The network's flows and diameters a tee takes while its fields are empty.
    for (const fittings::ParameterRule& rule : picker_.SelectedKind().parameters) {
        auto* edit = findChild<QLineEdit*>("Fitting_" + Q(rule.name));
        const double* used = fittings::OptionalValue(evaluation.used, rule.name);
        if (edit != nullptr && picker_.FromNetwork(rule.name)) {
            edit->setPlaceholderText(used == nullptr ? "по сети" : "по сети: " + Number(*used));
        }
    }
    QString text;
    if (evaluation.zeta) {
        text = "ζ = " + Zeta(*evaluation.zeta) + " " + BasisCaption(picker_.SelectedKind().basis);
    }
    if (evaluation.zetaSection && picker_.SelectedKind().basis != fittings::Basis::Section) {
        text += "\nζ на скорость участка = " + Zeta(*evaluation.zetaSection);
    }
    for (const std::string& warning : evaluation.warnings) {
        text += "\n" + Q(warning);
    }
    zeta_->setText(text);
    error_->setText(Q(evaluation.error));
}

void FittingsDialog::AddSelected() {
    try {
        picker_.AddSelected(count_->value());
    } catch (const Exception& error) {
        error_->setText(Q(error.what()));
        return;
    }
    ShowRows();
}

void FittingsDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        AddSelected();
    } else {
        QDialog::keyPressEvent(event);
    }
}

// Before the list's own search by typed text takes the key.
bool FittingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rows_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
        RemoveCurrentRow();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FittingsDialog::RemoveCurrentRow() {
    if (rows_->currentRow() >= 0) {
        picker_.RemoveRow(static_cast<std::size_t>(rows_->currentRow()));
        ShowRows();
    }
}

void FittingsDialog::ShowRows() {
    const auto& rows = picker_.Rows();
    rows_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const PickedFitting& row = rows[static_cast<std::size_t>(i)];
        auto texts = picker_.RowTexts(static_cast<std::size_t>(i), UserDecimalSeparator());
        texts[1].clear();
        for (const std::string& parameter :
             picker_.RowParameters(static_cast<std::size_t>(i), UserDecimalSeparator())) {
            texts[1] += (texts[1].empty() ? "" : "\n") + parameter;
        }
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(Q(texts[static_cast<std::size_t>(column)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setToolTip(item->text());
            rows_->setItem(i, column, item);
        }
        auto* count = new QSpinBox;
        count->setRange(1, 999);
        count->setValue(row.count);
        connect(count, &QSpinBox::valueChanged, this, [this, i](int value) {
            picker_.SetCount(static_cast<std::size_t>(i), value);
            ShowRows();
        });
        rows_->setCellWidget(i, 2, count);
    }
    rows_->resizeRowsToContents();
    sum_->setText("Сумма ζ = " + Zeta(picker_.Sum()));
}

} // namespace flowsizer
