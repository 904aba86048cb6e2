// Assembling a script from the terms that the optimiser built.
#pragma once

#include "ParseTypes.h"

#include <cstdint>
#include <span>

namespace flowsizer {

// Whether Term (with its 12-byte header) is a single number.
bool IsConstantTerm(std::span<const std::uint8_t> Term);
// The number of a term that IsConstantTerm.
double ConstantTermValue(std::span<const std::uint8_t> Term);

// A script of Terms in order. With FoldConstants the constant terms are taken out and
// their signed sum is appended as one last term of type TypeIndex.
TByteDynArray JoinScripts(const TScripts& Terms, std::int32_t TypeIndex, bool FoldConstants);

} // namespace flowsizer
