// The network window's widgets reach its logic: a typed cell recalculates, undo restores,
// closing a changed project asks first.
#include "gui/network/NetworkWindow.h"
#include "gui/network/SchematicView.h"

#include "gui/kit/ModalWatcher.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace flowsizer {
namespace {

class NetworkWindowWiring : public ::testing::Test {
protected:
    NetworkWindowWiring() {
        window_ = new NetworkWindow(FLOWSIZER_DATA_DIR, folder_.Path() / "settings.ini");
        window_->show();
    }
    ~NetworkWindowWiring() override { delete window_.data(); }

    // Undo and Redo name what they would do after a colon: «&Отменить: ввод в ячейку».
    QAction& Action(const QString& text) {
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->text() == text || action->text().startsWith(text + ":")) {
                return *action;
            }
        }
        throw std::logic_error("no action " + text.toStdString());
    }

    // A cell's new text as the view's editor commits it.
    void Type(int row, NetworkColumn column, const QString& text) {
        QTableView& table = window_->Table();
        const QModelIndex index = table.model()->index(row, ColumnIndex(column));
        table.setCurrentIndex(index);
        ASSERT_TRUE(table.model()->setData(index, text, Qt::EditRole));
    }

    QString Shown(int row, NetworkColumn column) {
        return window_->Table().model()->index(row, ColumnIndex(column)).data().toString();
    }

    QString Label(const char* name) { return window_->findChild<QLabel*>(name)->text(); }

    // Opens the editor of a row's ΣKMS and presses its "…"; the picker is answered by
    // `answer`, given the dialog.
    void PressKmsEllipsis(int row, const std::function<void(QDialog&)>& answer) {
        QTableView& table = window_->Table();
        const QModelIndex index = table.model()->index(row, ColumnIndex(NetworkColumn::Kms));
        table.setCurrentIndex(index);
        if (table.indexWidget(index) == nullptr) {
            table.edit(index);
        }
        auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(index));
        ASSERT_NE(editor, nullptr);
        auto* ellipsis = editor->findChild<QAction*>("KmsPickerBtn");
        ASSERT_NE(ellipsis, nullptr);
        bool answered = false;
        ModalWatcher watcher;
        watcher.SetInspector([&](QWidget& modal) {
            if (auto* dialog = qobject_cast<QDialog*>(&modal);
                dialog != nullptr && dialog->objectName() == "FittingsDialog") {
                answer(*dialog);
                answered = true;
            }
        });
        ellipsis->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
        QTest::qWait(20);
    }

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    QPointer<NetworkWindow> window_;
};

// The offscreen screen is 800 × 600: smaller than the default window and than a place kept
// from a larger screen.
TEST_F(NetworkWindowWiring, TheWindowOpensWithinItsScreen) {
    const QRect available = window_->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(QRect(window_->pos(), window_->size())))
        << window_->width() << "x" << window_->height();

    folder_.Write("kept.ini", "[NetworkWindow]\nGeometry=3000,2000,2500,1400\n");
    NetworkWindow kept(FLOWSIZER_DATA_DIR, folder_.Path() / "kept.ini");
    EXPECT_TRUE(available.contains(QRect(kept.pos(), kept.size())))
        << kept.x() << "," << kept.y() << " " << kept.width() << "x" << kept.height();
}

// The schematic beside the table redraws after each edit; a row chosen in the table is its
// section chosen in the drawing, and a click on a section's line chooses its row.
TEST_F(NetworkWindowWiring, TheSchematicFollowsTheTableAndChoosesItsRows) {
    auto* view = window_->findChild<SchematicView*>("SchematicView");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    Action("&Добавить строку").trigger();
    Type(0, NetworkColumn::Length, "10");
    Type(0, NetworkColumn::Size, "400");
    for (const int row : {1, 2}) {
        Action("&Добавить строку").trigger();
        Type(row, NetworkColumn::Next, "1");
        Type(row, NetworkColumn::Flow, row == 1 ? "1000" : "600");
        Type(row, NetworkColumn::Length, "5");
        Type(row, NetworkColumn::Size, "250");
    }
    ASSERT_EQ(view->Shown().sections.size(), 3U);

    window_->Table().setCurrentIndex(window_->Table().model()->index(2, 0));
    EXPECT_EQ(view->Selected(), 3);

    const SchematicSection* second = nullptr;
    for (const SchematicSection& section : view->Shown().sections) {
        second = section.id == 2 ? &section : second;
    }
    ASSERT_NE(second, nullptr);
    QWidget* canvas = view->widget();
    const QPoint onLine(static_cast<int>((second->from.x + second->to.x) / 2),
                        static_cast<int>(second->from.y));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, onLine);
    EXPECT_EQ(window_->Table().currentIndex().row(), 1);
    EXPECT_EQ(view->Selected(), 2);

    Type(1, NetworkColumn::Id, "7");
    Type(2, NetworkColumn::Next, "7");
    EXPECT_EQ(view->Shown().sections.size(), 3U);
    EXPECT_TRUE(std::any_of(view->Shown().sections.begin(), view->Shown().sections.end(),
                            [](const SchematicSection& section) { return section.id == 7; }));
}

