// `TmainForm`, the main window: its widgets bound to the window's logic.
#pragma once

#include "app/duct/ControlIds.h"
#include "app/duct/Form.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace flowsizer {

class Controls;
class FieldKeyFilter;
class LazyControls;
class MainFormLogic;
class ResultsActions;
class TAboutForm;
class TrayIcon;
class ViewGeometry;

class TmainForm : public QWidget {
    Q_OBJECT

public:
    // Builds the window and runs the start-up load.
    explicit TmainForm(FormPaths paths);
    ~TmainForm() override;

    // The controls as the logic sees them.
    Controls& Widgets();
    // The window that "О программе..." opens; one is made when it is first opened otherwise.
    void SetAboutForm(TAboutForm* aboutForm) { aboutForm_ = aboutForm; }
    // Makes the window «Расчёт сети…» opens, over the same files, as a child of `parent`.
    using ChildWindowFactory = std::function<QWidget*(const FormPaths& paths, QWidget* parent)>;
    void SetNetworkWindowFactory(ChildWindowFactory factory) {
        networkWindowFactory_ = std::move(factory);
    }
    // «Расчёт сети…»: a new window «Расчёт по участкам» with a new project.
    QWidget* OpenNetworkWindow();

signals:
    // The window closed; the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildWindow();
    void ConnectControls();
    void ConnectChart();
    void ConnectControl(AnyControlId control, QWidget& widget);
    // Binds the controls of a page built on its first showing.
    void PageBuilt();
    void lbl_AboutClick();

    std::unique_ptr<ViewGeometry> geometry_;
    std::unique_ptr<LazyControls> controls_;
    std::unique_ptr<MainFormLogic> logic_;
    FieldKeyFilter* keyFilter_ = nullptr;
    TrayIcon* tray_ = nullptr;
    ResultsActions* resultsActions_ = nullptr;
    TAboutForm* aboutForm_ = nullptr;
    ChildWindowFactory networkWindowFactory_;
    // Windows opened from this one; each asks about its own unsaved work before this closes.
    std::vector<QPointer<QWidget>> childWindows_;
};

} // namespace flowsizer
