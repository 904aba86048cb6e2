// The names and kinds of the network window's controls, from their one list.
#include "NetworkControls.h"

#include <array>

namespace flowsizer {
namespace {

struct Declared {
    std::string_view name;
    NetworkControlKind kind;
};

constexpr std::array kDeclared = {
#define NETWORK_CONTROL(name, kind) Declared{#name, NetworkControlKind::kind},
#include "NetworkControlList.def"
#undef NETWORK_CONTROL
};

} // namespace

std::string_view NetworkControlName(NetworkControl control) {
    return kDeclared[static_cast<std::size_t>(control)].name;
}

NetworkControlKind NetworkControlKindOf(NetworkControl control) {
    return kDeclared[static_cast<std::size_t>(control)].kind;
}

} // namespace flowsizer
