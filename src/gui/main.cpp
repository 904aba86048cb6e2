// Program entry: the application object, the decimal separators, the two windows.
#include "gui/duct/MainForm.h"
#include "gui/kit/CommandLine.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/QtTranslations.h"
#include "gui/network/NetworkWindow.h"

#include "app/kit/FilePlaces.h"
#include "platform/DecimalSeparators.h"
#include "platform/Version.h"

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
    flowsizer::InstallQtTranslations(QLocale::system());
    // The title. It is not made the display name too, which the window system would
    // append to every other window's caption ("О программе...").
    QApplication::setApplicationName(flowsizer::ApplicationTitle());

    const QString separator = QLocale::system().decimalPoint();
    flowsizer::SetUserDecimalSeparator(SingleCharacterSeparator(separator));
    flowsizer::SetSystemDecimalSeparator(separator.toStdString());

    flowsizer::FilePlaces places =
        flowsizer::SystemFilePlaces(QCoreApplication::applicationDirPath().toStdString());
    places.settingsFile = commandLine.settingsFile;
    places.catalogueFolder = commandLine.catalogueFolder;
    const flowsizer::FormPaths paths = flowsizer::ResolveFormPaths(places);
    if (const auto error = flowsizer::SettingsFileError(paths)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        return 2;
    }
    if (commandLine.networkFile) {
        // Deletes itself when closed, the last window, which ends the program.
        auto* network = new flowsizer::NetworkWindow(paths.catalogueFolder, paths.settingsFile);
        network->Logic().Open(*commandLine.networkFile);
        network->show();
        return QApplication::exec();
    }
    flowsizer::TmainForm mainForm(paths);
    mainForm.SetNetworkWindowFactory([](const flowsizer::FormPaths& paths, QWidget* parent) {
        return new flowsizer::NetworkWindow(paths.catalogueFolder, paths.settingsFile, parent);
    });
    QObject::connect(&mainForm, &flowsizer::TmainForm::closed, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    mainForm.show();
    return QApplication::exec();
}
