// Every control can be reached and used without a mouse: Tab leaves the grids, links take
// the focus and open with Enter or Space.
#include "WindowFixture.h"

#include "gui/LinkLabel.h"

#include <QSignalSpy>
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

} // namespace
} // namespace flowsizer
