// The faults of one operation, told from its operands and its result.
#include "OperationFaults.h"

#include "MathLibrary.h"

#include <cmath>

namespace flowsizer {

// Infers floating-point faults from values alone and passes them to NoteFloatFaults. Both routines
// blame an operation only for a NaN or infinity that its operands did not already bring in, so one
// fault is not noted again as its result travels on.
void NoteFaultsOf(double result, std::initializer_list<double> operands) {
    if (std::isnan(result)) {
        for (const double operand : operands) {
            if (std::isnan(operand)) {
                return;
            }
        }
        NoteFloatFaults(feInvalid);
        return;
    }
    if (!std::isinf(result)) {
        return;
    }
    bool pole = false;
    for (const double operand : operands) {
        if (!std::isfinite(operand)) {
            return;
        }
        // A zero operand separates 1/0, a division by zero, from 1e308 * 10, an overflow.
        pole = pole || operand == 0;
    }
    NoteFloatFaults(pole ? feZeroDivide : feOverflow);
}

void NoteCallFaults(const LibraryFunction& function, const LibraryCall& call, double result) {
    if (function.GuardsDomain && call.Guarded && std::isnan(result)) {
        return;
    }
    bool operandNaN = false;
    bool operandInfinite = false;
    bool operandZero = false;
    const auto look = [&](double operand) {
        operandNaN = operandNaN || std::isnan(operand);
        operandInfinite = operandInfinite || std::isinf(operand);
        operandZero = operandZero || operand == 0;
    };
    // Only values the function requires are examined; an unused one must not influence the
    // verdict.
    if (function.RequireValue1) {
        look(call.LValue);
    }
    if (function.RequireValue2) {
        look(call.RValue);
    }
    for (const TParameter& parameter : call.Parameters) {
        look(parameter.Value);
    }
    // An infinite operand cancels this exemption, so the NaN goes on to the test below.
    if (std::isnan(result) && function.AnswersNaN && !operandInfinite) {
        return;
    }
    if (std::isnan(result) && !operandNaN) {
        NoteFloatFaults(feInvalid);
    } else if (std::isinf(result) && !operandNaN && !operandInfinite) {
        NoteFloatFaults(operandZero || function.PolesOnly ? feZeroDivide : feOverflow);
    }
}

} // namespace flowsizer
