// Qt's own texts (context menus of line edits, buttons of standard dialogs) in the user's
// language, from the translations installed with Qt.
#pragma once

#include <QLocale>

namespace flowsizer {

// Loads and installs Qt's translations for `locale` into the running application; false
// when none are installed for it.
bool InstallQtTranslations(const QLocale& locale);

} // namespace flowsizer
