// «Местные сопротивления» in the window: the "…" inside KMSLe opens the dialog, the list
// chosen there goes into KMSLe on OK as its expression, and the grid recalculates from it.
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include "gui/duct/StringGrid.h"
#include "gui/kit/PictureView.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace flowsizer {
namespace {

constexpr int kPdRow = 4;
constexpr int kPRow = 5;
constexpr int kRoundColumn = 2;

class FittingsDialogTest : public WindowFixture {
protected:
    double GridValue(int row) {
        return Find<StringGrid>("DuctSG").item(row, kRoundColumn)->text().toDouble();
    }

    static void Click(QDialog& dialog, const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    static void SelectKind(QDialog& dialog, const char* code) {
        auto* kinds = dialog.findChild<QTreeWidget*>("FittingKinds");
        for (QTreeWidgetItemIterator it(kinds); *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == code) {
                kinds->setCurrentItem(*it);
                return;
            }
        }
        FAIL() << "no kind " << code;
    }

    // Types into a parameter's field as the user does, so the dialog sees the edit.
    static void SetParameter(QDialog& dialog, const char* name, const char* text) {
        auto* edit = dialog.findChild<QLineEdit*>(QString("Fitting_") + name);
        ASSERT_NE(edit, nullptr) << name;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    static void Add(QDialog& dialog, int count) {
        dialog.findChild<QSpinBox*>("FittingCount")->setValue(count);
        Click(dialog, "FittingAddBtn");
    }
};

// A 250 mm duct at 1000 m³/h with ΣKMS 1: the list starts with that 1 as «Прочее»; two
// 90° elbows of R/D 1 (ζ 0.21 each) and a grille of ζ 1.8 replace it.
TEST_F(FittingsDialogTest, OkWritesTheListIntoKmsLeAndTheGridRecalculates) {
    Start();
    Replace("LLe", "10");
    Replace("KMSLe", "1");
    Replace("DEdit", "250");
    Replace("Qedit", "1000");
    const double pd = GridValue(kPdRow);
    const double before = GridValue(kPRow);
    ASSERT_GT(pd, 0);

    int rowsAtOpening = -1;
    Modals().SetInspector([&](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (dialog == nullptr || dialog->objectName() != "FittingsDialog" || !dialog->isVisible()) {
            return;
        }
        auto* rows = dialog->findChild<QTableWidget*>("FittingRows");
        rowsAtOpening = rows->rowCount();
        rows->selectRow(0);
        Click(*dialog, "FittingRemoveBtn");
        SelectKind(*dialog, "elbow.round");
        SetParameter(*dialog, "angle", "90");
        SetParameter(*dialog, "rd", "1");
        Add(*dialog, 2);
        SelectKind(*dialog, "grille");
        SetParameter(*dialog, "zeta", "1.8");
        Add(*dialog, 1);
        dialog->accept();
    });
    auto& field = Find<QLineEdit>("KMSLe");
    auto* opener = field.findChild<QAction*>("KMSBtn");
    ASSERT_NE(opener, nullptr);
    opener->trigger();

    EXPECT_EQ(rowsAtOpening, 1);
    EXPECT_EQ(field.text(), "2*0.21+1.8");
    // P = R·L + Pd·ΣKMS: only the local losses change, by Pd·(2.22 − 1).
    EXPECT_NEAR(GridValue(kPRow) - before, pd * 1.22, 0.01);
    EXPECT_TRUE(Modals().Seen().empty());
}

// Cancel leaves the field and the grid as they were.
TEST_F(FittingsDialogTest, CancelChangesNothing) {
    Start();
    Replace("KMSLe", "1");
    Replace("Qedit", "1000");
    Replace("DEdit", "250");
    const QString grid = Find<StringGrid>("DuctSG").item(kPRow, kRoundColumn)->text();
    Find<QLineEdit>("KMSLe").findChild<QAction*>("KMSBtn")->trigger();
    EXPECT_EQ(Modals().Seen(), std::vector<std::string>{"window: FittingsDialog"});
    EXPECT_EQ(Find<QLineEdit>("KMSLe").text(), "1");
    EXPECT_EQ(Find<StringGrid>("DuctSG").item(kPRow, kRoundColumn)->text(), grid);
}

// The schematic under the kinds is drawn anew for each kind chosen, not left as it was.
TEST_F(FittingsDialogTest, TheSchematicFollowsTheSelectedKind) {
    Start();
    std::vector<QImage> shown;
    Modals().SetInspector([&](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (dialog == nullptr || dialog->objectName() != "FittingsDialog" || !dialog->isVisible()) {
            return;
        }
        auto* picture = dialog->findChild<PictureView*>("FittingPicture");
        for (const char* code : {"elbow.round", "diffuser", "elbow.round"}) {
            SelectKind(*dialog, code);
            shown.push_back(picture->grab().toImage());
        }
        dialog->reject();
    });
    Find<QLineEdit>("KMSLe").findChild<QAction*>("KMSBtn")->trigger();

    ASSERT_EQ(shown.size(), 3U);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
}

// Insert adds the chosen kind and Delete removes the list's row, so the list is made
// without the mouse whatever the keyboard's layout.
TEST_F(FittingsDialogTest, InsertAddsAndDeleteRemoves) {
    Start();
    int afterInsert = -1;
    int afterDelete = -1;
    Modals().SetInspector([&](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (dialog == nullptr || dialog->objectName() != "FittingsDialog" || !dialog->isVisible()) {
            return;
        }
        auto* rows = dialog->findChild<QTableWidget*>("FittingRows");
        SelectKind(*dialog, "grille");
        SetParameter(*dialog, "zeta", "1.8");
        QTest::keyClick(dialog->findChild<QTreeWidget*>("FittingKinds"), Qt::Key_Insert);
        afterInsert = rows->rowCount();
        rows->setFocus();
        rows->selectRow(0);
        QTest::keyClick(rows, Qt::Key_Delete);
        afterDelete = rows->rowCount();
        dialog->reject();
    });
    Find<QLineEdit>("KMSLe").findChild<QAction*>("KMSBtn")->trigger();

    EXPECT_EQ(afterInsert, 1);
    EXPECT_EQ(afterDelete, 0);
}

} // namespace
} // namespace flowsizer
