// Where the window keeps its settings and finds its catalogues on a Linux desktop, for an
// installed program as well as one run from its build or a portable folder.
#pragma once

#include "FormPaths.h"

#include <filesystem>
#include <optional>
#include <string>

namespace flowsizer {

// What the rules look at.
struct FilePlaces {
    std::filesystem::path programFolder; // the folder of the running executable
    std::filesystem::path workingFolder;
    std::filesystem::path configHome;                     // $XDG_CONFIG_HOME, else ~/.config
    std::filesystem::path dataHome;                       // $XDG_DATA_HOME, else ~/.local/share
    std::optional<std::filesystem::path> settingsFile;    // chosen on the command line
    std::optional<std::filesystem::path> catalogueFolder; // chosen on the command line
};

// The places of this process: the given program folder, the working folder, the
// environment; the two choices left empty.
FilePlaces SystemFilePlaces(const std::filesystem::path& programFolder);

// The settings file: the one chosen; else settings.ini beside the program when it exists,
// or when the program folder is writable and not an installation's; else settings.ini in
// the per-user configuration folder (created here).
// The catalogue folder: the one chosen; else the working folder when it holds a catalogue;
// else the per-user data folder, into which every catalogue missing there is first copied
// from the installed defaults.
FormPaths ResolveFormPaths(const FilePlaces& places);

// Why the settings file may not be used: it is one of the catalogues, by any name or link,
// which saving the settings into would spoil; nullopt when it is none of them.
std::optional<std::string> SettingsFileError(const FormPaths& paths);

// The default catalogues of an installation: share/flowsizer beside the program's bin/.
std::filesystem::path InstalledCatalogueFolder(const std::filesystem::path& programFolder);

} // namespace flowsizer
