// «График вентилятора»: the fan's and the network's curves with their points, drawn as the
// calculation note draws them, in a window that follows its size.
#pragma once

#include "chart/FanChartModel.h"

#include <QDialog>

namespace flowsizer {

class FanChartDialog : public QDialog {
public:
    FanChartDialog(FanChart chart, QWidget* parent);
};

} // namespace flowsizer
