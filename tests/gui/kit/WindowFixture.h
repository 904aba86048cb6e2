// A main window over a temporary folder that holds the default catalogues and the
// settings file, shown and active so that its fields can take the focus.
#pragma once

#include "Keyboard.h"
#include "ModalWatcher.h"
#include "support/QtPrinting.h"

#include "app/duct/ControlTable.h"
#include "app/steps/HeadlessForm.h"
#include "gui/duct/MainForm.h"
#include "platform/DecimalSeparators.h"
#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace flowsizer {

class WindowFixture : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Duct.txt", "BrickDuct.txt", "RoundDuct.txt"}) {
            std::filesystem::copy_file(std::filesystem::path(FLOWSIZER_DATA_DIR) / name,
                                       folder_ / name);
        }
    }

    void TearDown() override { window_.reset(); }

    FormPaths Paths() const { return {folder_ / "settings.ini", folder_}; }

    // Lines of the section [main], one "key=value" each.
    void WriteSettings(const std::string& lines) const {
        std::ofstream(folder_ / "settings.ini", std::ios::binary) << "[main]\n" << lines;
    }

    std::string ReadSettings() const {
        std::ifstream in(folder_ / "settings.ini", std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    void RemoveCatalogues() const {
        for (const char* name : {"Duct.txt", "BrickDuct.txt", "RoundDuct.txt"}) {
            std::filesystem::remove(folder_ / name);
        }
    }

    // Creates the window (the start-up load runs), shows it and makes it active.
    TmainForm& Start() {
        window_ = std::make_unique<TmainForm>(Paths());
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        return *window_;
    }

    TmainForm& Window() { return *window_; }

public:
    // The user's actions, for the scenarios that drive the window.

    template <typename Widget> Widget& Find(const char* name) {
        auto* widget = window_->findChild<Widget*>(name);
        if (widget == nullptr) {
            throw std::runtime_error(std::string("no widget ") + name);
        }
        return *widget;
    }

    // Shows page `index` of the page control by a click on its tab; a page's controls
    // are built when it is first shown.
    void ShowTab(int index) {
        QTabBar& tabs = *Find<QTabWidget>("pgc_1").tabBar();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
        ASSERT_EQ(tabs.currentIndex(), index);
    }

    // Shows every page once, so that every control has its widget, and returns to the first.
    void ShowEveryTab() {
        const int pages = Find<QTabWidget>("pgc_1").count();
        for (int index = pages - 1; index >= 0; --index) {
            ShowTab(index);
        }
    }

    // Gives a field the focus, with the cursor at the end of its text.
    void FocusField(const char* name) {
        auto& field = Find<QWidget>(name);
        field.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(field.hasFocus()) << name;
        QTest::keyClick(&field, Qt::Key_End);
    }

    // Types over a field's whole text: a backspace for each character, then the new text.
    void Replace(const char* field, const char* text) {
        FocusField(field);
        const auto length = Window().Widgets().Text(NamedControl<TextId>(field)).size();
        TypeKeys(QString(static_cast<qsizetype>(length), QLatin1Char('\b')) +
                 QString::fromUtf8(text));
    }

    // Clicks a check box or radio button on its box, where a click always hits it.
    void ClickBox(const char* name) {
        auto& button = Find<QAbstractButton>(name);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    }

    // Clicks item `index` of a radio group on its button.
    void ClickItem(const char* group, int index) {
        const auto buttons = Find<QWidget>(group).findChildren<QAbstractButton*>();
        QAbstractButton* button = buttons.at(index);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

protected:
    ModalWatcher& Modals() { return modals_; }

    TempFolder temp_;
    std::filesystem::path folder_ = temp_.Path();

private:
    ModalWatcher modals_;
    std::unique_ptr<TmainForm> window_;
    SeparatorsGuard separators_{'.', "."};
};

} // namespace flowsizer
