// Keys sent one event at a time to the focused widget, as a keyboard sends them (QTest's
// own typing takes Latin-1 text only).
#pragma once

#include <QApplication>
#include <QString>
#include <QTest>

namespace flowsizer {

// A left arrow in the text given to TypeKeys.
inline constexpr QChar kLeftArrow = QChar(0x2190);

inline void PressKey(Qt::Key key, const QString& text = {}) {
    QWidget* focused = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, focused, key, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, focused, key, text, Qt::NoModifier);
}

// Each character as one key; "\b" is the backspace key and kLeftArrow the left arrow.
inline void TypeKeys(const QString& keys) {
    for (const QChar key : keys) {
        if (key == QLatin1Char('\b')) {
            PressKey(Qt::Key_Backspace, QStringLiteral("\b"));
        } else if (key == kLeftArrow) {
            PressKey(Qt::Key_Left);
        } else {
            PressKey(static_cast<Qt::Key>(key.toUpper().unicode()), QString(key));
        }
    }
}

} // namespace flowsizer
