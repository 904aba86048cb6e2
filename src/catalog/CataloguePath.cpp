// Locating a catalogue file by its name without regard to letter case.
#include "CatalogueFile.h"

#include "platform/FileLookup.h"

namespace flowsizer {

std::filesystem::path CataloguePath(const std::filesystem::path& directory,
                                    const std::string& name) {
    return FindFileIgnoringCase(directory, name);
}

} // namespace flowsizer
