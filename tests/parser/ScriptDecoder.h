// Compiled scripts as trees that tests can compare, read with the evaluator's decoder of
// items, with the invariants of the layout checked on the way.
#pragma once

#include "parser/ParseTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace flowsizer::testing_support {

struct DecodedScript;

struct DecodedItem {
    std::int32_t code = -1;
    double number = 0;                 // icNumber
    std::int32_t function = -1;        // icFunction
    std::string text;                  // icText
    std::vector<DecodedScript> nested; // icExpression, icParameters: exactly one
};

struct DecodedTerm {
    bool negative = false;
    std::int32_t typeIndex = -1;
    std::vector<DecodedItem> items;
};

struct DecodedScript {
    double cachedValue = 0;
    std::vector<DecodedTerm> terms;
};

// Decodes Script; records a test failure for every broken invariant (sizes that do not add
// up, a term without items, a NestedOffsets table that does not list exactly the expression
// items in order). A script that the decoder cannot read raises "Invalid script".
DecodedScript Decode(const TByteDynArray& Script);

// Bytes from hexadecimal pairs separated by blanks.
TByteDynArray Hex(const std::string& text);

} // namespace flowsizer::testing_support