TEST_F(NetworkWindowWiring, ATypedCellRecalculatesAndUndoRestoresIt) {
    EXPECT_EQ(window_->windowTitle(), "Расчёт по участкам — Новый проект");
    Action("&Добавить строку").trigger();
    Type(0, NetworkColumn::Length, "10");
    Type(0, NetworkColumn::Size, "250");
    Type(0, NetworkColumn::Flow, "1000");
    // 1000 m³/h through 250 mm: 0.2778 m³/s over 0.04909 m².
    EXPECT_EQ(Shown(0, NetworkColumn::V), "5.66");
    EXPECT_TRUE(Label("SummaryLabel").startsWith("Основное направление: 1; потери "));
    EXPECT_EQ(window_->windowTitle(), "Расчёт по участкам — Новый проект*");
    const QModelIndex v = window_->Table().model()->index(0, ColumnIndex(NetworkColumn::V));
    EXPECT_TRUE(v.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(v.flags() & Qt::ItemIsEditable);
    EXPECT_EQ(v.data(Qt::BackgroundRole).value<QBrush>().color(),
              window_->palette().color(QPalette::Button));

    Type(0, NetworkColumn::Flow, "10*");
    EXPECT_EQ(Shown(0, NetworkColumn::V), "");
    EXPECT_TRUE(Label("StatusLabel").startsWith("Участок 1: поле «расход» = «10*»"));
    Action("&Отменить").trigger();
    EXPECT_EQ(Shown(0, NetworkColumn::Flow), "1000");
    EXPECT_EQ(Shown(0, NetworkColumn::V), "5.66");
    EXPECT_EQ(Label("StatusLabel"), "");
    EXPECT_TRUE(Action("&Повторить").isEnabled());
}

// A size «авто» shows the chosen one in grey italics; copied rows go to the clipboard as
// shown (for spreadsheets) and as typed, which the window's own paste prefers.
TEST_F(NetworkWindowWiring, CalculatedCellsLookApartAndCopiedRowsPasteBackAsTyped) {
    Action("&Добавить строку").trigger();
    Type(0, NetworkColumn::Length, "10");
    Type(0, NetworkColumn::Flow, "1000");
    // 1000 m³/h within 5 m/s: 250 mm gives 5.66 m/s, 280 mm 4.51 m/s.
    EXPECT_EQ(Shown(0, NetworkColumn::Size), "280");
    const QModelIndex size = window_->Table().model()->index(0, ColumnIndex(NetworkColumn::Size));
    EXPECT_TRUE(size.data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(size.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGray));
    EXPECT_THAT(size.data(Qt::ToolTipRole).toString().toStdString(), ::testing::HasSubstr("авто"));

    window_->Table().setCurrentIndex(window_->Table().model()->index(0, 0));
    Action("&Копировать строки").trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\n1\t\t1000\t10\tкруглый\t280\t"));
    Action("&Добавить строку").trigger();
    window_->Table().setCurrentIndex(window_->Table().model()->index(1, 0));
    Action("&Вставить").trigger();
    ASSERT_EQ(window_->Logic().RowCount(), 2);
    EXPECT_EQ(window_->Logic().EditText(1, ColumnIndex(NetworkColumn::Size)), "авто");
}

// The keys a user of any desktop program tries: Ctrl+Y redoes as well, a new row is typed
// from its number on.
TEST_F(NetworkWindowWiring, CtrlYRedoesAndANewRowStartsInItsNumber) {
    EXPECT_TRUE(Action("&Повторить").shortcuts().contains(QKeySequence("Ctrl+Y")));
    Action("&Добавить строку").trigger();
    window_->Table().setCurrentIndex(
        window_->Table().model()->index(0, ColumnIndex(NetworkColumn::Length)));
    Action("&Добавить строку").trigger();
    EXPECT_EQ(window_->Table().currentIndex().row(), 1);
    EXPECT_EQ(window_->Table().currentIndex().column(), ColumnIndex(NetworkColumn::Id));
    window_->Table().setCurrentIndex(
        window_->Table().model()->index(0, ColumnIndex(NetworkColumn::Length)));
    Action("&Вставить строку").trigger();
    EXPECT_EQ(window_->Table().currentIndex().row(), 0);
    EXPECT_EQ(window_->Table().currentIndex().column(), ColumnIndex(NetworkColumn::Id));
}

// A bare name typed in a save dialog gets its kind's extension; the CSV dialog proposes one.
TEST_F(NetworkWindowWiring, ABareNameInASaveDialogGetsItsExtension) {
    Action("&Добавить строку").trigger();
    QString proposed;
    ModalWatcher watcher;
    watcher.SetInspector([&](QWidget& modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
            proposed = dialog->selectedFiles().value(0);
            dialog->selectFile(QString::fromStdString((folder_.Path() / "table").string()));
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    Action("Экспорт в &CSV…").trigger();
    EXPECT_TRUE(proposed.endsWith("/Расчёт сети.csv")) << proposed.toStdString();
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "table.csv"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "table"));
}

// Two 90° elbows of R/D 1 (ζ 0.21 each) chosen for a 250 mm section at 1000 m³/h.
TEST_F(NetworkWindowWiring, TheKmsEllipsisOpensThePickerAndOkWritesItsList) {
    Action("&Добавить строку").trigger();
    Type(0, NetworkColumn::Length, "10");
    Type(0, NetworkColumn::Size, "250");
    Type(0, NetworkColumn::Flow, "1000");
    const QString zeroZ = Shown(0, NetworkColumn::Z);
    QString flowInTee;
    PressKmsEllipsis(0, [&flowInTee](QDialog& dialog) {
        auto* kinds = dialog.findChild<QTreeWidget*>("FittingKinds");
        for (QTreeWidgetItemIterator it(kinds); *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == "tee.supply.branch") {
                kinds->setCurrentItem(*it);
                const auto* qc = dialog.findChild<QLineEdit*>("Fitting_qc");
                flowInTee = qc->text() + "|" + qc->placeholderText();
            }
        }
        for (QTreeWidgetItemIterator it(kinds); *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == "elbow.round") {
                kinds->setCurrentItem(*it);
            }
        }
        dialog.findChild<QSpinBox*>("FittingCount")->setValue(2);
        dialog.findChild<QPushButton*>("FittingAddBtn")->click();
        dialog.accept();
    });
    // A tee's flows are the network's; this section, the root, has none downstream.
    EXPECT_EQ(flowInTee, "|по сети");
    EXPECT_EQ(Shown(0, NetworkColumn::Kms), "0.42");
    const QString tip = window_->Table()
                            .model()
                            ->index(0, ColumnIndex(NetworkColumn::Kms))
                            .data(Qt::ToolTipRole)
                            .toString();
    EXPECT_TRUE(tip.contains("Отвод круглый плавный: 2 × 0.21 = 0.42\n"
                             "    Угол поворота δ = 90°; Радиус R/D = 1"))
        << tip.toStdString();
    EXPECT_NE(Shown(0, NetworkColumn::Z), zeroZ);
    Action("&Отменить").trigger();
    EXPECT_EQ(Shown(0, NetworkColumn::Kms), "0");
    EXPECT_EQ(Shown(0, NetworkColumn::Z), zeroZ);

    // Cancel changes nothing, not even the history.
    Action("&Повторить").trigger();
    PressKmsEllipsis(0, [](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Shown(0, NetworkColumn::Kms), "0.42");
    Action("&Отменить").trigger();
    EXPECT_EQ(Shown(0, NetworkColumn::Kms), "0");
}

