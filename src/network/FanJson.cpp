// Reading and writing a fan: every key checked with its place, then the fan as CheckFan
// checks it.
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
    return point;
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
    CheckFan(fan, place);
    Json extras = Json::object();
    for (const auto& [key, item] : value.items()) {
        if (key != "name" && key != "points" &&
            std::find(ownedKeys.begin(), ownedKeys.end(), key) == ownedKeys.end()) {
            extras[key] = item;
        }
    }
    fan.extras = std::move(extras);
    return fan;
}

Json FanJson(const Fan& fan) {
    Json points = Json::array();
    for (const FanCurvePoint& point : fan.points) {
        points.push_back(PointJson(point));
    }
    Json json = {{"name", fan.name}, {"points", std::move(points)}};
    for (const auto& [key, item] : fan.extras.Value().items()) {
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
    for (const auto& [key, item] : fan.fan.extras.Value().items()) {
        json[key] = item;
    }
    return json;
}

} // namespace flowsizer
