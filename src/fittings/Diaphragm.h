// The sharp-edged orifice plate in a duct.
#pragma once

namespace flowsizer::fittings {

// ζ on the duct velocity of an orifice whose opening is f = F0/F of the duct, 0 < f <= 1.
double DiaphragmZeta(double openingRatio);

} // namespace flowsizer::fittings
