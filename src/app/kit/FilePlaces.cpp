// The rules that place the settings file and the catalogues.
#include "FilePlaces.h"

#include "catalog/CatalogueKinds.h"
#include "platform/FileLookup.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace flowsizer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsName = "settings.ini";
constexpr const char* kFolderName = "flowsizer";

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr ? fs::path(user->pw_dir) : fs::path("/");
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback
// under the home folder.
fs::path BaseFolder(const char* variable, const fs::path& fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr) {
        const fs::path path(value);
        if (path.is_absolute()) {
            return path;
        }
    }
    return HomeFolder() / fallbackUnderHome;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool HoldsCatalogue(const fs::path& folder) {
    for (const CatalogueKind kind : kCatalogueKinds) {
        if (Exists(FindFileIgnoringCase(folder, std::string(CatalogueInfo(kind).fileName)))) {
            return true;
        }
    }
    return false;
}

// A build or portable folder: the user may write it and it is not laid out as an
// installation (root may write /usr/bin, yet settings do not belong there).
bool IsPortableFolder(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0 && !Exists(InstalledCatalogueFolder(folder));
}

fs::path SettingsFile(const FilePlaces& places) {
    if (places.settingsFile) {
        return *places.settingsFile;
    }
    const fs::path beside = places.programFolder / kSettingsName;
    if (Exists(beside) || IsPortableFolder(places.programFolder)) {
        return beside;
    }
    const fs::path folder = places.configHome / kFolderName;
    std::error_code ignored; // a folder that cannot be made fails the write at close
    fs::create_directories(folder, ignored);
    return folder / kSettingsName;
}

// Copies each catalogue the folder lacks; one that cannot be copied stays missing and
// is reported by the start-up load like any missing catalogue.
void SeedCatalogues(const fs::path& folder, const fs::path& defaults) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    for (const CatalogueKind kind : kCatalogueKinds) {
        const std::string name(CatalogueInfo(kind).fileName);
        const fs::path source = FindFileIgnoringCase(defaults, name);
        if (!Exists(FindFileIgnoringCase(folder, name)) && Exists(source)) {
            fs::copy_file(source, folder / name, ignored);
        }
    }
}

fs::path CatalogueFolder(const FilePlaces& places) {
    if (places.catalogueFolder) {
        return *places.catalogueFolder;
    }
    if (HoldsCatalogue(places.workingFolder)) {
        return places.workingFolder;
    }
    const fs::path folder = places.dataHome / kFolderName;
    SeedCatalogues(folder, InstalledCatalogueFolder(places.programFolder));
    return folder;
}

} // namespace

FilePlaces SystemFilePlaces(const fs::path& programFolder) {
    std::error_code error;
    fs::path working = fs::current_path(error);
    return {programFolder,
            error ? fs::path(".") : working,
            BaseFolder("XDG_CONFIG_HOME", ".config"),
            BaseFolder("XDG_DATA_HOME", ".local/share"),
            std::nullopt,
            std::nullopt};
}

FormPaths ResolveFormPaths(const FilePlaces& places) {
    return {SettingsFile(places), CatalogueFolder(places)};
}

std::optional<std::string> SettingsFileError(const FormPaths& paths) {
    for (const CatalogueKind kind : kCatalogueKinds) {
        const fs::path catalogue =
            FindFileIgnoringCase(paths.catalogueFolder, std::string(CatalogueInfo(kind).fileName));
        std::error_code error;
        if (fs::equivalent(paths.settingsFile, catalogue, error)) {
            return "Файл настроек «" + paths.settingsFile.string() + "» — это каталог «" +
                   catalogue.string() + "»; укажите другой файл настроек";
        }
    }
    return std::nullopt;
}

fs::path InstalledCatalogueFolder(const fs::path& programFolder) {
    return programFolder.parent_path() / "share" / kFolderName;
}

} // namespace flowsizer
