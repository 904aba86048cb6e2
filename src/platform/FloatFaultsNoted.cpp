// Fault flags kept in software, for WebAssembly, which has none: the evaluator notes the
// faults of its operations and they stay pending until cleared or raised, as the processor's
// flags do. There is no exception mask either: every fault is masked.
#include "NotedFloatFaults.h"

#include "Errors.h"

namespace flowsizer {
namespace {

// The program runs on one thread, as the processor's flags belong to one.
unsigned gPendingFaults = 0;

} // namespace

unsigned FloatExceptionMask() {
    return kAllFloatExceptions;
}

void SetFloatExceptionMask(unsigned) {}

void NoteFloatFaults(unsigned faults) {
    gPendingFaults |= faults;
}

void ClearFloatFaults() {
    gPendingFaults = 0;
}

void RaisePendingFloatFault() {
    const unsigned pending = gPendingFaults & (feInvalid | feZeroDivide | feOverflow);
    if (pending == 0) {
        return;
    }
    ClearFloatFaults();
    if ((pending & feInvalid) != 0) {
        throw EInvalidOp();
    }
    if ((pending & feZeroDivide) != 0) {
        throw EZeroDivide();
    }
    throw EOverflow();
}

} // namespace flowsizer
