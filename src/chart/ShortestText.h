// Numbers as the shortest text that reads back to the same double, with "." as the
// decimal separator whatever the locale.
#pragma once

#include <string>

namespace flowsizer {

std::string ShortestText(double value);

// A length given in metres, written in millimetres: the shortest text of the metres with
// the decimal point moved three places, so 0.28 reads "280" and not the product's
// "280.00000000000006"; the text with "e-3" appended reads back to the same metres.
std::string MillimetresText(double metres);

} // namespace flowsizer
