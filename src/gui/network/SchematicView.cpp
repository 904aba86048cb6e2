// A canvas as large as the drawing inside a scroll area; a click finds the section whose
// line and labels enclose it.
#include "SchematicView.h"

#include "render/SchematicPainter.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace flowsizer {

// Shows a network drawing in a scroll area and reports which section was clicked. SchematicView
// forwards Show and Select to the canvas, which keeps the drawing and the selected id and repaints
// from them. A click only emits sectionClicked; the highlight moves when Select is called.
class SchematicCanvas : public QWidget {
public:
    explicit SchematicCanvas(SchematicView& view) : QWidget(&view), view_(view) {
        // Qt then does not clear the background, so paintEvent has to fill the whole widget before
        // drawing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void Show(Schematic schematic) {
        schematic_ = std::move(schematic);
        // Rounds up so that a fractional edge is not cut off: a width of 812.3 gives 813. The 240
        // by 60 minimum leaves room for a message when the drawing is smaller. The selected id is
        // kept.
        resize(static_cast<int>(std::ceil(std::max(schematic_.width, 240.0))),
               static_cast<int>(std::ceil(std::max(schematic_.height, 60.0))));
        update();
    }

    void Select(std::optional<int> id) {
        selected_ = id;
        update();
    }

    const Schematic& Shown() const { return schematic_; }
    std::optional<int> Selected() const { return selected_; }

    // The rectangle of a section's line and labels.
    QRect Area(int id) const {
        // An id not in the drawing gives a null rectangle.
        for (const SchematicSection& section : schematic_.sections) {
            if (section.id == id) {
                return QRectF(QPointF(section.from.x, section.label.box.top),
                              QPointF(section.to.x, section.detail.box.Bottom()))
                    .toAlignedRect();
            }
        }
        return {};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!schematic_.message.empty()) {
            painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::TextWordWrap,
                             QString::fromStdString(schematic_.message));
            return;
        }
        PaintSchematic(painter, schematic_, {0, schematic_.height}, selected_);
    }

    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        // Mouse and drawing coordinates are used one to one, edges included. Where areas overlap
        // the first section in the list wins, and a click outside them all does nothing.
        for (const SchematicSection& section : schematic_.sections) {
            if (at.x() >= section.from.x && at.x() <= section.to.x &&
                at.y() >= section.label.box.top && at.y() <= section.detail.box.Bottom()) {
                emit view_.sectionClicked(section.id);
                return;
            }
        }
    }

private:
    SchematicView& view_;
    Schematic schematic_;
    std::optional<int> selected_;
};

SchematicView::SchematicView(QWidget* parent)
    : QScrollArea(parent), canvas_(new SchematicCanvas(*this)) {
    // The scroll area takes ownership of the canvas and, not being set resizable, leaves it the
    // size Show gave it.
    setWidget(canvas_);
    setBackgroundRole(QPalette::Base);
}

void SchematicView::Show(Schematic schematic) {
    canvas_->Show(std::move(schematic));
}

void SchematicView::Select(std::optional<int> id) {
    canvas_->Select(id);
    if (id) {
        // The vertical margin is half the height plus 20: for a section 100 high, 70 either side
        // of its centre, which takes in the labels too.
        const QRect area = canvas_->Area(*id);
        // Its start, where the number is, rather than its middle.
        ensureVisible(area.left(), area.center().y(), 40, area.height() / 2 + 20);
    }
}

const Schematic& SchematicView::Shown() const {
    return canvas_->Shown();
}

std::optional<int> SchematicView::Selected() const {
    return canvas_->Selected();
}

} // namespace flowsizer
