// Line edits that hold every text the expression evaluator takes and refuse longer input
// with a beep, instead of Qt's default of cutting a text at 32,767 characters unnoticed.
#pragma once

#include <QLineEdit>

namespace flowsizer {

void GuardTextLength(QLineEdit& edit);

} // namespace flowsizer
