// Printing notes from the command line: Qt's fonts need a GUI application object, which
// runs here on the offscreen platform, without a display.
#pragma once

#include <QGuiApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace flowsizer {

// Qt wants a private runtime folder and warns on standard error without one; when the
// environment names none (a script, a service), a fresh one lives as long as this object.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::filesystem::path made_;
};

class HeadlessPdf {
public:
    // An application object when one of the arguments prints a note, none otherwise.
    static std::unique_ptr<HeadlessPdf> ForSteps(const std::vector<std::string>& args);
    HeadlessPdf();

private:
    int argc_ = 1;
    char name_[14] = "flowsizer-cli";
    char* argv_[2] = {name_, nullptr};
    RuntimeFolder runtimeFolder_; // before the application, which reads it
    QGuiApplication application_;
};

} // namespace flowsizer
