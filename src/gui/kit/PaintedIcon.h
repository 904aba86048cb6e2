// Icons drawn when a size is first asked for, at that size in device pixels, so that they
// are sharp at any device pixel ratio and cost nothing until they are shown.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>

namespace flowsizer {

// Draws the picture on a transparent pixmap of the given size in device pixels.
using PictureMaker = std::function<QPixmap(QSize pixels)>;

// An icon drawn by `make`; `sizes` are the sizes it tells a window system it has.
QIcon PaintedIcon(PictureMaker make, QList<QSize> sizes);
// An icon that `load` makes the first time it is drawn or measured.
QIcon DeferredIcon(std::function<QIcon()> load);

} // namespace flowsizer
