// The evaluator's arithmetic with its faults noted where the processor keeps no flags
// (kNotedFloatFaults): each operation's fault is told from its operands and its result,
// so that the display rounding raises the same error as the processor's flags make it do.
#pragma once

#include "platform/NotedFloatFaults.h"

#include <initializer_list>

namespace flowsizer {

struct LibraryCall;
struct LibraryFunction;

// A NaN out of operands that hold none is an invalid operation; an infinity out of finite
// operands is a division by zero when one of them is zero (a pole: 1/0, ln 0, 0^-1) and an
// overflow otherwise.
void NoteFaultsOf(double result, std::initializer_list<double> operands);
// A library function's operands are the values it requires and its parameters. A NaN that
// a function guarding its domain returns in a guarded call (etZeroDivide) is the guard's
// answer, not a fault, and so is the NaN that a function answering NaN returns for finite
// operands; an infinity of a function with poles only is a division by zero.
void NoteCallFaults(const LibraryFunction& function, const LibraryCall& call, double result);

inline double Sum(double left, double right) {
    const double result = left + right;
    if constexpr (kNotedFloatFaults) {
        NoteFaultsOf(result, {left, right});
    }
    return result;
}

inline double Difference(double left, double right) {
    const double result = left - right;
    if constexpr (kNotedFloatFaults) {
        NoteFaultsOf(result, {left, right});
    }
    return result;
}

inline double Product(double left, double right) {
    const double result = left * right;
    if constexpr (kNotedFloatFaults) {
        NoteFaultsOf(result, {left, right});
    }
    return result;
}

inline double Quotient(double left, double right) {
    const double result = left / right;
    if constexpr (kNotedFloatFaults) {
        NoteFaultsOf(result, {left, right});
    }
    return result;
}

inline double Called(const LibraryFunction& function, const LibraryCall& call, double result) {
    if constexpr (kNotedFloatFaults) {
        NoteCallFaults(function, call, result);
    }
    return result;
}

} // namespace flowsizer
