// The offscreen application object of the command line.
#include "HeadlessPdf.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

namespace flowsizer {
namespace {

// Set before the application object exists, which reads it.
int UseOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return 0;
}

} // namespace

RuntimeFolder::RuntimeFolder() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        return;
    }
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "flowsizer-runtime-XXXXXX").string();
    // mkdtemp makes the folder readable by its owner only, as Qt requires.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    made_ = pattern;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(pattern));
}

RuntimeFolder::~RuntimeFolder() {
    if (!made_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(made_, ignored);
    }
}

HeadlessPdf::HeadlessPdf() : application_((UseOffscreenPlatform(), argc_), argv_) {
    // The application object takes the C library's locale from the environment; our
    // number texts never depend on it, and keeping it "C" makes sure of that.
    std::setlocale(LC_NUMERIC, "C");
}

std::unique_ptr<HeadlessPdf> HeadlessPdf::ForSteps(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.starts_with("export:pdf=") || arg.starts_with("net:export:pdf=")) {
            return std::make_unique<HeadlessPdf>();
        }
    }
    return nullptr;
}

} // namespace flowsizer
