// Sizes, positions and visibility of the controls that the view rules change.
#include "ViewGeometry.h"

#include "StringGrid.h"

#include "app/duct/ControlTable.h"

#include <QTabWidget>

#include <array>
#include <stdexcept>
#include <string>

namespace flowsizer {
namespace {

constexpr int kDesignClientWidth = 773;
constexpr int kDesignClientHeight = 564;
// The settings column right of the line `bvl_1`, cut off in the narrow window.
constexpr int kSettingsColumnWidth = 164;
// `lbl_About` keeps its distance from the right edge of the status panel.
constexpr int kAboutLinkFromRight = kDesignClientWidth - 689;
constexpr int kAboutLinkTop = 6;

struct Layout {
    int clientHeight;
    int gridHeight;
    int findButtonTop;
    int expertBoxTop;
};
constexpr Layout kExpert{580, 220, 494, 422};
constexpr Layout kSimplified{300, 65, 110, 85};

// The results grid shows the captions, velocity and friction loss in the simplified view.
constexpr int kSimplifiedGridRows = 3;

constexpr std::array kExpertFields = {Ctl::LLe,       Ctl::KMSLe,   Ctl::PdopLe,   Ctl::tEdit,
                                      Ctl::OutTempLe, Ctl::DeltaLe, Ctl::PBarEdit, Ctl::PokrLe};

} // namespace

ViewGeometry::ViewGeometry(QWidget& window)
    : window_(window), clientWidth_(kDesignClientWidth), clientHeight_(kDesignClientHeight) {
    ApplyClientSize();
}

QWidget& ViewGeometry::Named(const char* name) const {
    auto* widget = window_.findChild<QWidget*>(name);
    if (widget == nullptr) {
        throw std::logic_error(std::string("The window has no control ") + name);
    }
    return *widget;
}

QWidget& ViewGeometry::Named(AnyControlId control) const {
    return Named(NameOf(control).c_str());
}

void ViewGeometry::ShowExpertLayout(bool expert) {
    const Layout& layout = expert ? kExpert : kSimplified;

    auto& pages = static_cast<QTabWidget&>(Named("pgc_1"));
    if (!expert) {
        pages.setCurrentIndex(0);
    }
    for (int page = 1; page < pages.count(); ++page) {
        pages.setTabVisible(page, expert);
    }

    auto& grid = static_cast<StringGrid&>(Named(Ctl::DuctSG));
    for (int row = kSimplifiedGridRows; row < grid.rowCount(); ++row) {
        grid.setRowHidden(row, !expert);
    }
    grid.resize(grid.width(), layout.gridHeight);

    for (const EditId field : kExpertFields) {
        Named(field).setVisible(expert);
        Named((NameOf(field) + "Label").c_str()).setVisible(expert);
    }

    QWidget& findButton = Named(Ctl::FindSizesBtn);
    findButton.move(findButton.x(), layout.findButtonTop);
    Named(Ctl::NetworkBtn).setVisible(expert);
    QWidget& expertBox = Named(Ctl::UproschCb);
    expertBox.move(expertBox.x(), layout.expertBoxTop);

    clientHeight_ = layout.clientHeight;
    ApplyClientSize();
}

void ViewGeometry::ShowSettingsColumn(bool shown) {
    clientWidth_ = shown ? kDesignClientWidth : kDesignClientWidth - kSettingsColumnWidth;
    ApplyClientSize();
}

void ViewGeometry::ApplyClientSize() {
    window_.setFixedSize(clientWidth_ + 2 * kWindowBorder, clientHeight_ + 2 * kWindowBorder);
    Named("lbl_About").move(clientWidth_ - kAboutLinkFromRight, kAboutLinkTop);
}

} // namespace flowsizer
