// The kept piece behind a shared pointer, absent when empty.
#include "KeptJson.h"

#include <nlohmann/json.hpp>

namespace flowsizer {

KeptJson::KeptJson(nlohmann::ordered_json value) {
    if (!value.empty()) {
        value_ = std::make_shared<const nlohmann::ordered_json>(std::move(value));
    }
}

bool KeptJson::Empty() const {
    return value_ == nullptr;
}

const nlohmann::ordered_json& KeptJson::Value() const {
    static const nlohmann::ordered_json kNothing;
    return value_ ? *value_ : kNothing;
}

bool operator==(const KeptJson& a, const KeptJson& b) {
    return a.Value() == b.Value();
}

} // namespace flowsizer
