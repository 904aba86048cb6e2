// «Вентилятор…» in the network window: the menu item opens the dialog, its name field,
// paste button and OK reach the logic, and the fan's point appears in the summary;
// «Фактические расходы» shows its columns.
#include "gui/network/NetworkWindow.h"

#include "gui/kit/ModalWatcher.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flowsizer {
namespace {

// The fan fork of the logic's tests; its fan passes through the design point, 1800 m³/h at
// 65.51469 Pa (a separate script with python3-fluids' Altshul factor).
TEST(FanEditDialogWiring, TheMenuItemsDialogStoresTheFanAndTheSummaryShowsItsPoint) {
    SeparatorGuard point('.');
    TempFolder folder;
    QPointer<NetworkWindow> window =
        new NetworkWindow(FLOWSIZER_DATA_DIR, folder.Path() / "settings.ini");
    window->show();
    NetworkWindowLogic& logic = window->Logic();
    logic.SetFanListFile(folder.Path() / "fans.fsfan");
    const auto row = [&logic](int r,
                              std::initializer_list<std::pair<NetworkColumn, const char*>> cells) {
        logic.AddRow();
        for (const auto& [column, text] : cells) {
            logic.EditCell(r, ColumnIndex(column), text);
        }
    };
    row(0,
        {{NetworkColumn::Length, "5"}, {NetworkColumn::Size, "400"}, {NetworkColumn::Kms, "0.5"}});
    row(1, {{NetworkColumn::Next, "1"},
            {NetworkColumn::Flow, "1000"},
            {NetworkColumn::Length, "20"},
            {NetworkColumn::Size, "250"},
            {NetworkColumn::Kms, "1.5"}});
    row(2, {{NetworkColumn::Next, "1"},
            {NetworkColumn::Flow, "800"},
            {NetworkColumn::Length, "4"},
            {NetworkColumn::Size, "250"},
            {NetworkColumn::Kms, "0.5"}});

    QApplication::clipboard()->setText(
        "900\t85.169097\n1800\t65.51469023972027\n2700\t39.308814\n");
    bool answered = false;
    int pastedRows = 0;
    ModalWatcher watcher;
    watcher.SetInspector([&](QWidget& modal) {
        if (modal.objectName() != "FanDialog" || answered) {
            return;
        }
        answered = true;
        QTest::keyClicks(modal.findChild<QLineEdit*>("FanNameEdit"), "Fork fan");
        modal.findChild<QPushButton*>("FanPasteButton")->click();
        pastedRows = modal.findChild<QTableWidget*>("FanPointsTable")->rowCount();
        modal.findChild<QDialogButtonBox*>("FanDialogButtons")
            ->button(QDialogButtonBox::Ok)
            ->click();
    });
    QAction* item = nullptr;
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == "&Вентилятор…") {
            item = action;
        }
    }
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(pastedRows, 3);
    ASSERT_TRUE(logic.Project().project.fan);
    EXPECT_EQ(logic.Project().project.fan->fan.name, "Fork fan");
    EXPECT_TRUE(window->findChild<QLabel*>("SummaryLabel")
                    ->text()
                    .contains("рабочая точка вентилятора: L = 1800 м³/ч, P = 65.5 Па"));
    EXPECT_TRUE(window->windowTitle().endsWith("*"));

    // «Фактические расходы» shows its two columns, filled; the fork with its diaphragm
    // carries the design flows.
    QTableView& table = window->Table();
    const int actual = ColumnIndex(NetworkColumn::QActual);
    EXPECT_TRUE(table.isColumnHidden(actual));
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == "&Фактические расходы") {
            action->trigger();
        }
    }
    EXPECT_FALSE(table.isColumnHidden(actual));
    EXPECT_GE(table.columnWidth(actual), table.horizontalHeader()->minimumSectionSize());
    EXPECT_FALSE(table.isColumnHidden(ColumnIndex(NetworkColumn::Deviation)));
    EXPECT_EQ(table.model()->index(2, actual).data().toString(), "800");

    // «График вентилятора…» opens the chart's window.
    for (QAction* action : window->findChildren<QAction*>()) {
        if (action->text() == "&График вентилятора…") {
            action->trigger();
        }
    }
    EXPECT_THAT(watcher.Seen(), testing::Contains("window: FanChartDialog"));
    delete window.data();
}

} // namespace
} // namespace flowsizer
