// The window's command line: the files it should use, or what to print instead of
// starting (help, version, a mistake).
#pragma once

#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>

namespace flowsizer {

// Printed instead of starting the window.
struct CommandLineExit {
    int status = 0;
    bool toStandardError = false;
    std::string text;
};

struct WindowCommandLine {
    std::optional<std::filesystem::path> catalogueFolder; // --dir
    std::optional<std::filesystem::path> settingsFile;    // --settings
    // FILE.fsnet or --network FILE: the network window opens it instead of the main window.
    std::optional<std::filesystem::path> networkFile;
    std::optional<CommandLineExit> exit;
};

// `arguments` start with the program's name. Qt's own options (-style, -platform, ...)
// are accepted and left to the application object.
WindowCommandLine ParseWindowCommandLine(const QStringList& arguments);

} // namespace flowsizer
