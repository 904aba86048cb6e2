// The window's shape under the view rules: the expert or simplified layout and the
// wide or narrow window with or without the settings column.
#pragma once

#include "app/duct/ControlIds.h"

#include <QWidget>

namespace flowsizer {

// The window draws its own border around the client area, since Qt leaves the title
// bar and the frame to the window manager: the fixed frame of 3 pixels and the inner
// border of 7, so that the window's width is the outer width of the design.
inline constexpr int kWindowBorder = 10;

class ViewGeometry {
public:
    // `window` holds the named controls; the client area keeps its design size
    // until a rule runs.
    explicit ViewGeometry(QWidget& window);

    void ShowExpertLayout(bool expert);
    void ShowSettingsColumn(bool shown);

private:
    QWidget& Named(const char* name) const;
    QWidget& Named(AnyControlId control) const;
    void ApplyClientSize();

    QWidget& window_;
    int clientWidth_;
    int clientHeight_;
};

} // namespace flowsizer
