// The kinds of local resistance as JSON for the page's picker.
#include "FittingKindsJson.h"

#include "fittings/FittingCatalogue.h"

#include <nlohmann/json.hpp>

namespace flowsizer {

// Walks the catalogue of kinds and writes each as an object with its parameters nested inside,
// keeping the catalogue's order for both.
std::string FittingKindsJson() {
    nlohmann::json kinds = nlohmann::json::array();
    for (const fittings::FittingKind* kind : fittings::AllKinds()) {
        // Made anew for each kind, so parameters don't carry over from the one before; a kind that
        // has none gets [], not null.
        nlohmann::json parameters = nlohmann::json::array();
        for (const fittings::ParameterRule& rule : kind->parameters) {
            parameters.push_back({{"name", rule.name},
                                  {"caption", rule.caption},
                                  {"unit", rule.unit},
                                  {"optional", rule.optional}});
        }
        kinds.push_back({{"code", kind->code},
                         {"caption", kind->caption},
                         {"family", kind->family},
                         {"parameters", parameters}});
    }
    return kinds.dump();
}

} // namespace flowsizer
