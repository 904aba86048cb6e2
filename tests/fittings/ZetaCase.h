// A row of a ζ table: a kind, its parameters and the value from an independent source.
#pragma once

#include "fittings/FittingCatalogue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace flowsizer::fittings {

struct ZetaCase {
    std::string code;
    ParameterValues values;
    double expected;
};

inline std::ostream& operator<<(std::ostream& out, const ZetaCase& row) {
    out << row.code;
    for (const auto& [name, value] : row.values) {
        out << ' ' << name << '=' << value;
    }
    return out;
}

// Published values carry two or three decimals; the hand calculations were done in doubles.
inline void ExpectZeta(const ZetaCase& row) {
    EXPECT_NEAR(Zeta(KindByCode(row.code), row.values), row.expected, 1e-12) << row;
}

} // namespace flowsizer::fittings
