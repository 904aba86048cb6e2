// Line schematics of the fittings, as a handbook draws them: the walls in outline, the air's
// way in blue, the parameters' letters where they are measured. Each is drawn on a 200 by 90
// grid, scaled to the picture's size.
#include "FittingPictures.h"

#include "gui/kit/PictureKit.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace flowsizer {
namespace {

constexpr QSizeF kGrid(200, 90);

class Sketch {
public:
    Sketch(QPainter& painter, const QColor& ink) : painter_(painter), ink_(ink) {}

    // A wall along the points, or along a path with arcs.
    void Wall(const QPolygonF& points) {
        QPainterPath path;
        path.addPolygon(points);
        Wall(path);
    }
    void Wall(const QPainterPath& path) {
        painter_.setPen(QPen(ink_, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
    }

    // The air's way along `path` with an arrow head at its end; the way whose ζ the kind
    // gives is bold, another one faint.
    void Air(const QPainterPath& path, bool given = true) {
        QColor colour = kAir;
        if (!given) {
            colour.setAlphaF(0.4);
        }
        const double width = given ? 2.4 : 1.4;
        painter_.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);

        const double angle = path.angleAtPercent(1) * std::numbers::pi / 180;
        const QPointF along(std::cos(angle), -std::sin(angle));
        const QPointF across(-along.y(), along.x());
        const QPointF tip = path.pointAtPercent(1);
        const double length = 3.5 * width;
        const double halfWidth = 1.6 * width;
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        painter_.drawPolygon(QPolygonF({tip, tip - along * length + across * halfWidth,
                                        tip - along * length - across * halfWidth}));
    }
    void Air(const QPolygonF& points, bool given = true) {
        QPainterPath path;
        path.addPolygon(points);
        Air(path, given);
    }

    // A parameter's letters centred on `at`.
    void Letters(QPointF at, const QString& text) {
        painter_.setPen(ink_);
        const QRectF room(at.x() - 40, at.y() - 20, 80, 40);
        painter_.drawText(room, Qt::AlignCenter, text);
    }

private:
    QPainter& painter_;
    const QColor& ink_;
};

// A straight run of duct between x0 and x1 whose walls are at yTop and yBottom.
void Run(Sketch& sketch, double x0, double x1, double yTop, double yBottom) {
    sketch.Wall(QPolygonF({{x0, yTop}, {x1, yTop}}));
    sketch.Wall(QPolygonF({{x0, yBottom}, {x1, yBottom}}));
}

// A quarter arc from the bottom of a circle about `centre` to its right: a bend turning from
// the right-going run upward.
QPainterPath QuarterTurn(QPointF from, QPointF centre, double radius, QPointF then) {
    QPainterPath path(from);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 270, 90);
    path.lineTo(then);
    return path;
}

void RoundBend(Sketch& s) {
    const QPointF centre(100, 30);
    s.Wall(QuarterTurn({10, 80}, centre, 50, {150, 4}));
    s.Wall(QuarterTurn({10, 60}, centre, 30, {130, 4}));
    s.Air(QuarterTurn({16, 70}, centre, 40, {140, 8}));
    s.Letters({86, 36}, "R");
    s.Letters({170, 62}, "δ");
}

void MiterBend(Sketch& s) {
    s.Wall(QPolygonF({{10, 80}, {150, 80}, {150, 4}}));
    s.Wall(QPolygonF({{10, 60}, {130, 60}, {130, 4}}));
    s.Air(QPolygonF({{16, 70}, {140, 70}, {140, 8}}));
    s.Letters({170, 62}, "δ");
}

// A wall across the picture at x = 60 with an opening from y 35 to 55 into a duct.
void WallWithOpening(Sketch& s) {
    s.Wall(QPolygonF({{60, 4}, {60, 35}}));
    s.Wall(QPolygonF({{60, 55}, {60, 86}}));
}

void SharpEntry(Sketch& s) {
    WallWithOpening(s);
    Run(s, 60, 190, 35, 55);
    s.Air(QPolygonF({{14, 45}, {180, 45}}));
    s.Air(QPolygonF({{20, 14}, {52, 38}}), false);
    s.Air(QPolygonF({{20, 76}, {52, 52}}), false);
}

void RoundedEntry(Sketch& s) {
    QPainterPath top({60, 4});
    top.lineTo(60, 20);
    top.arcTo(QRectF(60, 5, 30, 30), 180, 90);
    top.lineTo(190, 35);
    s.Wall(top);
    QPainterPath bottom({60, 86});
    bottom.lineTo(60, 70);
    bottom.arcTo(QRectF(60, 55, 30, 30), 180, -90);
    bottom.lineTo(190, 55);
    s.Wall(bottom);
    s.Air(QPolygonF({{14, 45}, {180, 45}}));
    s.Letters({46, 28}, "r");
}

void FreeExit(Sketch& s) {
    Run(s, 10, 120, 35, 55);
    s.Air(QPolygonF({{16, 45}, {186, 45}}));
    s.Air(QPolygonF({{124, 40}, {180, 18}}), false);
    s.Air(QPolygonF({{124, 50}, {180, 72}}), false);
}

// A cone between a duct of half-width `inlet` and one of half-width `outlet` about y = 45.
void Cone(Sketch& s, double inlet, double outlet) {
    s.Wall(QPolygonF({{10, 45 - inlet}, {70, 45 - inlet}, {130, 45 - outlet}, {190, 45 - outlet}}));
    s.Wall(QPolygonF({{10, 45 + inlet}, {70, 45 + inlet}, {130, 45 + outlet}, {190, 45 + outlet}}));
    s.Air(QPolygonF({{16, 45}, {182, 45}}));
    s.Letters({40, 45 + inlet + 10}, "d1");
    s.Letters({160, 45 + outlet + 10}, "d2");
    s.Letters({100, 45 - std::max(inlet, outlet) - 6}, "α");
}

void Diffuser(Sketch& s) {
    Cone(s, 9, 22);
}

void Confuser(Sketch& s) {
    Cone(s, 22, 9);
}

// A tee: the run along y 55–75, the branch up along x 90–110. A supply tee's air comes in
// from the left and parts; an exhaust tee's branch joins the run and leaves to the right.
void Tee(Sketch& s, bool supply, bool branchGiven) {
    s.Wall(QPolygonF({{10, 75}, {190, 75}}));
    s.Wall(QPolygonF({{10, 55}, {90, 55}, {90, 4}}));
    s.Wall(QPolygonF({{110, 4}, {110, 55}, {190, 55}}));
    QPainterPath branch;
    if (supply) {
        branch.moveTo(16, 65);
        branch.quadTo(100, 65, 100, 10);
        s.Letters({36, 84}, "qc, dc");
    } else {
        branch.moveTo(100, 10);
        branch.quadTo(100, 65, 184, 65);
        s.Letters({164, 84}, "qc, dc");
    }
    s.Air(QPolygonF({{16, 65}, {184, 65}}), !branchGiven);
    s.Air(branch, branchGiven);
    s.Letters({140, 14}, "qb, db");
}

void Diaphragm(Sketch& s) {
    Run(s, 10, 190, 25, 65);
    s.Wall(QPolygonF({{100, 25}, {100, 38}}));
    s.Wall(QPolygonF({{100, 52}, {100, 65}}));
    s.Air(QPolygonF({{16, 45}, {184, 45}}));
    s.Letters({124, 16}, "d0");
    s.Letters({30, 16}, "d");
}

void Grille(Sketch& s) {
    Run(s, 10, 130, 25, 65);
    for (double y = 27; y < 64; y += 7) {
        s.Wall(QPolygonF({{128, y}, {138, y + 5}}));
    }
    s.Air(QPolygonF({{16, 45}, {186, 45}}));
    s.Letters({160, 16}, "f0");
    s.Letters({30, 16}, "F");
}

void Custom(Sketch& s) {
    Run(s, 10, 80, 35, 55);
    Run(s, 120, 190, 35, 55);
    s.Wall(QPolygonF({{80, 25}, {120, 25}, {120, 65}, {80, 65}, {80, 25}}));
    s.Letters({100, 45}, "ζ");
    s.Air(QPolygonF({{16, 45}, {70, 45}}));
    s.Air(QPolygonF({{130, 45}, {184, 45}}));
}

struct Drawing {
    std::string_view code;
    void (*draw)(Sketch&);
};

constexpr Drawing kDrawings[] = {
    {"elbow.round", RoundBend},
    {"elbow.miter", MiterBend},
    {"entry.sharp", SharpEntry},
    {"entry.rounded", RoundedEntry},
    {"exit.free", FreeExit},
    {"diffuser", Diffuser},
    {"confuser", Confuser},
    {"tee.supply.branch", [](Sketch& s) { Tee(s, true, true); }},
    {"tee.supply.run", [](Sketch& s) { Tee(s, true, false); }},
    {"tee.exhaust.branch", [](Sketch& s) { Tee(s, false, true); }},
    {"tee.exhaust.run", [](Sketch& s) { Tee(s, false, false); }},
    {"diaphragm", Diaphragm},
    {"grille", Grille},
    {"custom", Custom},
};

} // namespace

QPixmap FittingPicture(std::string_view code, QSize size, qreal ratio, const QColor& ink,
                       const QFont& font) {
    QPixmap pixmap = TransparentPixmap(size, ratio);
    for (const Drawing& drawing : kDrawings) {
        if (drawing.code != code) {
            continue;
        }
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = std::min(size.width() / kGrid.width(), size.height() / kGrid.height());
        painter.translate((size.width() - kGrid.width() * scale) / 2,
                          (size.height() - kGrid.height() * scale) / 2);
        painter.scale(scale, scale);
        // The letters keep the window's size whatever the scale of the grid.
        QFont letters(font);
        letters.setPixelSize(std::max(1, static_cast<int>(QFontInfo(font).pixelSize() / scale)));
        painter.setFont(letters);
        Sketch sketch(painter, ink);
        drawing.draw(sketch);
        break;
    }
    return pixmap;
}

} // namespace flowsizer
