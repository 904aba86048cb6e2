// Building a page's controls on its first showing.
#include "LazyPage.h"

#include <utility>
#include <vector>

namespace flowsizer {

LazyPage::LazyPage(const QString& name, std::function<void(QWidget& page)> build, QWidget* parent)
    : QWidget(parent), build_(std::move(build)) {
    setObjectName(name);
}

void LazyPage::Build() {
    if (IsBuilt()) {
        return;
    }
    const auto build = std::exchange(build_, nullptr);
    build(*this);
    JoinTabOrder();
    // Children made inside a page already on screen wait to be shown, as after any
    // widget's creation; those the builder did not hide appear with the page.
    if (isVisible()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
    }
    emit built();
}

// Widgets made after the window join its Tab order at the end, behind the controls of the
// status bar. setTabOrder moves a widget right after another, but refuses widgets that take
// no focus; those (the page, labels, group boxes) take Tab focus only while they are moved,
// so that the page's whole chain follows the page as if it had been built with the window.
// A group's radio buttons, made later, then find their place after the page's fields too.
void LazyPage::JoinTabOrder() {
    std::vector<QWidget*> chain;
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        // A widget that hands its focus to another passes a focus policy on to it.
        if (isAncestorOf(widget) && widget->focusProxy() == nullptr) {
            chain.push_back(widget);
        }
    }
    std::vector<QWidget*> lent;
    const auto lendFocus = [&lent](QWidget* widget) {
        if (widget->focusPolicy() == Qt::NoFocus) {
            widget->setFocusPolicy(Qt::TabFocus);
            lent.push_back(widget);
        }
    };
    lendFocus(this);
    QWidget* previous = this;
    for (QWidget* widget : chain) {
        lendFocus(widget);
        setTabOrder(previous, widget);
        previous = widget;
    }
    for (QWidget* widget : lent) {
        widget->setFocusPolicy(Qt::NoFocus);
    }
}

void LazyPage::showEvent(QShowEvent* event) {
    Build();
    QWidget::showEvent(event);
}

} // namespace flowsizer
