// The program's pictures, drawn at run time.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace flowsizer {

// A rectangular duct section with side A marked vertically and side B horizontally,
// on a transparent background.
QPixmap SectionPicture(QSize size);
// A stretch of rectangular duct in perspective with the air flowing through it.
QPixmap DuctPicture(QSize size);
// The application's icon: the duct's opening with an air arrow.
QIcon ApplicationIcon();

// Button pictures.
QIcon MagnifierIcon();
QIcon PlusIcon();
QIcon CrossIcon();

} // namespace flowsizer
