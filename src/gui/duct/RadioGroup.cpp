// The radio buttons of a group, spread evenly over its height below the caption.
#include "RadioGroup.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace flowsizer {
namespace {

constexpr int kLeftMargin = 6;
constexpr int kFrameWidth = 2;

} // namespace

RadioGroup::RadioGroup(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !programWrite_) {
            emit userChanged();
        }
    });
}

QStringList RadioGroup::Items() const {
    QStringList items;
    for (const QAbstractButton* button : buttons_.buttons()) {
        items.append(button->text());
    }
    return items;
}

void RadioGroup::SetItems(const QStringList& items) {
    const QList<QAbstractButton*> old = buttons_.buttons();
    if (old.size() == items.size()) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            old[i]->setText(items[i]);
        }
        return;
    }
    const int selected = ItemIndex();
    for (QAbstractButton* button : old) {
        buttons_.removeButton(button);
        // The change that rebuilds the items may come from one of these buttons.
        button->hide();
        button->deleteLater();
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_.addButton(button, static_cast<int>(i));
        button->show();
    }
    SetItemIndex(selected < items.size() ? selected : -1);
    ArrangeButtons();
    JoinTabOrder();
}

void RadioGroup::JoinTabOrder() {
    // New widgets join the Tab order at the window's end; the buttons belong where their
    // group stands, after the last field that Tab reaches before it.
    QWidget* previous = previousInFocusChain();
    while (previous != window() &&
           (previous->focusPolicy() == Qt::NoFocus || previous->focusProxy() != nullptr)) {
        previous = previous->previousInFocusChain();
    }
    for (QAbstractButton* button : buttons_.buttons()) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

void RadioGroup::SetItemIndex(int index) {
    programWrite_ = true;
    if (QAbstractButton* button = buttons_.button(index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = buttons_.checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        buttons_.setExclusive(false);
        checked->setChecked(false);
        buttons_.setExclusive(true);
    }
    programWrite_ = false;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void RadioGroup::ArrangeButtons() {
    const QList<QAbstractButton*> items = buttons_.buttons();
    if (items.isEmpty()) {
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect contents =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int pitch = contents.height() / static_cast<int>(items.size());
    // Up to the frame, not just the contents: a long item keeps its last letters under
    // styles with wide group margins.
    const int width = rect().width() - kFrameWidth - kLeftMargin;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const int buttonHeight = std::min(items[i]->sizeHint().height(), pitch);
        const int y = contents.top() + static_cast<int>(i) * pitch + (pitch - buttonHeight) / 2;
        items[i]->setGeometry(kLeftMargin, y, width, buttonHeight);
    }
}

} // namespace flowsizer
