// A label that acts as a link: blue, underlined, hand cursor, clicked by the mouse or, when
// it has the focus (Tab reaches it), by Enter or Space.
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
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace flowsizer
