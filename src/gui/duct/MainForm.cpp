// The main window: the docked areas, the design states, and the signals of every
// control forwarded to the logic.
#include "MainForm.h"

#include "AboutForm.h"
#include "CompactTabStyle.h"
#include "FieldKeyFilter.h"
#include "FittingsPickerButton.h"
#include "FrictionChartView.h"
#include "LazyControls.h"
#include "LazyPage.h"
#include "LinkLabel.h"
#include "MainFormLayout.h"
#include "Pictures.h"
#include "RadioGroup.h"
#include "ResultsActions.h"
#include "TrayIcon.h"
#include "ViewGeometry.h"
#include "WidgetFactory.h"
#include "gui/kit/ApplicationIcon.h"
#include "gui/kit/MessageBoxes.h"
#include "gui/kit/WindowFont.h"

#include "app/duct/ChartInputs.h"
#include "app/duct/ControlTable.h"
#include "app/duct/MainFormLogic.h"
#include "platform/Version.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace flowsizer {
namespace {

constexpr int kPageControlWidth = 467;
constexpr int kStatusPanelHeight = 20;

QWidget* BuildStatusPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName("pnl_1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedHeight(kStatusPanelHeight);
    auto* thanks =
        new QLabel("Спасибо за использование программы для подбора воздуховодов Flowsizer", panel);
    thanks->setObjectName("lbl_2");
    thanks->move(12, 6);
    thanks->adjustSize();
    auto* about = new LinkLabel("О программе...", panel);
    about->setObjectName("lbl_About");
    about->adjustSize();
    return panel;
}

// The friction chart's tab shows an icon, its name in the tooltip: the three captions
// before it leave no room for a fourth in the page control's fixed width. The icon is as
// high as a caption's line, so the row of tabs keeps its height.
void AddChartTab(QTabWidget& pages) {
    const QString name = "Номограмма";
    const int line = pages.fontMetrics().height();
    pages.tabBar()->setIconSize({line, line});
    const int index = pages.addTab(new FrictionChartView(&pages), ChartIcon(), QString());
    pages.setTabToolTip(index, name);
    pages.tabBar()->setAccessibleTabName(index, name);
}

QWidget* BuildPageControl(QWidget* parent) {
    auto* pages = new QTabWidget(parent);
    pages->setObjectName("pgc_1");
    pages->setFixedWidth(kPageControlWidth);
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(pages);
    pages->tabBar()->setStyle(tabStyle);
    pages->addTab(BuildSelectionTab(pages), "Подбор воздуховода");
    pages->addTab(new LazyPage("TabSheet3", BuildEditorTab, pages), "Редактирование воздуховодов");
    pages->addTab(new LazyPage("TabSheet14", BuildExtraTab, pages), "Дополнительные расчеты");
    AddChartTab(*pages);
    return pages;
}

} // namespace

TmainForm::TmainForm(FormPaths paths) {
    BuildWindow();
    geometry_ = std::make_unique<ViewGeometry>(*this);
    controls_ = std::make_unique<LazyControls>(*this, *geometry_);
    logic_ = std::make_unique<MainFormLogic>(*controls_, std::move(paths));
    ConnectChart();
    tray_ = new TrayIcon(*this);
    ConnectControls();
    resultsActions_ = new ResultsActions(*this, logic_->GetForm());
    logic_->Create();

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

TmainForm::~TmainForm() {
    // The widgets outlive the logic: a combo box that loses the focus as the window
    // goes away still signals, and must not reach it.
    for (const QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
}

Controls& TmainForm::Widgets() {
    return *controls_;
}

void TmainForm::BuildWindow() {
    setObjectName("mainForm");
    setWindowTitle(ApplicationTitle());
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(MainWindowFont());

    auto* areas = new QHBoxLayout;
    areas->setSpacing(0);
    areas->addWidget(BuildInputPanel(this), 1);
    areas->addWidget(BuildPageControl(this));

    setContentsMargins(kWindowBorder, kWindowBorder, kWindowBorder, kWindowBorder);
    auto* client = new QVBoxLayout(this);
    client->setSizeConstraint(QLayout::SetNoConstraint);
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);
    client->addLayout(areas, 1);
    client->addWidget(BuildStatusPanel(this));
}

void TmainForm::ConnectControls() {
    auto* findButton = findChild<QPushButton*>(ObjectName(Ctl::FindSizesBtn));
    keyFilter_ = new FieldKeyFilter(*logic_, *findButton, this);
    for (const ControlDeclaration& declaration : ControlDeclarations()) {
        if (QWidget* widget = controls_->Widget(declaration.id)) {
            ConnectControl(declaration.id, *widget);
        }
    }
    connect(findChild<LinkLabel*>("lbl_About"), &LinkLabel::clicked, this,
            &TmainForm::lbl_AboutClick);
    new FittingsPickerButton(*findChild<QLineEdit*>(ObjectName(Ctl::KMSLe)), *logic_);
    connect(findChild<QPushButton*>(ObjectName(Ctl::NetworkBtn)), &QPushButton::clicked, this,
            [this] { OpenNetworkWindow(); });
    for (LazyPage* page : findChildren<LazyPage*>()) {
        connect(page, &LazyPage::built, this, &TmainForm::PageBuilt);
    }
}

void TmainForm::PageBuilt() {
    for (const AnyControlId control : controls_->AdoptBuiltWidgets()) {
        ConnectControl(control, *controls_->Widget(control));
    }
    resultsActions_->AddGroupMenus();
}

QWidget* TmainForm::OpenNetworkWindow() {
    if (!networkWindowFactory_) {
        return nullptr;
    }
    QWidget* window = networkWindowFactory_(logic_->GetForm().Paths(), this);
    childWindows_.emplace_back(window);
    window->show();
    return window;
}

void TmainForm::ConnectChart() {
    auto* chart = findChild<FrictionChartView*>("FrictionChart");
    chart->SetSource([this] { return ReadChartInputs(logic_->GetForm()); });
    logic_->GetForm().SetRecalculatedHandler([chart] { chart->Invalidate(); });
}

void TmainForm::ConnectControl(AnyControlId control, QWidget& widget) {
    const auto changed = [this, control] { logic_->UserChanged(control); };
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        connect(edit, &QLineEdit::textEdited, this, changed);
        keyFilter_->Watch(*edit);
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, changed);
        connect(combo, &QComboBox::activated, this, changed);
        keyFilter_->Watch(*combo);
    } else if (auto* group = qobject_cast<RadioGroup*>(&widget)) {
        connect(group, &RadioGroup::userChanged, this, changed);
    } else if (auto* box = qobject_cast<QCheckBox*>(&widget)) {
        connect(box, &QCheckBox::clicked, this, changed);
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        if (const auto clicked = ControlCast<ButtonId>(control)) {
            connect(button, &QPushButton::clicked, this,
                    [this, id = *clicked] { logic_->UserClicked(id); });
        }
    }
}

void TmainForm::lbl_AboutClick() {
    if (aboutForm_ == nullptr) {
        aboutForm_ = new TAboutForm(this);
    }
    aboutForm_->exec();
}

void TmainForm::closeEvent(QCloseEvent* event) {
    // Each network window asks about its own unsaved project first.
    for (const QPointer<QWidget>& window : childWindows_) {
        if (window && !window->close()) {
            event->ignore();
            return;
        }
    }
    if (!logic_->Close()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void TmainForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        tray_->WindowMinimised();
    }
}

void TmainForm::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took presses the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        findChild<QPushButton*>(ObjectName(Ctl::FindSizesBtn))->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace flowsizer