// Shape and material are picked from drop-downs; a size is picked or typed.
TEST_F(NetworkWindowWiring, ShapeMaterialAndSizeAreEditedWithDropDowns) {
    Action("&Добавить строку").trigger();
    QTableView& table = window_->Table();
    const auto open = [&table](NetworkColumn column) {
        const QModelIndex index = table.model()->index(0, ColumnIndex(column));
        table.setCurrentIndex(index);
        return qobject_cast<QComboBox*>(table.indexWidget(index));
    };
    struct Pick {
        NetworkColumn column;
        int items;
        QString before;
        int picked;
        QString after;
    };
    for (const Pick& pick : {Pick{NetworkColumn::Shape, 2, "круглый", 1, "прямоугольный"},
                             Pick{NetworkColumn::Material, 5, "Стальной", 2, "Кирпичный"}}) {
        QComboBox* box = open(pick.column);
        ASSERT_NE(box, nullptr) << pick.after.toStdString();
        EXPECT_FALSE(box->isEditable());
        EXPECT_EQ(box->count(), pick.items);
        EXPECT_EQ(box->currentText(), pick.before);
        box->setCurrentIndex(pick.picked);
        emit box->activated(pick.picked);
        QTest::qWait(10);
        EXPECT_EQ(Shown(0, pick.column), pick.after);
    }

    QComboBox* size = open(NetworkColumn::Size);
    ASSERT_NE(size, nullptr);
    ASSERT_TRUE(size->isEditable());
    EXPECT_EQ(size->itemText(0), "авто");
    EXPECT_EQ(size->currentText(), "авто");
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), "3");
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    QTest::qWait(10);
    // Typed whole, not completed to the first size beginning with 3.
    EXPECT_EQ(Shown(0, NetworkColumn::Size), "3");

    // Alt+Down opens a drop-down's list rather than moving the row (the window's shortcut).
    for (const NetworkColumn column : {NetworkColumn::Material, NetworkColumn::Size}) {
        QComboBox* box = open(column);
        ASSERT_NE(box, nullptr);
        QWidget* focus = box->isEditable() ? static_cast<QWidget*>(box->lineEdit()) : box;
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Down, Qt::AltModifier);
        override.ignore();
        QApplication::sendEvent(focus, &override);
        EXPECT_TRUE(override.isAccepted()) << ColumnIndex(column);
        QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); }, 1000))
            << ColumnIndex(column);
        box->hidePopup();
    }
}

