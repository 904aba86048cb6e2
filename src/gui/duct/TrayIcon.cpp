// The tray icon's states: window shown without an icon, or hidden with the icon.
#include "TrayIcon.h"

#include <QAction>
#include <QTimer>

namespace flowsizer {

TrayIcon::TrayIcon(QWidget& window)
    : QObject(&window), window_(window), menu_(new QMenu(&window)),
      icon_(new QSystemTrayIcon(window.windowIcon(), this)) {
    menu_->setObjectName("PopupMenu1");
    QAction* restore = menu_->addAction("Восстановить", this, &TrayIcon::Restore);
    restore->setObjectName("VosstanovitMi");
    QAction* exit = menu_->addAction("Выход", this, &TrayIcon::Exit);
    exit->setObjectName("VihodMi");

    icon_->setToolTip("Восстановить программу");
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    Restore();
                }
            });
}

void TrayIcon::WindowMinimised() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    // Hidden once the window system has finished minimising it. Its state stays minimised
    // while hidden: clearing it here asked the window system to show it again at once.
    QTimer::singleShot(0, this, [this] {
        window_.hide();
        icon_->show();
    });
}

void TrayIcon::Restore() {
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
    icon_->hide();
}

void TrayIcon::Exit() {
    window_.close();
}

} // namespace flowsizer
