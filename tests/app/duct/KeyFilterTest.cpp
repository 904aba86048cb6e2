// The key filter of the numeric fields and the "=" key, through the headless window.
#include "FormFixture.h"

namespace flowsizer {
namespace {

class KeyFilterTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        Start();
    }
    // The text that typing `keys` at the end of `field` leaves.
    std::string TypeInto(const std::string& field, const std::string& start,
                         const std::string& keys) {
        Controls().SetText(field, start);
        Form().Type(field, keys);
        return Text(field);
    }
};

TEST_F(KeyFilterTest, KeepsOnlyNumbersAndOperators) {
    struct Case {
        const char* field;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {"LLe", "12+3-4/5^(6)", "12+3-4/5^(6)"},
        {"LLe", "1*2", "1*2"},
        {"DuctCb", "200*300", "200x300"},
        {"DuctCb", "200x300", "200x300"},
        {"LLe", "2X3", "23"},
        {"tEdit", "a b=c", ""},
        {"MaterialCb", "Ж1", "1"},
        {"VVodiLe", "x!", "x"},
        {"RashPritVozdEdit", "1e5", "15"},
        {"ShagLe", "5\t0", "50"},
        // Cyrillic х and Х, where a Russian keyboard has the x, are the size separator.
        {"DuctCb", "500\u0445300", "500x300"},
        {"DuctCb", "500\u0425300", "500x300"},
        {"DEdit", "\u0445", "x"},
        {"LLe", "2\u04453", "23"},
        {"OutTempLe", "\u0425", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeInto(c.field, "", c.keys), c.text) << c.field << " " << c.keys;
    }
}

TEST_F(KeyFilterTest, BackspaceDeletesTheLastCharacter) {
    EXPECT_EQ(TypeInto("Qedit", "12", "\b"), "1");
}

TEST_F(KeyFilterTest, DecimalKeysBecomeTheSystemLocaleSeparator) {
    struct Case {
        const char* systemSeparator;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {".", "1,5", "1.5"}, {".", "1.5", "1.5"}, {",", "1.5", "1,5"},
        {",", "1,5", "1,5"}, {"", "1.5", "1,5"},  {"٫", "1.5", "1,5"},
    };
    for (const Case& c : cases) {
        SetSystemDecimalSeparator(c.systemSeparator);
        EXPECT_EQ(TypeInto("Qedit", "", c.keys), c.text) << c.systemSeparator;
    }
}

TEST_F(KeyFilterTest, EqualsReplacesAnExpressionByItsValue) {
    struct Case {
        const char* field;
        const char* start;
        char userSeparator;
        const char* text;
    };
    const Case cases[] = {
        {"LLe", "2*3+1", '.', "7"},          {"Qedit", "1/3", '.', "0.3333333"},
        {"Qedit", "1/3", ',', "0,3333333"},  {"Qedit", "123456789", ',', "1,234568E08"},
        {"Qedit", "1/100000", '.', "1E-05"}, {"KMSLe", "2^10", '.', "1024"},
        {"PdopLe", "-(1+2)*3", '.', "-9"},   {"LEdit", "5", '.', "5"},
        {"tEdit", "2*3", '.', "2*3"},        {"DuctCb", "200", '.', "200"},
    };
    for (const Case& c : cases) {
        SetUserDecimalSeparator(c.userSeparator);
        EXPECT_EQ(TypeInto(c.field, c.start, "="), c.text) << c.field << " " << c.start;
    }
    EXPECT_TRUE(Controls().Notices().empty());
}

TEST_F(KeyFilterTest, EqualsOnABadExpressionShowsTheEvaluatorsError) {
    EXPECT_EQ(TypeInto("LLe", "2*", "="), "2*");
    ASSERT_EQ(Controls().Notices().size(), 1u);
    EXPECT_TRUE(Controls().Notices()[0].starts_with("box: Flowsizer 2.5 | "))
        << Controls().Notices()[0];
}

} // namespace
} // namespace flowsizer
