// A label that acts as a link: in the palette's link colour, underlined, hand cursor,
// clicked by the mouse or, when it has the focus (Tab reaches it, and a focus frame shows
// it), by Enter or Space.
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
    void paintEvent(QPaintEvent* event) override;
};

} // namespace flowsizer
