// The tab «Номограмма»: the friction chart of the current air, redrawn after every
// recalculation, with the duct under the cursor in a tooltip and the chart's files in
// its context menu.
#pragma once

#include "chart/FrictionChartModel.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace flowsizer {

class FrictionChartView : public QWidget {
    Q_OBJECT

public:
    using InputsSource = std::function<std::optional<ChartInputs>()>;

    explicit FrictionChartView(QWidget* parent);

    // Where the chart's inputs come from; asked again at the next paint after Invalidate.
    void SetSource(InputsSource source);
    // The window's fields changed: the chart is built anew before it is next shown.
    void Invalidate();

    const FrictionChart& Chart() const { return chart_; }
    // The tooltip for a point of the widget; empty outside the plot.
    QString HoverText(QPointF position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Rebuild();
    void Export(int format);

    InputsSource source_;
    bool stale_ = true;
    FrictionChart chart_;
    ChartConditions conditions_;
};

} // namespace flowsizer
