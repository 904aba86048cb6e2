// The decimal separators taken from QLocale.
#include "SystemLocale.h"

#include "platform/DecimalSeparators.h"

#include <QLocale>
#include <QString>

namespace flowsizer {

void UseSystemDecimalSeparators() {
    const QString separator = QLocale::system().decimalPoint();
    // Numbers are single-byte texts: a separator outside ASCII cannot be typed into one.
    const bool ascii = separator.size() == 1 && separator.front().unicode() < 0x80;
    SetUserDecimalSeparator(ascii ? static_cast<char>(separator.front().unicode()) : '.');
    SetSystemDecimalSeparator(separator.toStdString());
}

} // namespace flowsizer
