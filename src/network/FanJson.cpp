// Reading a fan: every key checked with its place, the curve checked to be one that a
// fan has (flows rising, pressures not rising).
#include "FanJson.h"

#include "NetworkFile.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace flowsizer {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& place, const std::string& text) {
    throw ENetworkFileError(place + ": " + text);
}

std::string Text(double value) {
    return FormatGeneral(value, 15, 0, '.');
}

const Json& ObjectAt(const Json& value, const std::string& place) {
    if (!value.is_object()) {
        Fail(place, "ожидается объект, а не " + value.dump());
    }
    return value;
}

double NumberAt(const Json& object, const std::string& key, const std::string& place) {
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(place, "нет ключа «" + key + "»");
    }
    if (!found->is_number()) {
        Fail(place + "." + key, "ожидается число, а не " + found->dump());
    }
    const double value = found->get<double>();
    if (!std::isfinite(value)) {
        Fail(place + "." + key, "ожидается конечное число");
    }
    return value;
}

std::optional<double> OptionalNumberAt(const Json& object, const std::string& key,
                                       const std::string& place) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return std::nullopt;
    }
    return NumberAt(object, key, place);
}

FanCurvePoint ReadPoint(const Json& value, const std::string& place) {
    ObjectAt(value, place);
    FanCurvePoint point;
    point.flow = NumberAt(value, "Q", place);
    point.pressure = NumberAt(value, "P", place);
    point.efficiency = OptionalNumberAt(value, "efficiency", place);
    point.power = OptionalNumberAt(value, "power", place);
    if (point.flow < 0) {
        Fail(place + ".Q", "расход " + Text(point.flow) + " м³/ч не может быть меньше 0");
    }
    if (point.pressure < 0) {
        Fail(place + ".P", "давление " + Text(point.pressure) + " Па не может быть меньше 0");
    }
    if (point.efficiency && !(*point.efficiency > 0 && *point.efficiency <= 1)) {
        Fail(place + ".efficiency",
             "КПД " + Text(*point.efficiency) + " должен быть долей от 0 до 1 (0,72, а не 72)");
    }
    if (point.power && !(*point.power > 0)) {
        Fail(place + ".power", "мощность " + Text(*point.power) + " кВт должна быть больше 0");
    }
    if (point.efficiency && point.power) {
        Fail(place, "задайте либо «efficiency», либо «power», не оба");
    }
    return point;
}

void CheckCurve(const std::vector<FanCurvePoint>& points, const std::string& place) {
    if (points.size() < 2) {
        Fail(place, "нужны хотя бы две точки характеристики");
    }
    const bool efficiency = points.front().efficiency.has_value();
    const bool power = points.front().power.has_value();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string at = place + "[" + std::to_string(i) + "]";
        if (points[i].efficiency.has_value() != efficiency ||
            points[i].power.has_value() != power) {
            Fail(at, "КПД или мощность заданы не во всех точках: задайте их в каждой или ни в "
                     "одной");
        }
        if (i == 0) {
            continue;
        }
        if (!(points[i].flow > points[i - 1].flow)) {
            Fail(at + ".Q", "расходы точек должны возрастать: " + Text(points[i].flow) +
                                " м³/ч после " + Text(points[i - 1].flow));
        }
        if (points[i].pressure > points[i - 1].pressure) {
            Fail(at + ".P", "давление растёт с расходом (" + Text(points[i].pressure) +
                                " Па после " + Text(points[i - 1].pressure) +
                                "): задайте падающую, рабочую часть характеристики");
        }
    }
}

Json PointJson(const FanCurvePoint& point) {
    Json json = {{"Q", point.flow}, {"P", point.pressure}};
    if (point.efficiency) {
        json["efficiency"] = *point.efficiency;
    }
    if (point.power) {
        json["power"] = *point.power;
    }
    return json;
}

double Fraction(const Json& object, const std::string& key, double fallback,
                const std::string& place) {
    const std::optional<double> value = OptionalNumberAt(object, key, place);
    if (!value) {
        return fallback;
    }
    if (*value < 0 || *value >= 1) {
        Fail(place + "." + key, "ожидается доля от 0 до 1 (0,1 — это 10 %), а не " + Text(*value));
    }
    return *value;
}

} // namespace

Fan ReadFanJson(const Json& value, const std::string& place,
                const std::vector<std::string>& ownedKeys) {
    ObjectAt(value, place);
    Fan fan;
    const auto name = value.find("name");
    if (name == value.end() || !name->is_string()) {
        Fail(place + ".name", "ожидается строка с названием вентилятора");
    }
    fan.name = name->get<std::string>();
    const auto points = value.find("points");
    if (points == value.end() || !points->is_array()) {
        Fail(place + ".points", "ожидается массив точек {\"Q\": м³/ч, \"P\": Па}");
    }
    for (std::size_t i = 0; i < points->size(); ++i) {
        fan.points.push_back(ReadPoint((*points)[i], place + ".points[" + std::to_string(i) + "]"));
    }
    CheckCurve(fan.points, place + ".points");
    for (const auto& [key, item] : value.items()) {
        if (key != "name" && key != "points" &&
            std::find(ownedKeys.begin(), ownedKeys.end(), key) == ownedKeys.end()) {
            fan.extras[key] = item;
        }
    }
    return fan;
}

Json FanJson(const Fan& fan) {
    Json points = Json::array();
    for (const FanCurvePoint& point : fan.points) {
        points.push_back(PointJson(point));
    }
    Json json = {{"name", fan.name}, {"points", std::move(points)}};
    for (const auto& [key, item] : fan.extras.items()) {
        json[key] = item;
    }
    return json;
}

ProjectFan ReadProjectFanJson(const Json& value, const std::string& place) {
    ProjectFan fan;
    fan.fan = ReadFanJson(value, place, {"pressureReserve", "leakage"});
    fan.pressureReserve = Fraction(value, "pressureReserve", fan.pressureReserve, place);
    fan.leakage = Fraction(value, "leakage", fan.leakage, place);
    return fan;
}

Json ProjectFanJson(const ProjectFan& fan) {
    Json json = {{"name", fan.fan.name},
                 {"points", FanJson(fan.fan)["points"]},
                 {"pressureReserve", fan.pressureReserve},
                 {"leakage", fan.leakage}};
    for (const auto& [key, item] : fan.fan.extras.items()) {
        json[key] = item;
    }
    return json;
}

} // namespace flowsizer
