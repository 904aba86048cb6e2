// Copying results from the window: Ctrl+C and «Копировать» put the selection with its
// captions on the clipboard, as tab-separated text and as an HTML table.
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include "app/duct/ControlTable.h"
#include "gui/duct/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QMimeData>
#include <QPrintPreviewWidget>

namespace flowsizer {
namespace {

using Lines = QList<QStringList>;

Lines ClipboardLines() {
    Lines lines;
    for (const QString& line :
         QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts)) {
        lines.push_back(line.split('\t'));
    }
    return lines;
}

class ResultsActionsTest : public WindowFixture {
protected:
    // The worked duct run: 200x300 mm and 250 mm, 1000 m³/h, 10 m, ΣKMS 1.
    StringGrid& StartWorkedRun() {
        Start();
        Replace("LLe", "10");
        Replace("KMSLe", "1");
        Replace("DuctCb", "200x300");
        Replace("DEdit", "250");
        Replace("Qedit", "1000");
        return Find<StringGrid>("DuctSG");
    }

    void ClickCell(StringGrid& grid, int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    QAction& MenuItem(QWidget& widget, const char* caption) {
        for (QAction* action : widget.actions()) {
            if (action->text() == QString::fromUtf8(caption)) {
                return *action;
            }
        }
        throw std::runtime_error(std::string("no menu item ") + caption);
    }
};

TEST_F(ResultsActionsTest, CtrlCCopiesTheSelectedCellsWithTheirCaptions) {
    StringGrid& grid = StartWorkedRun();
    ClickCell(grid, 1, 2);
    ClickCell(grid, 5, 2, Qt::ControlModifier);
    ASSERT_TRUE(grid.hasFocus());
    QTest::keySequence(&grid, QKeySequence::Copy);

    const Lines expected = {
        {"Результаты расчета"}, {"Параметр", "Круглый"}, {"V,[м/с]", "5.66"}, {"P,[Па]", "34.033"}};
    EXPECT_EQ(ClipboardLines(), expected);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains("<td>34.033</td>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<th>Круглый</th>")) << html.toStdString();
}

// «Копировать» with nothing selected: every cell of the grid as the window shows it.
TEST_F(ResultsActionsTest, MenuItemCopiesTheWholeGrid) {
    StringGrid& grid = StartWorkedRun();
    grid.clearSelection();
    MenuItem(grid, "Копировать").trigger();

    const Lines lines = ClipboardLines();
    ASSERT_EQ(lines.size(), grid.rowCount() + 1);
    for (int row = 0; row < grid.rowCount(); ++row) {
        EXPECT_EQ(lines[row + 1], (QStringList{grid.CellText(row, 0), grid.CellText(row, 1),
                                               grid.CellText(row, 2)}));
    }
    EXPECT_EQ(lines[2], (QStringList{"V,[м/с]", "4.63", "5.66"}));
}

TEST_F(ResultsActionsTest, CalculationGroupsCopyTheirFields) {
    StartWorkedRun();
    ShowTab(2);
    auto& heater = Find<QGroupBox>("GroupBox18");
    MenuItem(heater, "Копировать").trigger();
    Lines lines = ClipboardLines();
    EXPECT_TRUE(lines.contains(QStringList{"Температура воды, гор.,[°C]", "95"}));
    EXPECT_TRUE(lines.contains(QStringList{"Ду,[мм]", Find<QComboBox>("DtrubiCb").currentText()}));

    auto& supply = Find<QGroupBox>("GroupBox17");
    MenuItem(supply, "Копировать").trigger();
    lines = ClipboardLines();
    EXPECT_EQ(lines.front(), QStringList{"Расчет приточного воздуха"});
    EXPECT_TRUE(lines.contains(QStringList{"Вид теплоты", "Полная"}));
    EXPECT_TRUE(lines.contains(QStringList{"Расход приточного воздуха,[м3/ч]", "0"}));
}

// The print preview shows the note of the window's calculation, on whole pages.
TEST_F(ResultsActionsTest, PrintItemOpensThePreviewOfTheNote) {
    StringGrid& grid = StartWorkedRun();
    int pages = 0;
    Modals().SetInspector([&](QWidget& modal) {
        if (auto* preview = modal.findChild<QPrintPreviewWidget*>()) {
            pages = preview->pageCount();
        }
    });
    MenuItem(grid, "Печать расчётной записки...").trigger();
    EXPECT_EQ(Modals().Seen(), std::vector<std::string>{"window: NotePreview"});
    EXPECT_GE(pages, 1);
}

} // namespace
} // namespace flowsizer
