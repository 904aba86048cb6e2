// Printing notes from the command line: Qt's fonts need a GUI application object, which
// runs here on the offscreen platform, without a display.
#pragma once

#include <QGuiApplication>

#include <memory>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessPdf {
public:
    // An application object when one of the arguments prints a note, none otherwise.
    static std::unique_ptr<HeadlessPdf> ForSteps(const std::vector<std::string>& args);
    HeadlessPdf();

private:
    int argc_ = 1;
    char name_[14] = "flowsizer-cli";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication application_;
};

} // namespace flowsizer
