// The kinds of each family of local resistances, in the order the picker lists them.
#pragma once

#include "fittings/FittingKind.h"

#include <span>

namespace flowsizer::fittings {

std::span<const FittingKind> ElbowKinds();
std::span<const FittingKind> OpeningKinds();
std::span<const FittingKind> TransitionKinds();
std::span<const FittingKind> TeeKinds();
std::span<const FittingKind> DiaphragmKinds();
std::span<const FittingKind> GrilleKinds();

} // namespace flowsizer::fittings
