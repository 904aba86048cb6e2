// The description of one library function: its registration and how it computes.
#pragma once

#include "MathParser.h"

#include <string_view>

namespace flowsizer {

// The arguments of one call of a library function.
struct LibraryCall {
    double LValue;
    double RValue;
    const TParameters& Parameters;
    bool Guarded; // etZeroDivide is set: arguments at a pole or outside the domain give NaN
};

struct LibraryFunction {
    std::string_view Name;
    std::int32_t TMathParser::*Index;
    bool RequireValue1;
    bool RequireValue2;
    bool Optimizable;
    std::int32_t ParameterCount;
    TRelationship Relationship;
    double (*Compute)(const LibraryCall& Call);
    // While Guarded, arguments at a pole or outside the domain give NaN without a fault.
    bool GuardsDomain;
    // Finite arguments it has no answer for give NaN without a fault (too few values for a
    // variance, a sum beyond 32 bits).
    bool AnswersNaN;
    // Every infinite result of finite arguments lies at a pole, even at ±1 (atanh, log1p,
    // a logarithm to base 1): none is an overflow.
    bool PolesOnly;
};

} // namespace flowsizer
