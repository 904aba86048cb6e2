// Parsing the window's command line with QCommandLineParser, before any display is needed.
#include "CommandLine.h"
#include "platform/Version.h"

#include <QCommandLineParser>

namespace flowsizer {
namespace {

constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication take from the command line themselves.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "style",
    "stylesheet",  "qmljsdebugger",
};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

CommandLineExit UsageError(const QString& message) {
    return {kUsageError, true,
            "flowsizer: " + message.toStdString() + "\nRun \"flowsizer --help\" for usage.\n"};
}

} // namespace

WindowCommandLine ParseWindowCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options have one dash and a long name ("-style fusion").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Flowsizer: sizing of ventilation air ducts, their pressure losses and "
                       "auxiliary calculations."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption dir(
        QStringLiteral("dir"),
        QStringLiteral("Read and write the size catalogues in DIR instead of the working "
                       "folder or the per-user data folder."),
        QStringLiteral("DIR"));
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        QStringLiteral("Read and write the settings in FILE instead of settings.ini beside the "
                       "program or in the per-user configuration folder."),
        QStringLiteral("FILE"));
    const QCommandLineOption network(
        QStringLiteral("network"),
        QStringLiteral("Open the network project FILE in the window «Расчёт по участкам»; "
                       "a FILE.fsnet given alone does the same."),
        QStringLiteral("FILE"));
    parser.addOptions({help, version, dir, settings, network});
    parser.addPositionalArgument(QStringLiteral("FILE.fsnet"),
                                 QStringLiteral("A network project to open."),
                                 QStringLiteral("[FILE.fsnet]"));
    AddQtOptions(parser);

    WindowCommandLine result;
    if (!parser.parse(arguments)) {
        result.exit = UsageError(parser.errorText());
    } else if (parser.isSet(help)) {
        // Qt names the program after argv[0] only once the application object exists.
        QString text = parser.helpText();
        text.replace(0, text.indexOf('\n'), QStringLiteral("Usage: flowsizer [options]"));
        result.exit = CommandLineExit{0, false, text.toStdString()};
    } else if (parser.isSet(version)) {
        result.exit =
            CommandLineExit{0, false, std::string("flowsizer ") + ProgramVersion() + "\n"};
    } else if (const QStringList files = parser.positionalArguments();
               files.size() > 1 || (files.size() == 1 && parser.isSet(network)) ||
               (files.size() == 1 && !files.front().endsWith(".fsnet", Qt::CaseInsensitive))) {
        result.exit = UsageError("Unexpected argument '" + files.back() + "'.");
    } else {
        if (parser.isSet(network)) {
            result.networkFile = parser.value(network).toStdString();
        } else if (files.size() == 1) {
            result.networkFile = files.front().toStdString();
        }
        if (parser.isSet(dir)) {
            result.catalogueFolder = parser.value(dir).toStdString();
        }
        if (parser.isSet(settings)) {
            result.settingsFile = parser.value(settings).toStdString();
        }
    }
    return result;
}

} // namespace flowsizer
