// The names of the network window's controls, from their one list.
#include "NetworkControls.h"

#include <array>

namespace flowsizer {
namespace {

constexpr std::array kDeclared = {
#define NETWORK_CONTROL(name, kind) std::string_view{#name},
#include "NetworkControlList.def"
#undef NETWORK_CONTROL
};

} // namespace

std::string_view NameOf(AnyNetworkControlId control) {
    return kDeclared[control.Index()];
}

} // namespace flowsizer
