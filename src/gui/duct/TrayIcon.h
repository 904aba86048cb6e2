// The notification-area icon of the minimised main window and its menu `PopupMenu1`.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

namespace flowsizer {

class TrayIcon : public QObject {
    Q_OBJECT

public:
    // Lives as long as `window`, which owns it.
    explicit TrayIcon(QWidget& window);

    // The window was minimised: where a notification area exists, the window leaves
    // the screen and the icon takes its place; elsewhere it stays minimised as usual,
    // so that it can always be reached.
    void WindowMinimised();
    // Shows the window in front and removes the icon.
    void Restore();
    // Closes the window as its close button does; if the close is abandoned the
    // window stays hidden and the icon stays.
    void Exit();

private:
    QWidget& window_;
    QMenu* menu_;
    QSystemTrayIcon* icon_;
};

} // namespace flowsizer
