// Schematics of the local resistances, drawn at run time for the size and device pixel ratio
// they are shown at.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>

#include <string_view>

namespace flowsizer {

// The fitting of kind `code` in outline with the air's way through it, the way whose ζ the
// kind gives drawn bold, its dimensions named as the kind's parameters. Lines and letters in
// `ink` and `font` on a transparent background; an unknown code gives the background alone.
QPixmap FittingPicture(std::string_view code, QSize size, qreal ratio, const QColor& ink,
                       const QFont& font);

} // namespace flowsizer
