// Building a page's controls on its first showing.
#include "LazyPage.h"

#include <utility>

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

void LazyPage::showEvent(QShowEvent* event) {
    Build();
    QWidget::showEvent(event);
}

} // namespace flowsizer
