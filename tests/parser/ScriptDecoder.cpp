// A script turned into a tree for the tests, with the layout's invariants checked.
#include "ScriptDecoder.h"

#include "parser/ScriptItems.h"

#include <gtest/gtest.h>

#include <sstream>

namespace flowsizer::testing_support {
namespace {

// Reads the script through the evaluator's own decoder of items and checks what the layout
// promises beyond what the decoder itself checks.
DecodedScript DecodeView(const ScriptView& view) {
    DecodedScript script;
    script.cachedValue = CachedValue(view);
    std::vector<std::size_t> table;
    for (std::size_t i = 0; i < view.NestedCount; ++i) {
        table.push_back(static_cast<std::size_t>(ReadInt32(view.Bytes, kScriptHeaderSize + 4 * i)));
    }
    std::vector<std::size_t> expressions;
    std::size_t end = view.TermsStart();
    ForEachItem(view, [&](const TermView& term, const ItemView& item) {
        if (term.First(item.Offset)) {
            // A term without items would leave a gap before this one.
            EXPECT_EQ(term.Offset, end)
                << "a term without items before the term at " << term.Offset;
            script.terms.push_back({term.Negative, term.TypeIndex, {}});
        }
        DecodedItem decoded{item.Code, item.Number, item.Function, std::string(item.Text), {}};
        if (item.Code == icExpression) {
            expressions.push_back(item.NestedOffset());
        }
        if (item.Code == icExpression || item.Code == icParameters) {
            decoded.nested.push_back(DecodeView(item.Nested));
        }
        script.terms.back().items.push_back(std::move(decoded));
        if (term.Finished(item.End)) {
            EXPECT_EQ(item.End, term.Offset + static_cast<std::size_t>(term.Size))
                << "term at " << term.Offset;
        }
        end = item.End;
    });
    EXPECT_EQ(end, view.Size) << "the terms do not fill the script";
    EXPECT_EQ(table, expressions) << "NestedOffsets";
    return script;
}

} // namespace

DecodedScript Decode(const TByteDynArray& Script) {
    TByteDynArray bytes = Script;
    return DecodeView(ViewScript(bytes));
}

TByteDynArray Hex(const std::string& text) {
    TByteDynArray bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return bytes;
}

} // namespace flowsizer::testing_support