// Every header explains its column in its tooltip.
TEST_F(NetworkWindowWiring, EveryHeaderHasATooltip) {
    const QAbstractItemModel& model = *window_->Table().model();
    for (int column = 0; column < model.columnCount(); ++column) {
        EXPECT_FALSE(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty())
            << model.headerData(column, Qt::Horizontal).toString().toStdString();
    }
    EXPECT_THAT(model.headerData(ColumnIndex(NetworkColumn::Next), Qt::Horizontal, Qt::ToolTipRole)
                    .toString()
                    .toStdString(),
                testing::HasSubstr("уходит воздух"));
}

// The File menu lists the projects saved last; one gone from the disk is taken off with a
// message. The note's print preview opens on the table as it stands.
TEST_F(NetworkWindowWiring, RecentFilesAndTheNotesPreviewAreInTheFileMenu) {
    Action("&Добавить строку").trigger();
    Type(0, NetworkColumn::Length, "10");
    Type(0, NetworkColumn::Size, "250");
    Type(0, NetworkColumn::Flow, "1000");
    const auto first = folder_.Path() / "first.fsnet";
    const auto second = folder_.Path() / "second & last.fsnet";
    ASSERT_TRUE(window_->Logic().SaveAs(first));
    ASSERT_TRUE(window_->Logic().SaveAs(second));
    auto* recent = window_->findChild<QMenu*>("RecentFilesMenu");
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text(),
              "&1 " + QString::fromStdString(second.string()).replace("&", "&&"));

    std::filesystem::remove(first);
    ModalWatcher watcher;
    recent->actions()[1]->trigger();
    EXPECT_EQ(watcher.Seen().size(), 1U);
    emit recent->aboutToShow();
    EXPECT_EQ(recent->actions().size(), 1);

    Action("&Печать расчётной записки…").trigger();
    EXPECT_EQ(watcher.Seen().back(), "window: NotePreview");
}

