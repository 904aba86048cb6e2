// The editors of the network table's cells.
#include "NetworkCellDelegate.h"

#include "NetworkTableModel.h"
#include "gui/kit/EllipsisIcon.h"

#include "app/network/NetworkColumns.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace flowsizer {
namespace {

// Keeps Alt+Down and Alt+Up, which open a drop-down's list, from the window's shortcuts
// that move rows.
class ListKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() == Qt::AltModifier &&
                (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

NetworkCellDelegate::NetworkCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* NetworkCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    const QStringList choices = index.data(kCellChoicesRole).toStringList();
    if (!choices.isEmpty()) {
        return ChoicesEditor(parent, index, choices);
    }
    if (index.column() == ColumnIndex(NetworkColumn::Kms)) {
        return KmsEditor(parent, option, index);
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

QWidget* NetworkCellDelegate::ChoicesEditor(QWidget* parent, const QModelIndex& index,
                                            const QStringList& choices) const {
    auto* box = new QComboBox(parent);
    box->setObjectName("CellChoices");
    box->addItems(choices);
    box->setMaxVisibleItems(20);
    auto* listKeys = new ListKeys(box);
    box->installEventFilter(listKeys);
    if (index.column() == ColumnIndex(NetworkColumn::Size)) {
        box->setEditable(true);
        // A size is typed whole: "2" must not become the first size beginning with 2.
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->installEventFilter(listKeys);
    }
    auto* self = const_cast<NetworkCellDelegate*>(this);
    // A value picked from the list is the edit; the keyboard's Enter commits a typed one.
    connect(box, &QComboBox::activated, self, [self, box] {
        emit self->commitData(box);
        emit self->closeEditor(box);
    });
    return box;
}

QWidget* NetworkCellDelegate::KmsEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (field == nullptr) {
        return editor;
    }
    QAction* picker = field->addAction(EllipsisIcon(*field), QLineEdit::TrailingPosition);
    picker->setObjectName("KmsPickerBtn");
    picker->setToolTip("Местные сопротивления…");
    const int row = index.row();
    auto* self = const_cast<NetworkCellDelegate*>(this);
    connect(picker, &QAction::triggered, self, [self, field, row] {
        // What was typed so far is kept; the picker then starts from it and the editor no
        // longer stands over the cell the picker writes.
        emit self->commitData(field);
        emit self->closeEditor(field);
        QMetaObject::invokeMethod(
            self, [self, row] { emit self->fittingsRequested(row); }, Qt::QueuedConnection);
    });
    return editor;
}

void NetworkCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box == nullptr) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    if (box->isEditable()) {
        box->setEditText(text);
    } else {
        box->setCurrentIndex(box->findText(text));
    }
}

void NetworkCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box == nullptr) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A cell whose text is none of the list keeps it until a value is picked.
    if (box->isEditable() || box->currentIndex() >= 0) {
        model->setData(index, box->currentText(), Qt::EditRole);
    }
}

} // namespace flowsizer
