// The network window's widgets reach its logic: a typed cell recalculates, undo restores,
// closing a changed project asks first.
#include "gui/NetworkWindow.h"

#include "ModalWatcher.h"

#include "support/SeparatorGuard.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTest>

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

    QAction& Action(const QString& text) {
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->text() == text) {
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

    SeparatorGuard point_{'.'};
    TempFolder folder_;
    QPointer<NetworkWindow> window_;
};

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
