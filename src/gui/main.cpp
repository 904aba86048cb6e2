// Program entry: the application object, the decimal separators, the two windows.
#include "AboutForm.h"
#include "CommandLine.h"
#include "MainForm.h"
#include "MessageBoxes.h"

#include "platform/DecimalSeparators.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <filesystem>

namespace {

// The locale's separator where it is one plain character, "." otherwise.
char SingleCharacterSeparator(const QString& separator) {
    const QByteArray bytes = separator.toUtf8();
    return bytes.size() == 1 ? bytes.front() : '.';
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // Parsed before the application object exists, so --help needs no display.
    const flowsizer::WindowCommandLine commandLine =
        flowsizer::ParseWindowCommandLine(Arguments(argc, argv));
    if (commandLine.exit) {
        std::fputs(commandLine.exit->text.c_str(),
                   commandLine.exit->toStandardError ? stderr : stdout);
        return commandLine.exit->status;
    }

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
        {commandLine.settingsFile.value_or(programFolder / "settings.ini"),
         commandLine.catalogueFolder.value_or(std::filesystem::current_path())});
    auto* aboutForm = new flowsizer::TAboutForm(&mainForm);
    mainForm.SetAboutForm(aboutForm);
    QObject::connect(&mainForm, &flowsizer::TmainForm::closed, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    mainForm.show();
    return QApplication::exec();
}
