// Dialogs of labelled fields in columns of group boxes: the fields of a column in line.
#pragma once

#include <vector>

class QLabel;

namespace flowsizer {

// Gives every label the width of the widest, so their fields start at one edge at any font
// and scale.
void LineUpLabels(const std::vector<QLabel*>& labels);

} // namespace flowsizer
