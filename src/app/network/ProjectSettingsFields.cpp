// The project settings' fields: their captions, their texts and their reading.
#include "ProjectSettingsFields.h"

#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"
#include "platform/Utf8Text.h"

#include <algorithm>

namespace flowsizer {
namespace {

constexpr std::array<ProjectFieldInfo, kProjectFields> kInfos = {{
    {ProjectField::Object, "object", "Объект"},
    {ProjectField::System, "system", "Система"},
    {ProjectField::Engineer, "engineer", "Расчёт выполнил"},
    {ProjectField::AirT, "t", "Температура воздуха, °C"},
    {ProjectField::AirP, "p", "Барометрическое давление, гПа"},
    {ProjectField::MaxVelocity, "max-velocity", "Наибольшая скорость, м/с"},
    {ProjectField::MaxR, "max-r", "Наибольшие удельные потери R, Па/м"},
    {ProjectField::RoundCatalogue, "round", "Каталог круглых"},
    {ProjectField::RectCatalogue, "rect", "Каталог прямоугольных"},
    {ProjectField::BrickCatalogue, "brick", "Каталог кирпичных каналов"},
    {ProjectField::Tolerance, "tolerance", "Допустимая невязка, %"},
    {ProjectField::Gravity, "gravity", "Проверка естественной тяги"},
    {ProjectField::TOut, "t-out", "Температура наружного воздуха, °C"},
    {ProjectField::Reserve, "reserve", "Требуемый запас тяги, %"},
    {ProjectField::Height, "height", "Высота путей без Δh, м"},
}};

// Below this no air is left to calculate with.
constexpr double kAbsoluteZero = -273.15;

std::size_t Index(ProjectField field) {
    return static_cast<std::size_t>(field);
}

std::string NumberText(double value) {
    return FormatGeneral(value, 15, 0, UserDecimalSeparator());
}

// Reads the fields one by one, each problem a sentence naming the field by its caption.
class FieldReader {
public:
    FieldReader(const ProjectSettingsFields& fields, std::vector<std::string>& problems)
        : fields_(fields), problems_(problems) {}

    // A number that keeps `valid`, or none after a problem saying `wanted`.
    std::optional<double> Number(ProjectField field, bool (*valid)(double), const char* wanted) {
        const std::string& text = fields_.Text(field);
        const auto value = TryReadNumber(text);
        if (!value) {
            Problem(field, "нужно число");
            return std::nullopt;
        }
        if (!valid(*value)) {
            Problem(field, wanted);
            return std::nullopt;
        }
        return value;
    }

    std::string Name(ProjectField field) {
        const std::string& text = fields_.Text(field);
        const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
        if (blank) {
            Problem(field, "нужно имя файла каталога");
        }
        return text;
    }

