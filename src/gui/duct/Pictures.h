// The program's pictures, drawn at run time for the size and device pixel ratio they
// are shown at.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace flowsizer {

// A rectangular duct section with side A marked vertically and side B horizontally,
// on a transparent background, its dimensions drawn in `ink` with letters in the family
// of `font`. `size` is in logical pixels; the pixmap has `ratio` device pixels to each.
QPixmap SectionPicture(QSize size, qreal ratio, const QFont& font, const QColor& ink);

// Button pictures, 16 logical pixels square.
QIcon MagnifierIcon();
QIcon PlusIcon();
QIcon CrossIcon();
// The friction chart's tab: a sheet of chart paper with two rising lines, readable on light
// and dark palettes alike.
QIcon ChartIcon();

} // namespace flowsizer
