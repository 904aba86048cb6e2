// Exports through the whole-file replacement, with errors that name the file.
#include "ExportFile.h"

#include "platform/InOutErrors.h"
#include "platform/WholeFile.h"

namespace flowsizer {

void WriteExportFile(const std::filesystem::path& file, std::string_view content) {
    try {
        ReplaceFileContent(file, content);
    } catch (const EInOutError& error) {
        const std::string message = error.Message();
        // A refusal already names the file.
        if (message.find(file.string()) != std::string::npos) {
            throw;
        }
        throw EInOutError("Не удалось записать файл «" + file.string() +
                              "»: " + InOutErrorInWords(error),
                          error.Code());
    }
}

} // namespace flowsizer
