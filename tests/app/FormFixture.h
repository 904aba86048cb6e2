// A headless main window over a temporary folder with catalogues and a settings file.
#pragma once

#include "app/HeadlessForm.h"
#include "platform/DecimalSeparators.h"
#include "support/SeparatorGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace flowsizer {

class FormFixture : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("flowsizer-form-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        WriteFile("Duct.txt", "0.1 0.15\n0.2 0.2\n");
        WriteFile("BrickDuct.txt", "0.14 0.27\n0.27 0.27\n");
        WriteFile("RoundDuct.txt", "0.1\n0.2\n");
    }

    void TearDown() override {
        form_.reset();
        std::filesystem::remove_all(folder_);
    }

    void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

    FormPaths Paths() const { return {folder_ / "settings.ini", folder_}; }

    // Starts the window (the start-up load runs).
    HeadlessForm& Start() {
        form_ = std::make_unique<HeadlessForm>(Paths());
        return *form_;
    }

    HeadlessForm& Form() { return *form_; }
    HeadlessControls& Controls() { return form_->Controls(); }
    std::string Text(const std::string& name) { return Controls().Text(name); }

    std::filesystem::path folder_;

private:
    std::unique_ptr<HeadlessForm> form_;
    SeparatorsGuard separators_{'.', "."};
};

} // namespace flowsizer
