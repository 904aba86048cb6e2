// The program's emblem: a stretch of duct with the air flowing through it, as a picture
// and as the windows' icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace flowsizer {

// A stretch of rectangular duct in perspective with the air flowing through it.
QPixmap DuctPicture(QSize size, qreal ratio = 1.0);
// The application's icon: the duct's opening with an air arrow.
QIcon ApplicationIcon();

} // namespace flowsizer
