// Program entry: the application object, the decimal separators, the two windows.
#include "AboutForm.h"
#include "MainForm.h"
#include "MessageBoxes.h"

#include "platform/DecimalSeparators.h"

#include <QApplication>
#include <QLocale>

#include <filesystem>

namespace {

// The locale's separator where it is one plain character, "." otherwise.
char SingleCharacterSeparator(const QString& separator) {
    const QByteArray bytes = separator.toUtf8();
    return bytes.size() == 1 ? bytes.front() : '.';
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The title. It is not made the display name too, which the window system would
    // append to every other window's caption ("О программе...").
    QApplication::setApplicationName(flowsizer::kApplicationTitle);

    const QString separator = QLocale::system().decimalPoint();
    flowsizer::SetUserDecimalSeparator(SingleCharacterSeparator(separator));
    flowsizer::SetSystemDecimalSeparator(separator.toStdString());

    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdString();
    flowsizer::TmainForm mainForm(
        {programFolder / "settings.ini", std::filesystem::current_path()});
    auto* aboutForm = new flowsizer::TAboutForm(&mainForm);
    mainForm.SetAboutForm(aboutForm);
    QObject::connect(&mainForm, &flowsizer::TmainForm::closed, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    mainForm.show();
    return QApplication::exec();
}
