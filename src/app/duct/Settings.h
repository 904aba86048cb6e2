// The ten values of settings.ini, declared once for the start-up load and the close.
#pragma once

#include "ControlIds.h"
#include "Form.h"

#include <span>
#include <string>

namespace flowsizer {

enum class SettingType { Integer, Float, Boolean };

struct SettingDefinition {
    std::string key; // as read at start-up
    SettingType type;
    double defaultValue;
    AnyControlId control; // the field, check box or radio group it fills
    // The key written at close, in writeOrder; empty for values never written.
    std::string writeKey;
    int writeOrder = -1;
};

// In the order of reading.
std::span<const SettingDefinition> SettingDefinitions();

inline constexpr const char* kSettingsSection = "main";

// Reads every value into its control; radio groups are set last, after the fields.
// A settings file that is refused (not a regular file, or too large) gives every value
// its default and then throws EFileRefused, which names the file.
void LoadSettings(Form& form);
// Converts the values in their write order and writes the file once. A field that does
// not convert stops with the conversion error; the file then holds the keys before it,
// as if each key had been written at once.
void SaveSettings(Form& form);

} // namespace flowsizer
