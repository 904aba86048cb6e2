// The save dialog that completes a bare name with its file kind's extension.
#include "SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace flowsizer {

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                       const QString& filter, const QString& suffix) {
    QString file = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty()) {
        file += "." + suffix;
    }
    return file;
}

} // namespace flowsizer
