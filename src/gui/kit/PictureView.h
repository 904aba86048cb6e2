// A widget that shows a picture drawn for its own size and the screen's device pixel
// ratio when it is first painted, and again only when one of them, the font or the
// palette changes.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace flowsizer {

class PictureView : public QWidget {
    Q_OBJECT

public:
    // Draws the picture for a size in logical pixels and a device pixel ratio, in the
    // widget's font and palette.
    using Drawing = std::function<QPixmap(QSize size, qreal ratio, const QWidget& view)>;

    PictureView(Drawing drawing, QWidget* parent);

    // Draws the picture anew, for a drawing that shows something else now.
    void Redraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Drawing drawing_;
    QPixmap drawn_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
};

} // namespace flowsizer
