// The page control's tabs: every caption shown whole, under each widget style this Qt
// has, and the chart's icon tab named for tooltips and screen readers.
#include "gui/kit/WindowFixture.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace flowsizer {
namespace {

// Restores the application's style at the end of a test that switches it.
class StyleGuard {
public:
    StyleGuard() : name_(QApplication::style()->name()) {}
    ~StyleGuard() { QApplication::setStyle(name_); }
    StyleGuard(const StyleGuard&) = delete;
    StyleGuard& operator=(const StyleGuard&) = delete;

private:
    QString name_;
};

// The rectangle the style draws a tab's caption in, as the tab bar would ask for it.
QRect CaptionRect(const QTabBar& bar, int index) {
    QStyleOptionTab option;
    option.initFrom(&bar);
    option.shape = bar.shape();
    option.rect = bar.tabRect(index);
    option.text = bar.tabText(index);
    option.icon = bar.tabIcon(index);
    option.iconSize = bar.iconSize();
    return bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
}

class PageTabsTest : public WindowFixture {
protected:
    // Starts the window under each style this Qt has and hands its page control to `check`.
    template <typename Check> void UnderEveryStyle(Check check) {
        const StyleGuard guard;
        const QStringList styles = QStyleFactory::keys();
        ASSERT_FALSE(styles.isEmpty());
        for (const QString& style : styles) {
            SCOPED_TRACE(style.toStdString());
            QApplication::setStyle(style);
            TmainForm& window = Start();
            if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
                // Proves that a run meant for a high-DPI screen really was scaled.
                EXPECT_EQ(window.devicePixelRatio(),
                          qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
            }
            check(Find<QTabWidget>("pgc_1"));
        }
    }
};

TEST_F(PageTabsTest, EveryCaptionFitsItsTabUnderEveryStyle) {
    UnderEveryStyle([](const QTabWidget& pages) {
        const QTabBar& bar = *pages.tabBar();
        // The whole bar lies within the page control: no tab hides behind scroll buttons.
        EXPECT_TRUE(pages.rect().contains(bar.geometry())) << bar.geometry().width();
        for (int index = 0; index < bar.count(); ++index) {
            const QString caption = bar.tabText(index);
            SCOPED_TRACE(caption.toStdString());
            EXPECT_TRUE(bar.rect().contains(bar.tabRect(index)));
            const QRect text = CaptionRect(bar, index);
            EXPECT_GE(text.width(), bar.fontMetrics().horizontalAdvance(caption));
            // The style may let a caption's box reach into the tab's frame above and
            // below; across, it stays within the tab.
            const QRect tab = bar.tabRect(index);
            EXPECT_GE(text.left(), tab.left());
            EXPECT_LE(text.right(), tab.right());
        }
    });
}

// The row of tabs leaves each page the height its controls need.
TEST_F(PageTabsTest, EveryPageHoldsItsControlsWholeUnderEveryStyle) {
    UnderEveryStyle([](QTabWidget& pages) {
        for (int index = 0; index < pages.count(); ++index) {
            pages.setCurrentIndex(index);
            const QWidget& page = *pages.currentWidget();
            SCOPED_TRACE(page.objectName().toStdString());
            for (const QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_TRUE(page.rect().contains(control->geometry()))
                    << control->objectName().toStdString() << " ends at "
                    << control->geometry().bottom() << " in a page " << page.height() << " high";
            }
        }
        pages.setCurrentIndex(0);
    });
}

TEST_F(PageTabsTest, TheChartsTabIsAnIconNamedByItsTooltip) {
    Start();
    const auto& pages = Find<QTabWidget>("pgc_1");
    const int chart = pages.indexOf(&Find<QWidget>("FrictionChart"));
    ASSERT_EQ(chart, 3);
    EXPECT_FALSE(pages.tabIcon(chart).isNull());
    EXPECT_EQ(pages.tabText(chart), "");
    EXPECT_EQ(pages.tabToolTip(chart), "Номограмма");
    EXPECT_EQ(pages.tabBar()->accessibleTabName(chart), "Номограмма");
}

} // namespace
} // namespace flowsizer
