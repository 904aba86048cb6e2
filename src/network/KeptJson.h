// A piece of a project file this version does not read, kept to be written back unchanged:
// the unknown keys of an object, or the list of a section's fittings. Only the file's
// readers and writers look inside.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace flowsizer {

class KeptJson {
public:
    KeptJson() = default;
    KeptJson(nlohmann::ordered_json value); // implicit: a reader assigns its JSON

    // Nothing kept: no value, or an empty object or array.
    bool Empty() const;
    // Null when nothing was kept.
    const nlohmann::ordered_json& Value() const;

    friend bool operator==(const KeptJson& a, const KeptJson& b);

private:
    // Shared and never changed, so copies of a project cost no copy of what it keeps.
    std::shared_ptr<const nlohmann::ordered_json> value_;
};

} // namespace flowsizer
