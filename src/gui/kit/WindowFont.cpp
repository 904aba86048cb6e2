// Picks the first installed family of each window's list.
#include "WindowFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace flowsizer {
namespace {

constexpr int kPixelSize = 11;

QFont FirstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    QString chosen = families.front();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            chosen = family;
            break;
        }
    }
    QFont font(chosen);
    font.setPixelSize(kPixelSize);
    return font;
}

} // namespace

QFont MainWindowFont() {
    return FirstInstalled({"Arial", "Liberation Sans"});
}

QFont AboutWindowFont() {
    return FirstInstalled({"Tahoma", "Liberation Sans", "DejaVu Sans"});
}

} // namespace flowsizer
