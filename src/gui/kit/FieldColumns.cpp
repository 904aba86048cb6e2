// The labels of a column as wide as its widest.
#include "FieldColumns.h"

#include <QLabel>

#include <algorithm>

namespace flowsizer {

void LineUpLabels(const std::vector<QLabel*>& labels) {
    int widest = 0;
    for (const QLabel* label : labels) {
        widest = std::max(widest, label->sizeHint().width());
    }
    for (QLabel* label : labels) {
        label->setMinimumWidth(widest);
    }
}

} // namespace flowsizer
