// The decoder of script items, on bytes written out by hand.
#include "parser/ScriptItems.h"
#include "ScriptDecoder.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flowsizer {
namespace {

using testing_support::Hex;

// Each item stands after four bytes of something else and before FF FF FF FF, so that
// neither its offset nor its end can come from the buffer's edges.
TEST(ScriptItems, EveryKindOfItemIsReadWithItsFields) {
    // Sixteen bytes, a header alone: the cached value 1.5 (00 00 00 00 00 00 F8 3F), Size 16 (10
    // 00 00 00) and NestedCount 0.
    const std::string kEmptyScript = "00 00 00 00 00 00 F8 3F 10 00 00 00 00 00 00 00";
    const std::string kUnfinishedScript = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    const struct {
        const char* what;
        std::string item;
        TItemCode code;
        // Counted from the start of the buffer, so the four leading bytes are included: the number
        // ends at 4 + 4 (code) + 8 = 16, the text 'abc' at 4 + 4 + 4 (count) + 3 = 15.
        std::size_t end;
        double number = 0;
        std::int32_t function = 0;
        std::string text = "";
        std::size_t nestedSize = 0;
    } cases[] = {
        {"number 2.5", "00 00 00 00 00 00 00 00 00 00 04 40", icNumber, 16, 2.5},
        {"function 7", "01 00 00 00 07 00 00 00", icFunction, 12, 0, 7},
        {"text 'abc'", "02 00 00 00 03 00 00 00 61 62 63", icText, 15, 0, 0, "abc"},
        {"empty text", "02 00 00 00 00 00 00 00", icText, 12},
        {"bracket", "03 00 00 00 " + kEmptyScript, icExpression, 24, 0, 0, "", 16},
        {"parameter list", "04 00 00 00 " + kEmptyScript, icParameters, 24, 0, 0, "", 16},
        // An unfinished script (Size 0) ends its item right after the code.
        {"unfinished bracket", "03 00 00 00 " + kUnfinishedScript, icExpression, 8},
    };
    for (const auto& c : cases) {
        TByteDynArray bytes = Hex("AA AA AA AA " + c.item + " FF FF FF FF");
        const ItemView item = ReadItem(bytes, 4);
        EXPECT_EQ(item.Code, c.code) << c.what;
        EXPECT_EQ(item.Offset, 4u) << c.what;
        EXPECT_EQ(item.End, c.end) << c.what;
        // Fields that do not belong to the item's kind are compared too; a row that omits them
        // expects 0 or an empty text, so nothing may spill from one kind into another.
        EXPECT_EQ(item.Number, c.number) << c.what;
        EXPECT_EQ(item.Function, c.function) << c.what;
        EXPECT_EQ(item.Text, c.text) << c.what;
        EXPECT_EQ(item.Nested.Size, c.nestedSize) << c.what;
        if (c.code == icExpression || c.code == icParameters) {
            // The nested script starts right behind the item's four-byte code: 4 + 4 = 8. Its view
            // must point into the same buffer, not into a copy, because storing a bracket's value
            // writes through it.
            EXPECT_EQ(item.NestedOffset(), 8u) << c.what;
            EXPECT_EQ(item.Nested.Bytes.data(), bytes.data() + 8) << c.what;
        }
    }
}

TEST(ScriptItems, TheBracketsValueIsReadFromItsOwnHeader) {
    TByteDynArray bytes = Hex("03 00 00 00 00 00 00 00 00 00 F8 3F 10 00 00 00 00 00 00 00");
    const ItemView item = ReadItem(bytes, 0);
    EXPECT_EQ(CachedValue(item.Nested), 1.5);
    StoreCachedValue(item.Nested, -2);
    // Only the eight bytes after the code differ, now holding -2 (00 00 00 00 00 00 00 C0); the
    // code, Size and NestedCount stay as they were.
    EXPECT_EQ(bytes, Hex("03 00 00 00 00 00 00 00 00 00 00 C0 10 00 00 00 00 00 00 00"));
}

TEST(ScriptItems, ItemsThatDoNotFitOrAreUnknownAreInvalid) {
    // Most rows stop one byte short of what the item needs or give a count the buffer cannot hold.
    // In "nested size inside its table" all bytes are present, but Size 16 leaves no room for the
    // one table entry, which needs 16 + 4 = 20.
    const struct {
        const char* what;
        std::string item;
    } cases[] = {
        {"code 5", "05 00 00 00 00 00 00 00 00 00 00 00"},
        {"code -1", "FF FF FF FF 00 00 00 00 00 00 00 00"},
        {"code cut", "00 00 00"},
        {"number cut", "00 00 00 00 00 00 00 00 00 00 04"},
        {"function cut", "01 00 00 00 07 00 00"},
        {"negative text count", "02 00 00 00 FF FF FF FF 61"},
        {"text past the end", "02 00 00 00 04 00 00 00 61 62 63"},
        {"nested header cut", "03 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00 00 00 00"},
        {"nested size past the end", "03 00 00 00 00 00 00 00 00 00 00 00 20 00 00 00 00 00 00 00"},
        {"nested size inside its table",
         "04 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00 01 00 00 00 00 00 00 00"},
        {"negative nested size", "04 00 00 00 00 00 00 00 00 00 00 00 F0 FF FF FF 00 00 00 00"},
    };
    for (const auto& c : cases) {
        TByteDynArray bytes = Hex(c.item);
        try {
            ReadItem(bytes, 0);
            // Reached only when ReadItem returns. The failure is recorded without leaving the
            // loop, so the remaining rows are still tried.
            ADD_FAILURE() << c.what << " was read";
        } catch (const EParseError& e) {
            EXPECT_STREQ(e.what(), "Invalid script") << c.what;
        }
    }
}

// One call of the walk's callback, reduced to plain numbers so that whole walks can be compared
// with a single EXPECT_EQ. The order of the fields matters, since the tests and Visits fill them
// by position.
struct Visit {
    std::size_t term;
    bool negative;
    std::int32_t typeIndex;
    std::size_t item;
    std::int32_t code;
    std::size_t end;
    bool operator==(const Visit&) const = default;
};

std::vector<Visit> Visits(TByteDynArray& bytes) {
    std::vector<Visit> visits;
    ForEachItem(ViewScript(bytes), [&](const TermView& term, const ItemView& item) {
        visits.push_back(
            {term.Offset, term.Negative, term.TypeIndex, item.Offset, item.Code, item.End});
    });
    return visits;
}

TEST(ScriptItems, TheWalkVisitsEveryItemOfEveryTermInOrder) {
    // 2 - f3 'ab': a term of one number, then a negative term of a function and a text.
    TByteDynArray bytes = Hex("00 00 00 00 00 00 00 00 46 00 00 00 00 00 00 00 "
                              "18 00 00 00 00 00 00 00 01 00 00 00 "
                              "00 00 00 00 00 00 00 00 00 00 00 40 "
                              "1E 00 00 00 FF FF FF FF 05 00 00 00 "
                              "01 00 00 00 03 00 00 00 "
                              "02 00 00 00 02 00 00 00 61 62");
    // The first term starts behind the 16-byte header, and its item 12 bytes later at 28, ending
    // at 28 + 12 = 40. The second term starts there; its function takes 52 to 60 and its text 60
    // to 70, which is the script's Size (46 hexadecimal).
    const std::vector<Visit> expected = {
        {16, false, 1, 28, icNumber, 40},
        {40, true, 5, 52, icFunction, 60},
        {40, true, 5, 60, icText, 70},
    };
    EXPECT_EQ(Visits(bytes), expected);
}

// A broken script is read as the executor reads it: a term without items yields none, and a
// term whose last item reaches past its Size ends with that item, where the next term starts.
TEST(ScriptItems, TheWalkFollowsTheItemsAcrossTermsThatDoNotAddUp) {
    TByteDynArray bytes = Hex("00 00 00 00 00 00 00 00 48 00 00 00 00 00 00 00 "
                              "0C 00 00 00 00 00 00 00 02 00 00 00 "
                              "10 00 00 00 00 00 00 00 03 00 00 00 "
                              "00 00 00 00 00 00 00 00 00 00 F0 3F "
                              "14 00 00 00 00 00 00 00 04 00 00 00 "
                              "01 00 00 00 09 00 00 00");
    // The term at 16 has Size 12, a header and nothing else, so TypeIndex 2 never appears. The
    // term at 28 claims 16 bytes and would end at 44, but its number runs from 40 to 52, so the
    // next term is read at 52.
    const std::vector<Visit> expected = {
        {28, false, 3, 40, icNumber, 52},
        {52, false, 4, 64, icFunction, 72},
    };
    EXPECT_EQ(Visits(bytes), expected);
}

} // namespace
} // namespace flowsizer
