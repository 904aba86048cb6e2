// The bytes the program holds on the heap right now, counted by the replaced global
// operators new and delete of LiveBytes.cpp: a benchmark reads it before and after an
// operation to see what that operation keeps.
#pragma once

#include <cstddef>

namespace flowsizer {

std::size_t LiveHeapBytes();

} // namespace flowsizer