// «Создать по шаблону…»: a refused OK shows its error over the dialog, which stays; the
// three-storey block then fills the table as a new project.
// Every field of «Параметры проекта…» is a widget of its key; the draught's values are
// typed only while the check is on, and OK stores the fields.
TEST_F(NetworkWindowWiring, TheProjectSettingsDialogReachesTheProject) {
    bool answered = false;
    ModalWatcher watcher;
    watcher.SetInspector([&](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (dialog == nullptr || dialog->objectName() != "ProjectSettingsDialog" || answered) {
            return;
        }
        answered = true;
        for (const ProjectFieldInfo& info : ProjectFieldInfos()) {
            EXPECT_NE(dialog->findChild<QWidget*>(
                          "Settings_" + QString::fromUtf8(info.key.data(), info.key.size())),
                      nullptr)
                << info.key;
        }
        auto* gravity = dialog->findChild<QCheckBox*>("Settings_gravity");
        auto* tOut = dialog->findChild<QLineEdit*>("Settings_t-out");
        auto* object = dialog->findChild<QLineEdit*>("Settings_object");
        auto* ok = dialog->findChild<QPushButton*>("SettingsOkBtn");
        ASSERT_TRUE(gravity && tOut && object && ok);
        EXPECT_FALSE(tOut->isEnabled());
        gravity->click();
        EXPECT_TRUE(tOut->isEnabled());
        tOut->selectAll();
        QTest::keyClicks(tOut, "-3");
        object->insert("Дом"); // QTest types ASCII keys only
        ok->click();
    });
    Action("&Параметры проекта…").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
    QTest::qWait(20);
    const NetworkProject project = window_->Logic().Project().project;
    ASSERT_TRUE(project.gravity.has_value());
    EXPECT_EQ(project.gravity->tOut, -3);
    EXPECT_EQ(project.title.object, "Дом");
    EXPECT_EQ(window_->windowTitle(), "Расчёт по участкам — Новый проект*");
}

TEST_F(NetworkWindowWiring, TheTemplateDialogFillsTheTable) {
    std::vector<std::string> errors;
    bool stayedOpen = false;
    bool answered = false;
    ModalWatcher watcher;
    watcher.SetInspector([&](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (dialog == nullptr || dialog->objectName() != "StoreyTemplateDialog" || answered) {
            return;
        }
        answered = true;
        auto* floors = dialog->findChild<QLineEdit*>("Template_floors");
        auto* ok = dialog->findChild<QPushButton*>("TemplateOkBtn");
        ASSERT_NE(floors, nullptr);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(dialog->findChild<QComboBox*>("Template_material"), nullptr);
        for (const StoreyFieldInfo& info : StoreyFieldInfos()) {
            EXPECT_NE(dialog->findChild<QWidget*>(
                          "Template_" + QString::fromUtf8(info.key.data(), info.key.size())),
                      nullptr)
                << info.key;
        }
        EXPECT_EQ(floors->text(), "5");
        floors->selectAll();
        QTest::keyClicks(floors, "0");
        {
            // The watcher running this is busy: another one answers the error box.
            ModalWatcher boxes;
            ok->click();
            errors = boxes.Seen();
        }
        stayedOpen = dialog->isVisible();
        floors->selectAll();
        QTest::keyClicks(floors, "3");
        ok->click();
    });
    Action("Создать по &шаблону…").trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 2000));
    QTest::qWait(20);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front(), ::testing::HasSubstr("число этажей 0 вне пределов"));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(window_->Table().model()->rowCount(), 5);
    EXPECT_EQ(Shown(0, NetworkColumn::Note), "этаж 1");
    // The ground floor's channel climbs 3 floors · 3 m − the 2 m of its grille.
    EXPECT_EQ(Shown(0, NetworkColumn::Rise), "7");
    EXPECT_EQ(window_->windowTitle(), "Расчёт по участкам — Новый проект");
}

TEST_F(NetworkWindowWiring, ClosingAChangedProjectAsksFirst) {
    Action("&Добавить строку").trigger();
    ModalWatcher watcher;
    QString answer = "Отмена";
    std::vector<std::string> questions;
    watcher.SetInspector([&answer, &questions](QWidget& modal) {
        if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
            questions.push_back(box->text().toStdString());
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == answer) {
                    button->click();
                }
            }
        }
    });
    const auto closeAndWait = [this] {
        window_->close();
        QTest::qWait(20);
    };
    closeAndWait();
    ASSERT_FALSE(window_.isNull());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(questions, std::vector<std::string>{"Сохранить изменения?"});

    answer = "Нет";
    closeAndWait();
    QTest::qWait(20);
    EXPECT_TRUE(window_.isNull() || !window_->isVisible());
    // The window's placement went to its own section of the settings file.
    EXPECT_NE(folder_.Read("settings.ini").find("[NetworkWindow]"), std::string::npos);
}

} // namespace
} // namespace flowsizer
