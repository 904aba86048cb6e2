// A widget that shows a picture drawn for its own size and the screen's device pixel
// ratio, once, when it is first painted.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace flowsizer {

class PictureView : public QWidget {
    Q_OBJECT

public:
    // Draws the picture for a size in logical pixels, a device pixel ratio and the
    // widget's font.
    using Drawing = std::function<QPixmap(QSize size, qreal ratio, const QFont& font)>;

    PictureView(Drawing drawing, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Drawing drawing_;
    QPixmap drawn_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
};

} // namespace flowsizer
