// The fonts of the two windows, with metric-compatible stand-ins where a family is missing.
#pragma once

#include <QFont>

namespace flowsizer {

// Arial, 11 pixels high (Liberation Sans where Arial is not installed).
QFont MainWindowFont();
// Tahoma, 11 pixels high (Liberation Sans or DejaVu Sans where Tahoma is not installed).
QFont AboutWindowFont();

} // namespace flowsizer
