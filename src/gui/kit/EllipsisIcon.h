// The "…" of a field that opens a picker.
#pragma once

#include <QIcon>

class QLineEdit;

namespace flowsizer {

// The "…" drawn in the field's font and text colour, for any device pixel ratio.
QIcon EllipsisIcon(const QLineEdit& field);

} // namespace flowsizer
