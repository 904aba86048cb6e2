// `TmainForm`, the main window: its widgets bound to the window's logic.
#pragma once

#include "app/ControlIds.h"
#include "app/Form.h"

#include <QWidget>

#include <memory>

namespace flowsizer {

class Controls;
class FieldKeyFilter;
class LazyControls;
class MainFormLogic;
class NetworkWindow;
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
    // «Расчёт сети…»: a new window «Расчёт по участкам» with a new project.
    NetworkWindow* OpenNetworkWindow();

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
};

} // namespace flowsizer
