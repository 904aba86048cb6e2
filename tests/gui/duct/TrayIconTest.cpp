// The tray icon's menu and the minimise button where no notification area exists.
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QSystemTrayIcon>

namespace flowsizer {
namespace {

using TrayIconTest = WindowFixture;

TEST_F(TrayIconTest, WithoutANotificationAreaMinimisingLeavesTheWindowMinimised) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "this desktop has a notification area";
    }
    TmainForm& window = Start();
    window.showMinimized();
    QTest::qWait(50);
    EXPECT_TRUE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.findChild<QSystemTrayIcon*>()->isVisible());
}

TEST_F(TrayIconTest, MenuHoldsRestoreThenExit) {
    Start();
    const auto actions = Find<QWidget>("PopupMenu1").actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->objectName(), "VosstanovitMi");
    EXPECT_EQ(actions[0]->text(), "Восстановить");
    EXPECT_EQ(actions[1]->objectName(), "VihodMi");
    EXPECT_EQ(actions[1]->text(), "Выход");
    EXPECT_EQ(Window().findChild<QSystemTrayIcon*>()->toolTip(), "Восстановить программу");
}

TEST_F(TrayIconTest, RestoreShowsTheHiddenWindowInFront) {
    TmainForm& window = Start();
    window.hide();
    Window().findChild<QAction*>("VosstanovitMi")->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.findChild<QSystemTrayIcon*>()->isVisible());
}

TEST_F(TrayIconTest, ExitClosesTheHiddenWindowAndWritesTheSettings) {
    TmainForm& window = Start();
    QSignalSpy closed(&window, &TmainForm::closed);
    window.hide();
    Window().findChild<QAction*>("VihodMi")->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(Modals().Seen().empty());
    const std::string settings = ReadSettings();
    EXPECT_NE(settings.find("[main]"), std::string::npos) << settings;
    EXPECT_NE(settings.find("tnar=-38.5"), std::string::npos) << settings;
}

TEST_F(TrayIconTest, AbandonedExitKeepsTheWindowHidden) {
    TmainForm& window = Start();
    FocusField("tEdit");
    TypeKeys("*");
    QSignalSpy closed(&window, &TmainForm::closed);
    window.hide();
    Window().findChild<QAction*>("VihodMi")->trigger();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(Modals().Seen().size(), 1U);
    EXPECT_EQ(Modals().Seen().front(),
              "box: Flowsizer 2.5 | '20*' is not a valid floating point value.");
}

TEST_F(TrayIconTest, ClosingTheWindowWritesTheSettingsUnlessAFieldIsNoNumber) {
    TmainForm& window = Start();
    FocusField("VEdit");
    TypeKeys("\b7");
    EXPECT_TRUE(window.close());
    EXPECT_NE(ReadSettings().find("v=7"), std::string::npos) << ReadSettings();
}

} // namespace
} // namespace flowsizer