    void Problem(ProjectField field, const char* wanted) {
        problems_.push_back("поле «" + std::string(InfoOf(field).caption) + "» = " +
                            QuotedExcerpt(fields_.Text(field)) + " не прочитано: " + wanted);
    }

private:
    const ProjectSettingsFields& fields_;
    std::vector<std::string>& problems_;
};

bool AboveAbsoluteZero(double value) {
    return value > kAbsoluteZero;
}
bool Positive(double value) {
    return value > 0;
}
bool Share(double percent) {
    return percent >= 0 && percent < 100;
}
bool NotNegative(double value) {
    return value >= 0;
}

template <class T> void Set(std::optional<double> value, T& target) {
    if (value) {
        target = *value;
    }
}

} // namespace

const std::array<ProjectFieldInfo, kProjectFields>& ProjectFieldInfos() {
    return kInfos;
}

const ProjectFieldInfo& InfoOf(ProjectField field) {
    return kInfos[Index(field)];
}

std::optional<ProjectField> ProjectFieldOfKey(std::string_view key) {
    for (const ProjectFieldInfo& info : kInfos) {
        if (info.key == key) {
            return info.field;
        }
    }
    return std::nullopt;
}

ProjectSettingsFields::ProjectSettingsFields(const NetworkProject& project) {
    const auto set = [this](ProjectField field, std::string text) {
        texts_[Index(field)] = std::move(text);
    };
    set(ProjectField::Object, project.title.object);
    set(ProjectField::System, project.title.system);
    set(ProjectField::Engineer, project.title.engineer);
    set(ProjectField::AirT, NumberText(project.air.t));
    set(ProjectField::AirP, NumberText(project.air.p));
    const AutosizeRule& autosize = project.autosize;
    set(ProjectField::MaxVelocity, NumberText(autosize.maxVelocity));
    set(ProjectField::MaxR, autosize.maxR ? NumberText(*autosize.maxR) : std::string());
    set(ProjectField::RoundCatalogue, autosize.roundCatalogue);
    set(ProjectField::RectCatalogue, autosize.rectCatalogue);
    set(ProjectField::BrickCatalogue, autosize.brickCatalogue);
    set(ProjectField::Tolerance, NumberText(project.tolerance * 100));
    set(ProjectField::Gravity, std::string(project.gravity ? kSwitchOn : kSwitchOff));
    const GravityCheck gravity = project.gravity.value_or(GravityCheck{});
    set(ProjectField::TOut, NumberText(gravity.tOut));
    set(ProjectField::Reserve, NumberText(gravity.reserve * 100));
    set(ProjectField::Height, NumberText(gravity.height));
}

const std::string& ProjectSettingsFields::Text(ProjectField field) const {
    return texts_[Index(field)];
}

void ProjectSettingsFields::SetText(ProjectField field, std::string text) {
    texts_[Index(field)] = std::move(text);
}

ProjectSettingsReading ProjectSettingsFields::Read(const NetworkProject& project) const {
    ProjectSettingsReading reading{project, {}};
    NetworkProject& read = reading.project;
    FieldReader reader(*this, reading.problems);
    read.title.object = Text(ProjectField::Object);
    read.title.system = Text(ProjectField::System);
    read.title.engineer = Text(ProjectField::Engineer);

    constexpr const char* kAboveZero = "нужно число больше 0";
    constexpr const char* kWarmerThanZero = "нужна температура выше −273,15 °C";
    constexpr const char* kPercent = "нужно от 0 до 100 %";
    Set(reader.Number(ProjectField::AirT, AboveAbsoluteZero, kWarmerThanZero), read.air.t);
    Set(reader.Number(ProjectField::AirP, Positive, kAboveZero), read.air.p);
    AutosizeRule& autosize = read.autosize;
    Set(reader.Number(ProjectField::MaxVelocity, Positive, kAboveZero), autosize.maxVelocity);
    if (Text(ProjectField::MaxR).empty()) {
        autosize.maxR.reset();
    } else if (const auto maxR = reader.Number(ProjectField::MaxR, Positive, kAboveZero)) {
        autosize.maxR = *maxR;
    }
    autosize.roundCatalogue = reader.Name(ProjectField::RoundCatalogue);
    autosize.rectCatalogue = reader.Name(ProjectField::RectCatalogue);
    autosize.brickCatalogue = reader.Name(ProjectField::BrickCatalogue);
    if (const auto tolerance = reader.Number(ProjectField::Tolerance, Share, kPercent)) {
        read.tolerance = *tolerance / 100;
    }

    const std::string& on = Text(ProjectField::Gravity);
    if (on != kSwitchOn && on != kSwitchOff) {
        reader.Problem(ProjectField::Gravity, "нужно 1 (включена) или 0 (выключена)");
        return reading;
    }
    if (on == kSwitchOff) {
        read.gravity.reset();
        return reading;
    }
    GravityCheck gravity = project.gravity.value_or(GravityCheck{});
    Set(reader.Number(ProjectField::TOut, AboveAbsoluteZero, kWarmerThanZero), gravity.tOut);
    if (const auto reserve = reader.Number(ProjectField::Reserve, Share, kPercent)) {
        gravity.reserve = *reserve / 100;
    }
    Set(reader.Number(ProjectField::Height, NotNegative, "нужно число не меньше 0"),
        gravity.height);
    read.gravity = gravity;
    return reading;
}

} // namespace flowsizer
