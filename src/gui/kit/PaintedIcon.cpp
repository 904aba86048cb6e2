// The icon engines behind painted and deferred icons.
#include "PaintedIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <optional>
#include <utility>

namespace flowsizer {
namespace {

// Draws an icon's pixmap at the device pixel ratio of the painter it is painted with.
void PaintScaled(QIconEngine& engine, QPainter& painter, const QRect& rect, QIcon::Mode mode,
                 QIcon::State state) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatio() : 1.0;
    QPixmap pixmap = engine.pixmap(rect.size() * ratio, mode, state);
    pixmap.setDevicePixelRatio(ratio);
    painter.drawPixmap(rect, pixmap);
}

class PaintedIconEngine : public QIconEngine {
public:
    PaintedIconEngine(PictureMaker make, QList<QSize> sizes)
        : make_(std::move(make)), sizes_(std::move(sizes)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        PaintScaled(*this, *painter, rect, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QString key =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
        if (const auto cached = drawn_.constFind(key); cached != drawn_.constEnd()) {
            return *cached;
        }
        QPixmap pixmap = make_(size);
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            // Disabled and selected icons look as the style makes them from the picture.
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        drawn_.insert(key, pixmap);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal /*scale*/) override {
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }
    QIconEngine* clone() const override { return new PaintedIconEngine(make_, sizes_); }
    QString key() const override { return QStringLiteral("flowsizer-painted"); }

private:
    PictureMaker make_;
    QList<QSize> sizes_;
    QHash<QString, QPixmap> drawn_;
};

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> load) : load_(std::move(load)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(load_); }
    QString key() const override { return QStringLiteral("flowsizer-deferred"); }

private:
    const QIcon& Icon() {
        if (!icon_) {
            icon_ = load_();
        }
        return *icon_;
    }

    std::function<QIcon()> load_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon PaintedIcon(PictureMaker make, QList<QSize> sizes) {
    return QIcon(new PaintedIconEngine(std::move(make), std::move(sizes)));
}

QIcon DeferredIcon(std::function<QIcon()> load) {
    return QIcon(new DeferredIconEngine(std::move(load)));
}

} // namespace flowsizer
