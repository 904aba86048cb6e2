// The logic's view of the main window: typed reads and writes of its controls,
// change events raised as the window raises them, and the window's evaluator.
#pragma once

#include "ControlIds.h"
#include "Controls.h"
#include "app/kit/FormPaths.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flowsizer {

class TMathParser;

class Form {
public:
    using ChangeHandler = std::function<void(AnyControlId control)>;

    Form(Controls& controls, FormPaths paths);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs for every change of a control's value, made by the user or the program,
    // except while a ChangeEventPause lives.
    void SetChangeHandler(ChangeHandler handler) { changed_ = std::move(handler); }
    void RaiseChange(AnyControlId control);

    // Runs after every recalculation, whether it ran to its end or stopped early.
    void SetRecalculatedHandler(std::function<void()> handler) {
        recalculated_ = std::move(handler);
    }
    void Recalculated() const {
        if (recalculated_) {
            recalculated_();
        }
    }

    Controls& Widgets() { return controls_; }
    const FormPaths& Paths() const { return paths_; }

    std::string Text(TextId control) const { return controls_.Text(control); }
    // Writes a text; a text that really changes raises the control's change event.
    void WriteText(TextId control, const std::string& text);

    int ItemIndex(RadioGroupId group) const { return controls_.ItemIndex(group); }
    // Selects an item of a radio group; a real change raises its change event.
    void WriteItemIndex(RadioGroupId group, int index);

    bool Checked(CheckBoxId box) const { return controls_.Checked(box); }
    void WriteChecked(CheckBoxId box, bool checked);

    // A combo box entry selected by the program: shows its text, raises nothing.
    void SelectComboItem(ComboBoxId combo, int index);
    // The position of a combo box's text among its items, -1 when it is none of them.
    int ComboItemIndex(ComboBoxId combo) const;

    void SetEnabled(AnyControlId control, bool enabled) { controls_.SetEnabled(control, enabled); }

    // A plain number field, by the user's decimal separator (EConvertError otherwise).
    double Number(TextId control) const;
    // An expression field, compiled and executed by the window's evaluator.
    double Expression(TextId control);
    TMathParser& MthPars() { return *mthPars_; }

    // Whether the size texts are in millimetres ("Размерность" on its second item).
    bool Millimetres() const { return ItemIndex(Ctl::m_mmRg) != 0; }

    // The catalogue in the editor grid as last loaded or saved, to tell unsaved edits.
    struct EditedCatalogue {
        int item = -1; // of `DuctSelectionRg`; -1 until a catalogue is loaded
        std::vector<std::string> savedRows;
    };
    EditedCatalogue& Edited() { return edited_; }

    // While one lives, the program's writes raise no change events.
    class ChangeEventPause {
    public:
        explicit ChangeEventPause(Form& form) : form_(form), wasPaused_(form.paused_) {
            form.paused_ = true;
        }
        ~ChangeEventPause() { form_.paused_ = wasPaused_; }
        ChangeEventPause(const ChangeEventPause&) = delete;
        ChangeEventPause& operator=(const ChangeEventPause&) = delete;

    private:
        Form& form_;
        bool wasPaused_;
    };

private:
    Controls& controls_;
    FormPaths paths_;
    std::unique_ptr<TMathParser> mthPars_;
    ChangeHandler changed_;
    EditedCatalogue edited_;
    std::function<void()> recalculated_;
    bool paused_ = false;
};

} // namespace flowsizer
