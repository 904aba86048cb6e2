// The friction chart model as JSON for the page, which draws it as SVG.
#include "ChartJson.h"

#include <nlohmann/json.hpp>

namespace flowsizer {
namespace {

// Turns a chart model into one JSON text in the chart's own units, leaving scaling to the reader.
// ChartJson builds an array for each kind of curve and mark, with PolylineJson and AxisJson
// supplying the nested parts, and serialises the whole once at the end. Nothing is kept between
// calls.
nlohmann::json PolylineJson(const ChartPolyline& points) {
    nlohmann::json list = nlohmann::json::array();
    for (const ChartPoint& point : points) {
        // Two bare numbers in braces become a nested array, so a point is [flow, loss], in that
        // order.
        list.push_back({point.flow, point.loss});
    }
    return list;
}

nlohmann::json AxisJson(const ChartAxis& axis) {
    nlohmann::json grid = nlohmann::json::array();
    for (const GridLine& line : axis.grid) {
        grid.push_back({{"value", line.value}, {"major", line.major}, {"label", line.label}});
    }
    // Braced pairs that each start with a string become an object, here with the keys title and
    // grid.
    return {{"title", axis.title}, {"grid", grid}};
}

} // namespace

std::string ChartJson(const FrictionChart& chart) {
    // Starting from an explicit array makes a chart without curves give [] instead of null.
    nlohmann::json diameters = nlohmann::json::array();
    for (const DiameterCurve& curve : chart.diameters) {
        diameters.push_back({{"label", curve.label}, {"points", PolylineJson(curve.points)}});
    }
    nlohmann::json velocities = nlohmann::json::array();
    for (const VelocityLine& line : chart.velocities) {
        velocities.push_back({{"label", line.label}, {"points", PolylineJson(line.points)}});
    }
    nlohmann::json marks = nlohmann::json::array();
    for (const ChartMark& mark : chart.marks) {
        marks.push_back({{"round", mark.shape == MarkShape::Round},
                         {"point", {mark.point.flow, mark.point.loss}},
                         {"label", mark.label}});
    }
    // dump throws on text that is not valid UTF-8 and writes a NaN or infinite number as null.
    return nlohmann::json{{"title", chart.title},
                          {"flow", {chart.box.flow.low, chart.box.flow.high}},
                          {"loss", {chart.box.loss.low, chart.box.loss.high}},
                          {"flowAxis", AxisJson(chart.flowAxis)},
                          {"lossAxis", AxisJson(chart.lossAxis)},
                          {"diameters", diameters},
                          {"velocities", velocities},
                          {"marks", marks}}
        .dump();
}

} // namespace flowsizer
