// A problem found in a network, named by its section.
#pragma once

#include <optional>
#include <string>

namespace flowsizer {

struct NetworkIssue {
    std::optional<int> section; // none for the network as a whole
    std::string text;           // Russian, a whole sentence that names the section
    bool operator==(const NetworkIssue&) const = default;
};

} // namespace flowsizer
