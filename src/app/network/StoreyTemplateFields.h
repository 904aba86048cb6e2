// «Создать по шаблону…» without its widgets: the storey template's numbers as the texts of
// the dialog's fields, read into a building with a sentence for each problem.
#pragma once

#include "network/StoreyChannels.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// In the order of the dialog's fields.
enum class StoreyField {
    Floors,
    FloorHeight,
    Grille,
    ShaftHeight,
    Flow,
    Channel,
    Material,
    Collector,
    CollectorLength,
    Shaft,
    TInside,
    TOutside,
    Pressure,
    Reserve,
};

inline constexpr int kStoreyFields = 14;

struct StoreyFieldInfo {
    StoreyField field;
    std::string_view key;     // in form steps and object names: the command line's option
    std::string_view caption; // the dialog's label, with the unit
};

const std::array<StoreyFieldInfo, kStoreyFields>& StoreyFieldInfos();
const StoreyFieldInfo& InfoOf(StoreyField field);
std::optional<StoreyField> StoreyFieldOfKey(std::string_view key);

struct StoreyTemplateReading {
    StoreyChannels building;
    // One Russian sentence each; the building is meant only when there are none.
    std::vector<std::string> problems;
};

class StoreyTemplateFields {
public:
    // The template's defaults, numbers with the user's decimal separator and the material
    // by its name.
    StoreyTemplateFields();

    const std::string& Text(StoreyField field) const;
    void SetText(StoreyField field, std::string text);

    // A field that does not read names itself by its caption; once every field reads, the
    // building's own problems follow (a grille above its floor, a size that is no size).
    StoreyTemplateReading Read() const;

private:
    std::array<std::string, kStoreyFields> texts_;
};

} // namespace flowsizer
