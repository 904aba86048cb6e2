// The kinds of local resistance with their captions and parameters, as JSON, for the page's
// picker lists; the picker itself runs in the window's logic.
#pragma once

#include <string>

namespace flowsizer {

std::string FittingKindsJson();

} // namespace flowsizer
