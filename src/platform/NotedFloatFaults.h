// Fault flags noted by the program itself where the processor keeps none (WebAssembly):
// there the evaluator notes the faults of each of its operations, and they stay pending
// until ClearFloatFaults or RaisePendingFloatFault, as the processor's flags do.
#pragma once

#include "FloatingPoint.h"

namespace flowsizer {

#if defined(__wasm__)
inline constexpr bool kNotedFloatFaults = true;
#else
inline constexpr bool kNotedFloatFaults = false;
#endif

// Marks faults (FloatException bits) pending where they are noted; elsewhere the processor
// notes them and this does nothing.
void NoteFloatFaults(unsigned faults);

} // namespace flowsizer
