// The storey template's fields: their captions, their defaults and their reading.
#include "StoreyTemplateFields.h"

#include "NetworkRows.h"

#include "network/SectionSize.h"
#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"
#include "platform/Utf8Text.h"

#include <algorithm>

namespace flowsizer {
namespace {

constexpr std::array<StoreyFieldInfo, kStoreyFields> kInfos = {{
    {StoreyField::Floors, "floors", "Число этажей"},
    {StoreyField::FloorHeight, "floor-height", "Высота этажа, м"},
    {StoreyField::Grille, "grille", "Высота решётки над полом, м"},
    {StoreyField::ShaftHeight, "shaft-height", "Высота шахты над коробом, м"},
    {StoreyField::Flow, "flow", "Расход с этажа, м³/ч"},
    {StoreyField::Channel, "channel", "Канал этажа, мм"},
    {StoreyField::Material, "material", "Материал"},
    {StoreyField::Collector, "collector", "Сборный короб, мм"},
    {StoreyField::CollectorLength, "collector-length", "Длина сборного короба, м"},
    {StoreyField::Shaft, "shaft", "Шахта, мм"},
    {StoreyField::TInside, "t", "Температура внутри, °C"},
    {StoreyField::TOutside, "t-out", "Температура снаружи, °C"},
    {StoreyField::Pressure, "p", "Барометрическое давление, гПа"},
    {StoreyField::Reserve, "reserve", "Требуемый запас тяги, доля"},
}};

// Where each field's value goes in the building; exactly one member is set.
struct Binding {
    int StoreyChannels::*whole = nullptr;
    double StoreyChannels::*number = nullptr;
    std::string StoreyChannels::*size = nullptr;
};

constexpr std::array<Binding, kStoreyFields> kBindings = {{
    {.whole = &StoreyChannels::floors},
    {.number = &StoreyChannels::floorHeight},
    {.number = &StoreyChannels::grilleHeight},
    {.number = &StoreyChannels::shaftHeight},
    {.number = &StoreyChannels::flow},
    {.size = &StoreyChannels::channelSize},
    {.whole = &StoreyChannels::material},
    {.size = &StoreyChannels::collectorSize},
    {.number = &StoreyChannels::collectorLength},
    {.size = &StoreyChannels::shaftSize},
    {.number = &StoreyChannels::tInside},
    {.number = &StoreyChannels::tOutside},
    {.number = &StoreyChannels::pressure},
    {.number = &StoreyChannels::reserve},
}};

std::size_t Index(StoreyField field) {
    return static_cast<std::size_t>(field);
}

std::string NumberText(double value) {
    return FormatGeneral(value, 15, 0, UserDecimalSeparator());
}

// The template keeps sizes with "."; one typed with the user's separator is rewritten.
std::string SizeWithPoint(std::string text) {
    const char separator = UserDecimalSeparator();
    if (separator == '.') {
        return text;
    }
    if (ParseSectionSize(text, SectionShape::Round, separator) ||
        ParseSectionSize(text, SectionShape::Rect, separator)) {
        std::replace(text.begin(), text.end(), separator, '.');
    }
    return text;
}

std::string Unread(const StoreyFieldInfo& info, const std::string& text, const char* wanted) {
    return "поле «" + std::string(info.caption) + "» = " + QuotedExcerpt(text) +
           " не прочитано: " + wanted;
}

} // namespace

const std::array<StoreyFieldInfo, kStoreyFields>& StoreyFieldInfos() {
    return kInfos;
}

const StoreyFieldInfo& InfoOf(StoreyField field) {
    return kInfos[Index(field)];
}

std::optional<StoreyField> StoreyFieldOfKey(std::string_view key) {
    for (const StoreyFieldInfo& info : kInfos) {
        if (info.key == key) {
            return info.field;
        }
    }
    return std::nullopt;
}

StoreyTemplateFields::StoreyTemplateFields() {
    const StoreyChannels defaults;
    const std::vector<std::string> materials = MaterialCellTexts();
    for (const StoreyFieldInfo& info : kInfos) {
        const Binding& binding = kBindings[Index(info.field)];
        std::string& text = texts_[Index(info.field)];
        if (info.field == StoreyField::Material) {
            text = materials.at(static_cast<std::size_t>(defaults.material));
        } else if (binding.whole != nullptr) {
            text = std::to_string(defaults.*binding.whole);
        } else if (binding.number != nullptr) {
            text = NumberText(defaults.*binding.number);
        } else {
            text = defaults.*binding.size;
        }
    }
}

const std::string& StoreyTemplateFields::Text(StoreyField field) const {
    return texts_[Index(field)];
}

void StoreyTemplateFields::SetText(StoreyField field, std::string text) {
    texts_[Index(field)] = std::move(text);
}

StoreyTemplateReading StoreyTemplateFields::Read() const {
    StoreyTemplateReading reading;
    StoreyChannels& building = reading.building;
    for (const StoreyFieldInfo& info : kInfos) {
        const Binding& binding = kBindings[Index(info.field)];
        const std::string& text = Text(info.field);
        if (info.field == StoreyField::Material) {
            const auto material = MaterialOfCellText(text);
            if (material) {
                building.material = *material;
            } else {
                reading.problems.push_back(Unread(info, text, "нужен один из материалов списка"));
            }
        } else if (binding.whole != nullptr) {
            const auto value = TryReadInteger(text);
            if (value) {
                building.*binding.whole = *value;
            } else {
                reading.problems.push_back(Unread(info, text, "нужно целое число"));
            }
        } else if (binding.number != nullptr) {
            const auto value = TryReadNumber(text);
            if (value) {
                building.*binding.number = *value;
            } else {
                reading.problems.push_back(Unread(info, text, "нужно число"));
            }
        } else {
            building.*binding.size = SizeWithPoint(text);
        }
    }
    // The building's own rules weigh numbers against each other: only once all read.
    if (reading.problems.empty()) {
        reading.problems = StoreyChannelsProblems(building);
    }
    return reading;
}

} // namespace flowsizer
