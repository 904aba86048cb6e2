// The logic's controls interface over the widgets of the main window, found by their
// object names. Writes only store and show: they emit none of the signals that the
// window forwards to the logic.
#pragma once

#include "app/Controls.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace flowsizer {

class ViewGeometry;

class WidgetControls : public Controls {
public:
    WidgetControls(QWidget& window, ViewGeometry& geometry);

    // Whether the control's widget exists and is known here.
    bool Has(const std::string& name) const {
        return widgets_.contains(QString::fromStdString(name));
    }
    // Looks for the control's widget, made since; returns whether it is known now.
    bool Adopt(const std::string& name);

    std::string Text(const std::string& name) const override;
    void SetText(const std::string& name, const std::string& text) override;
    int ItemIndex(const std::string& name) const override;
    void SetItemIndex(const std::string& name, int index) override;
    std::vector<std::string> Items(const std::string& name) const override;
    void SetItems(const std::string& name, const std::vector<std::string>& items) override;
    bool Checked(const std::string& name) const override;
    void SetChecked(const std::string& name, bool checked) override;
    bool Enabled(const std::string& name) const override;
    void SetEnabled(const std::string& name, bool enabled) override;
    void SetButtonFaceColour(const std::string& name, bool buttonFace) override;
    bool HasFocus(const std::string& name) const override;
    int RowCount(const std::string& grid) const override;
    void SetRowCount(const std::string& grid, int rows) override;
    std::string Cell(const std::string& grid, int row, int column) const override;
    void SetCell(const std::string& grid, int row, int column, const std::string& text) override;
    void MoveRow(const std::string& grid, int from, int to) override;
    int CurrentRow(const std::string& grid) const override;
    void ShowExpertLayout(bool expert) override;
    void ShowSettingsColumn(bool shown) override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& message) override;
    Answer Ask(const std::string& question) override;
    void Beep() override;

private:
    QWidget* Find(const std::string& name) const;
    template <typename Widget> Widget* As(const std::string& name) const;

    QWidget& window_;
    ViewGeometry& geometry_;
    QHash<QString, QWidget*> widgets_;
};

} // namespace flowsizer
