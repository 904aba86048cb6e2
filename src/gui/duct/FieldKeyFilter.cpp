// Typed characters handed one by one to the logic's key filter.
#include "FieldKeyFilter.h"

#include "app/duct/ControlTable.h"
#include "app/duct/KeyFilter.h"
#include "app/duct/MainFormLogic.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace flowsizer {
namespace {

QLineEdit* EditOf(QWidget& field) {
    if (auto* combo = qobject_cast<QComboBox*>(&field)) {
        return combo->lineEdit();
    }
    return qobject_cast<QLineEdit*>(&field);
}

// The characters a key event types: its printable text, or the backspace character.
QString TypedText(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace) {
        return QStringLiteral("\b");
    }
    const QString text = key.text();
    for (const QChar character : text) {
        if (!character.isPrint()) {
            return {};
        }
    }
    return text;
}

// Whether the field is a control of the logic that carries the key filter.
bool IsFiltered(const QWidget& field) {
    const auto control = FindControl(field.objectName().toStdString());
    return control && HasKeyFilter(*control);
}

} // namespace

FieldKeyFilter::FieldKeyFilter(MainFormLogic& logic, QAbstractButton& defaultButton,
                               QObject* parent)
    : QObject(parent), logic_(logic), defaultButton_(defaultButton) {}

void FieldKeyFilter::Watch(QWidget& field) {
    field.installEventFilter(this);
    if (IsFiltered(field)) {
        // Text composed by an input method would bypass the filter.
        field.setAttribute(Qt::WA_InputMethodEnabled, false);
        EditOf(field)->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

bool FieldKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    auto& field = static_cast<QWidget&>(*watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        defaultButton_.click();
        return true;
    }
    const QString typed = TypedText(key);
    if (typed.isEmpty() || !IsFiltered(field)) {
        return false;
    }
    return FilterCharacters(field, typed);
}

bool FieldKeyFilter::FilterCharacters(QWidget& field, const QString& typed) {
    const AnyControlId control = *FindControl(field.objectName().toStdString());
    QString inserted;
    for (const char32_t character : typed.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (const auto kept = logic_.UserKeyPress(control, one.toStdString())) {
            inserted += QString::fromStdString(*kept);
        }
    }
    if (inserted == typed) {
        return false;
    }
    if (!inserted.isEmpty()) {
        EditOf(field)->insert(inserted);
    }
    return true;
}

} // namespace flowsizer
