// Logarithmic spacing and Liang-Barsky clipping on log-log axes.
#include "LogScale.h"

#include <algorithm>
#include <cmath>

namespace flowsizer {

std::vector<double> LogSpaced(double first, double last, int count) {
    std::vector<double> values;
    if (count < 1) {
        return values;
    }
    values.reserve(static_cast<std::size_t>(count));
    const double logRatio = std::log(last / first);
    for (int i = 0; i < count; ++i) {
        const double fraction = count == 1 ? 0.0 : static_cast<double>(i) / (count - 1);
        values.push_back(first * std::exp(logRatio * fraction));
    }
    values.back() = count == 1 ? first : last;
    return values;
}

namespace {

enum class Edge { None, FlowLow, FlowHigh, LossLow, LossHigh };

// A segment's end after clipping: the fraction along the segment and the edge it lies on.
struct SegmentEnd {
    double t = 0;
    Edge edge = Edge::None;
};

struct LogPoint {
    double x = 0;
    double y = 0;
};

LogPoint ToLog(ChartPoint point) {
    return {std::log10(point.flow), std::log10(point.loss)};
}

// The point at `end` of the segment from `from` to `to`, put exactly onto its edge.
ChartPoint PointAt(ChartPoint from, ChartPoint to, SegmentEnd end, const ChartBox& box) {
    if (end.edge == Edge::None) {
        return end.t == 0 ? from : to;
    }
    const LogPoint a = ToLog(from);
    const LogPoint b = ToLog(to);
    ChartPoint point{std::pow(10.0, a.x + (b.x - a.x) * end.t),
                     std::pow(10.0, a.y + (b.y - a.y) * end.t)};
    point.flow = std::clamp(point.flow, box.flow.low, box.flow.high);
    point.loss = std::clamp(point.loss, box.loss.low, box.loss.high);
    switch (end.edge) {
    case Edge::FlowLow:
        point.flow = box.flow.low;
        break;
    case Edge::FlowHigh:
        point.flow = box.flow.high;
        break;
    case Edge::LossLow:
        point.loss = box.loss.low;
        break;
    case Edge::LossHigh:
        point.loss = box.loss.high;
        break;
    case Edge::None:
        break;
    }
    return point;
}

// Narrows [enter, leave] by one edge: `p` is the change across the edge's normal per unit
// t and `q` the distance of the start from the edge. False when nothing is left.
bool NarrowByEdge(double p, double q, Edge edge, SegmentEnd& enter, SegmentEnd& leave) {
    if (p == 0) {
        return q >= 0;
    }
    const double r = q / p;
    if (p < 0) {
        if (r > leave.t) {
            return false;
        }
        if (r > enter.t) {
            enter = {r, edge};
        }
    } else {
        if (r < enter.t) {
            return false;
        }
        if (r < leave.t) {
            leave = {r, edge};
        }
    }
    return true;
}

} // namespace

ChartPolyline ClipToBox(const ChartPolyline& polyline, const ChartBox& box) {
    ChartPolyline inside;
    const LogPoint low = ToLog({box.flow.low, box.loss.low});
    const LogPoint high = ToLog({box.flow.high, box.loss.high});
    for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
        const LogPoint a = ToLog(polyline[i]);
        const LogPoint b = ToLog(polyline[i + 1]);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        SegmentEnd enter{0, Edge::None};
        SegmentEnd leave{1, Edge::None};
        if (!NarrowByEdge(-dx, a.x - low.x, Edge::FlowLow, enter, leave) ||
            !NarrowByEdge(dx, high.x - a.x, Edge::FlowHigh, enter, leave) ||
            !NarrowByEdge(-dy, a.y - low.y, Edge::LossLow, enter, leave) ||
            !NarrowByEdge(dy, high.y - a.y, Edge::LossHigh, enter, leave)) {
            continue;
        }
        const ChartPoint start = PointAt(polyline[i], polyline[i + 1], enter, box);
        if (inside.empty() || !(inside.back() == start)) {
            inside.push_back(start);
        }
        inside.push_back(PointAt(polyline[i], polyline[i + 1], leave, box));
    }
    if (inside.empty() && polyline.size() == 1 && box.Contains(polyline.front())) {
        inside.push_back(polyline.front());
    }
    return inside;
}

} // namespace flowsizer
