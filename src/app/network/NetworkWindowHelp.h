// The network window's short help (F1), in Russian.
#pragma once

#include <string_view>

namespace flowsizer {

// The help as rich text (HTML).
std::string_view NetworkWindowHelp();

} // namespace flowsizer
