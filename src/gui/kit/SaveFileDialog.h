// The save dialog of every file the program writes: a name typed without an extension
// gets the one its kind of file has.
#pragma once

#include <QString>

class QWidget;

namespace flowsizer {

// The chosen file, with ".suffix" added when its name has no extension; empty when the
// dialog was cancelled. `suggested` is the name the dialog proposes.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                       const QString& filter, const QString& suffix);

} // namespace flowsizer
