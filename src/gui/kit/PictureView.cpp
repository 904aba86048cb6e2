// Painting of a picture view: the picture is drawn again only when the size or the
// device pixel ratio changed.
#include "PictureView.h"

#include <QEvent>
#include <QPainter>

#include <utility>

namespace flowsizer {

PictureView::PictureView(Drawing drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)) {}

void PictureView::Redraw() {
    drawn_ = {};
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (drawn_.isNull() || drawnRatio_ != ratio || drawnSize_ != size()) {
        drawn_ = drawing_(size(), ratio, *this);
        drawnRatio_ = ratio;
        drawnSize_ = size();
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void PictureView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        Redraw();
    }
}

} // namespace flowsizer
