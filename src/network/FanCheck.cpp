// The checks of a fan's curve, its place named as the project file names it.
#include "NetworkFan.h"

#include "NetworkFile.h"

#include "platform/NumberText.h"

#include <cmath>

namespace flowsizer {
namespace {

[[noreturn]] void Fail(const std::string& place, const std::string& text) {
    throw ENetworkFileError(place + ": " + text);
}

std::string Text(double value) {
    return FormatGeneral(value, 15, 0, '.');
}

void CheckFinite(std::optional<double> value, const std::string& place) {
    if (value && !std::isfinite(*value)) {
        Fail(place, "ожидается конечное число");
    }
}

void CheckPoint(const FanCurvePoint& point, const std::string& place) {
    CheckFinite(point.flow, place + ".Q");
    CheckFinite(point.pressure, place + ".P");
    CheckFinite(point.efficiency, place + ".efficiency");
    CheckFinite(point.power, place + ".power");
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

} // namespace

void CheckFan(const Fan& fan, const std::string& place) {
    for (std::size_t i = 0; i < fan.points.size(); ++i) {
        CheckPoint(fan.points[i], place + ".points[" + std::to_string(i) + "]");
    }
    CheckCurve(fan.points, place + ".points");
}

} // namespace flowsizer
