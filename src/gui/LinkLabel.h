// A label that acts as a link: blue, underlined, hand cursor, clicked by the mouse.
#pragma once

#include <QLabel>

namespace flowsizer {

class LinkLabel : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace flowsizer
