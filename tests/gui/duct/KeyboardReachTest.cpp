// Every control can be reached and used without a mouse: Tab leaves the grids, links take
// the focus and open with Enter or Space.
#include "gui/kit/WindowFixture.h"

#include "gui/duct/LinkLabel.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTabWidget>

namespace flowsizer {
namespace {

TEST(LinkLabelKeys, EnterAndSpaceOpenTheLinkOtherKeysDoNot) {
    struct Case {
        Qt::Key key;
        int clicks;
    };
    for (const Case& c : {Case{Qt::Key_Return, 1}, Case{Qt::Key_Enter, 1}, Case{Qt::Key_Space, 1},
                          Case{Qt::Key_A, 0}, Case{Qt::Key_Tab, 0}}) {
        SCOPED_TRACE(c.key);
        LinkLabel link("О программе...", nullptr);
        EXPECT_TRUE(link.focusPolicy() & Qt::TabFocus);
        QSignalSpy clicked(&link, &LinkLabel::clicked);
        QTest::keyClick(&link, c.key);
        EXPECT_EQ(clicked.count(), c.clicks);
    }
}

using GridKeysTest = WindowFixture;

TEST_F(GridKeysTest, TabAndShiftTabLeaveTheEditorGrid) {
    Start();
    Find<QTabWidget>("pgc_1").setCurrentIndex(1);
    for (const Qt::KeyboardModifier direction : {Qt::NoModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(direction == Qt::NoModifier ? "Tab" : "Shift+Tab");
        auto& grid = Find<QWidget>("DuctSizesSg");
        grid.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(grid.hasFocus());
        QTest::keyClick(&grid, direction == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab,
                        direction);
        EXPECT_FALSE(grid.hasFocus());
        EXPECT_NE(QApplication::focusWidget(), nullptr);
    }
}

TEST_F(GridKeysTest, TheAboutLinkTakesTheFocus) {
    Start();
    EXPECT_TRUE(Find<QWidget>("lbl_About").focusPolicy() & Qt::TabFocus);
}

std::string FocusedName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? "no focus" : focused->objectName().toStdString();
}

// A page built when first shown keeps the place in the Tab order it has among the pages:
// from its last control Tab goes on to the status bar's link, and Shift+Tab from its first
// control back to the tabs, whichever page was built first.
TEST_F(GridKeysTest, PagesBuiltLaterKeepTheirPlaceInTheTabOrder) {
    struct Page {
        int index;
        const char* first;
        const char* last;
    };
    const Page editor{1, "DuctSelectionRg", "DuctSizesSg"};
    const Page extra{2, "TVodiVhodLe", "RashPritVozdEdit"};
    QStyleHints& hints = *QGuiApplication::styleHints();
    const Qt::TabFocusBehavior usual = hints.tabFocusBehavior();
    hints.setTabFocusBehavior(Qt::TabFocusAllControls);
    for (const auto& [built, checked] : {std::pair{editor, extra}, std::pair{extra, editor}}) {
        SCOPED_TRACE(checked.last);
        Start();
        ShowTab(built.index);
        ShowTab(checked.index);
        QWidget* tabs = Find<QTabWidget>("pgc_1").tabBar();

        Find<QWidget>(checked.last).setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &Find<QWidget>("lbl_About")) << FocusedName();

        // A group's first radio button, or the field itself.
        QWidget* first = &Find<QWidget>(checked.first);
        if (auto* button = first->findChild<QRadioButton*>()) {
            first = button;
        }
        first->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(first->hasFocus());
        PressKey(Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), tabs) << FocusedName();
    }
    hints.setTabFocusBehavior(usual);
}

} // namespace
} // namespace flowsizer
