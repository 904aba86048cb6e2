// A headless main window over a temporary folder with catalogues and a settings file.
#pragma once

#include "app/steps/HeadlessForm.h"
#include "platform/DecimalSeparators.h"
#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace flowsizer {

class FormFixture : public testing::Test {
protected:
    void SetUp() override {
        WriteFile("Duct.txt", "0.1 0.15\n0.2 0.2\n");
        WriteFile("BrickDuct.txt", "0.14 0.27\n0.27 0.27\n");
        WriteFile("RoundDuct.txt", "0.1\n0.2\n");
    }

    void TearDown() override { form_.reset(); }

    void WriteFile(const std::string& name, const std::string& content) {
        temp_.Write(name, content);
    }
    std::string ReadFile(const std::string& name) const { return temp_.Read(name); }

    FormPaths Paths() const { return {folder_ / "settings.ini", folder_}; }

    // Starts the window (the start-up load runs).
    HeadlessForm& Start() {
        form_ = std::make_unique<HeadlessForm>(Paths());
        return *form_;
    }

    // The run of the worked examples: 200x300 mm and 250 mm, 1000 m³/h, 10 m, ΣKMS 1, with
    // the design's 1 mm sheet, 20 °C and 990 hPa.
    HeadlessForm& StartWorkedRun() {
        Start();
        Form().Edit("LLe", "10");
        Form().Edit("KMSLe", "1");
        Form().Edit("DuctCb", "200x300");
        Form().Edit("DEdit", "250");
        Form().Edit("Qedit", "1000");
        return Form();
    }

    HeadlessForm& Form() { return *form_; }
    StoredControls& Controls() { return form_->Controls(); }
    std::string Text(const std::string& name) { return Controls().Text(name); }

    TempFolder temp_;
    std::filesystem::path folder_ = temp_.Path();

private:
    std::unique_ptr<HeadlessForm> form_;
    SeparatorsGuard separators_{'.', "."};
};

} // namespace flowsizer
