// Reading and writing the settings file by the table of the ten values.
#include "Settings.h"

#include "ControlTable.h"
#include "platform/IniFile.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <vector>

namespace flowsizer {
namespace {

using enum SettingType;

const std::array<SettingDefinition, 10> kSettings = {{
    {"mm", Integer, 1, Ctl::m_mmRg, "", -1},
    {"AB", Integer, 1, Ctl::ABRadioGroup, "", -1},
    {"t", Float, 20, Ctl::tEdit, "t", 0},
    {"tnar", Float, -38.5, Ctl::OutTempLe, "tnar", 1},
    {"delta", Float, 1, Ctl::DeltaLe, "delta", 3},
    {"PBar", Float, 990, Ctl::PBarEdit, "PBar", 5},
    {"Shag", Integer, 90, Ctl::ShagLe, "Shag", 4},
    {"Expert", Boolean, 1, Ctl::UproschCb, "Expert", 6},
    {"V", Float, 5, Ctl::VEdit, "v", 2},
    {"ShowOptions", Boolean, 1, Ctl::chk_options, "ShowOptions", 7},
}};

double ReadValue(const IniFile& ini, const SettingDefinition& setting) {
    const auto text = ini.ReadString(kSettingsSection, setting.key);
    if (!text) {
        return setting.defaultValue;
    }
    if (setting.type == Float) {
        return TryReadNumber(*text).value_or(setting.defaultValue);
    }
    const auto integer = TryReadInteger(*text);
    if (!integer) {
        return setting.defaultValue;
    }
    return setting.type == Boolean ? (*integer != 0 ? 1 : 0) : *integer;
}

// Every control of the table is of a kind its type can be read from.
template <typename Id> Id ControlOf(const SettingDefinition& setting) {
    return *ControlCast<Id>(setting.control);
}

std::string ValueToWrite(const Form& form, const SettingDefinition& setting) {
    switch (setting.type) {
    case Float:
        return FormatGeneral(form.Number(ControlOf<TextId>(setting)));
    case Integer:
        return std::to_string(ReadInteger(form.Text(ControlOf<TextId>(setting))));
    case Boolean:
        return form.Checked(ControlOf<CheckBoxId>(setting)) ? "1" : "0";
    }
    return {};
}

} // namespace

std::span<const SettingDefinition> SettingDefinitions() {
    return kSettings;
}

void LoadSettings(Form& form) {
    const IniFile ini(form.Paths().settingsFile);
    std::vector<std::pair<RadioGroupId, int>> groups;
    for (const SettingDefinition& setting : kSettings) {
        const double value = ReadValue(ini, setting);
        switch (KindOf(setting.control)) {
        case ControlKind::RadioGroup:
            groups.emplace_back(ControlOf<RadioGroupId>(setting), static_cast<int>(value));
            break;
        case ControlKind::CheckBox:
            form.WriteChecked(ControlOf<CheckBoxId>(setting), value != 0);
            break;
        default:
            form.WriteText(ControlOf<TextId>(setting), FormatGeneral(value));
            break;
        }
    }
    for (const auto& [control, index] : groups) {
        form.WriteItemIndex(control, index);
    }
    if (ini.Refusal()) {
        throw *ini.Refusal();
    }
}

void SaveSettings(Form& form) {
    std::vector<const SettingDefinition*> written;
    for (const SettingDefinition& setting : kSettings) {
        if (setting.writeOrder >= 0) {
            written.push_back(&setting);
        }
    }
    std::sort(written.begin(), written.end(),
              [](const auto* a, const auto* b) { return a->writeOrder < b->writeOrder; });
    IniFile ini(form.Paths().settingsFile);
    bool anyConverted = false;
    try {
        for (const SettingDefinition* setting : written) {
            ini.WriteString(kSettingsSection, setting->writeKey, ValueToWrite(form, *setting));
            anyConverted = true;
        }
    } catch (...) {
        if (anyConverted) {
            ini.Save();
        }
        throw;
    }
    ini.Save();
}

} // namespace flowsizer
