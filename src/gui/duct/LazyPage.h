// A page of the page control whose controls are built when it is first shown, so that
// a start-up that never opens it does not pay for them.
#pragma once

#include <QWidget>

#include <functional>

namespace flowsizer {

class LazyPage : public QWidget {
    Q_OBJECT

public:
    // `build` fills the page with its controls.
    LazyPage(const QString& name, std::function<void(QWidget& page)> build, QWidget* parent);

    bool IsBuilt() const { return !build_; }
    // Builds the controls now, if they are not built yet.
    void Build();

signals:
    // The controls exist now; emitted once.
    void built();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Puts the page's new widgets where the page stands in the window's Tab order.
    void JoinTabOrder();

    std::function<void(QWidget& page)> build_;
};

} // namespace flowsizer
