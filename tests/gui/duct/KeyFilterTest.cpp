// Typed keys in the window's fields: what the key filter lets in, replaces or refuses,
// the "=" key, Enter as the default button, and the fields the Tab key skips.
#include "gui/kit/Keyboard.h"
#include "gui/kit/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace flowsizer {
namespace {

QString FieldText(const QWidget& field) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&field)) {
        return combo->currentText();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&field)) {
        return box->isChecked() ? "checked" : "cleared";
    }
    return qobject_cast<const QLineEdit*>(&field)->text();
}

struct TypingCase {
    const char* description;
    const char* field;
    const char* keys; // typed into the emptied field
    const char* expected;
    const char* systemSeparator = ".";
};

void PrintTo(const TypingCase& value, std::ostream* out) {
    *out << value.description;
}

const TypingCase kTyping[] = {
    {"EqualsReplacesTheExpression", "LLe", "2*3=", "6"},
    {"EqualsInAFlowField", "Qedit", "1/3=", "0.3333333"},
    {"EqualsRefusedInAPlainNumberField", "tEdit", "2*3=", "2*3"},
    {"LetterRefused", "LLe", "7a", "7"},
    {"CapitalXRefused", "DuctCb", "3X", "3"},
    {"CyrillicRefused", "Qedit", "1ж2", "12"},
    {"StarStaysInAnExpressionField", "LLe", "3*4", "3*4"},
    {"StarBecomesXInTheSizeBox", "DuctCb", "300*200", "300x200"},
    {"CyrillicHaBecomesXInTheSizeBox", "DuctCb", "500\u0445300", "500x300"},
    {"CommaBecomesTheSystemSeparator", "Qedit", "1,5", "1.5"},
    {"PointBecomesTheSystemComma", "Qedit", "1.5", "1,5", ","},
    {"BackspacePasses", "KMSLe", "12\b5", "15"},
    {"ArrowKeysPass", "PdopLe", "12\u21903", "132"},
    {"HeaterFieldFiltered", "TVodiVhodLe", "9O5", "95"},
    {"MaterialOfTheRoundDuctIsNotFiltered", "MaterialDCb", "Сталь", "Сталь"},
};

class KeyTypingTest : public WindowFixture, public testing::WithParamInterface<TypingCase> {};

TEST_P(KeyTypingTest, FieldShowsWhatTheFilterLetIn) {
    const TypingCase& typing = GetParam();
    SetSystemDecimalSeparator(typing.systemSeparator);
    Start();
    ShowEveryTab();
    FocusField(typing.field);
    const auto& field = Find<QWidget>(typing.field);
    TypeKeys(QString(FieldText(field).size(), QLatin1Char('\b')));
    ASSERT_EQ(FieldText(field), "");

    TypeKeys(QString::fromUtf8(typing.keys));
    EXPECT_EQ(FieldText(field), QString::fromUtf8(typing.expected));
    EXPECT_TRUE(Modals().Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTypingTest, testing::ValuesIn(kTyping),
                         [](const auto& info) { return std::string(info.param.description); });

using FieldKeysTest = WindowFixture;

// Qt cuts a line edit's text at 32,767 characters unless told otherwise.
TEST_F(FieldKeysTest, AnExpressionOfAHundredThousandCharactersIsEvaluatedWhole) {
    Start();
    auto& edit = Find<QLineEdit>("Qedit");
    QString sum = "1";
    while (sum.size() < 100'000) {
        sum += "+1";
    }
    edit.selectAll();
    edit.insert(sum);
    ASSERT_EQ(edit.text().size(), sum.size());
    FocusField("Qedit");
    TypeKeys("=");
    EXPECT_EQ(edit.text(), "50001");
    EXPECT_TRUE(Modals().Seen().empty());
}

TEST_F(FieldKeysTest, TextBeyondTheEvaluatorsLimitIsRefusedWhole) {
    Start();
    for (const char* name : {"LLe", "DuctCb", "tEdit"}) {
        SCOPED_TRACE(name);
        QLineEdit* edit = qobject_cast<QLineEdit*>(&Find<QWidget>(name));
        if (edit == nullptr) {
            edit = Find<QComboBox>(name).lineEdit();
        }
        edit->setText("12");
        edit->setCursorPosition(2);
        edit->insert(QString(128 * 1024 - 1, QLatin1Char('3')));
        EXPECT_EQ(edit->text(), "12") << "one character too many";
        edit->insert(QString(128 * 1024 - 2, QLatin1Char('3')));
        EXPECT_EQ(edit->text().size(), 128 * 1024) << "the limit itself";
    }
}

TEST_F(FieldKeysTest, EqualsWithAnInvalidExpressionShowsTheErrorAndKeepsTheText) {
    Start();
    FocusField("LLe");
    TypeKeys("*(=");
    ASSERT_EQ(Modals().Seen().size(), 1U);
    EXPECT_EQ(Modals().Icons().front(), QMessageBox::Critical);
    EXPECT_TRUE(Modals().Seen().front().starts_with("box: Flowsizer 2.5 | "));
    EXPECT_EQ(Find<QLineEdit>("LLe").text(), "0*(");
}

TEST_F(FieldKeysTest, EnterPressesTheSizeSelectionButton) {
    Start();
    ShowEveryTab();
    QSignalSpy pressed(&Find<QPushButton>("FindSizesBtn"), &QPushButton::clicked);
    for (const char* field : {"LLe", "DuctCb", "MaterialDCb", "VOgrVodiLe", "UproschCb"}) {
        const int before = static_cast<int>(pressed.count());
        auto& widget = Find<QWidget>(field);
        widget.setFocus(Qt::OtherFocusReason);
        const QString value = FieldText(widget);
        PressKey(Qt::Key_Return, "\r");
        EXPECT_EQ(pressed.count(), before + 1) << field;
        EXPECT_EQ(FieldText(widget), value) << field;
    }
}

TEST_F(FieldKeysTest, TabSkipsTheSizeSelectionButtonAndTheResultsGrid) {
    Start();
    for (const char* field : {"chk_options", "MaterialDCb"}) {
        Find<QWidget>(field).setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Tab);
        const QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next->objectName(), "FindSizesBtn") << field;
        EXPECT_NE(next->objectName(), "DuctSG") << field;
        EXPECT_NE(next->parentWidget()->objectName(), "DuctSG") << field;
    }
}

} // namespace
} // namespace flowsizer
