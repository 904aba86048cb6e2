// The logic's view of the main window: typed reads and writes of its controls,
// change events raised as the window raises them, and the window's evaluator.
#pragma once

#include "Controls.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flowsizer {

class TMathParser;

// Where the window finds its files.
struct FormPaths {
    std::filesystem::path settingsFile;
    std::filesystem::path catalogueFolder;
};

class Form {
public:
    using ChangeHandler = std::function<void(const std::string& name)>;

    Form(Controls& controls, FormPaths paths);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Runs for every change of a control's value, made by the user or the program,
    // except while a ChangeEventPause lives.
    void SetChangeHandler(ChangeHandler handler) { changed_ = std::move(handler); }
    void RaiseChange(const std::string& name);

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

    std::string Text(const std::string& name) const { return controls_.Text(name); }
    // Writes a text; a text that really changes raises the control's change event.
    void WriteText(const std::string& name, const std::string& text);

    int ItemIndex(const std::string& name) const { return controls_.ItemIndex(name); }
    // Selects an item of a radio group; a real change raises its change event.
    void WriteItemIndex(const std::string& name, int index);

    bool Checked(const std::string& name) const { return controls_.Checked(name); }
    void WriteChecked(const std::string& name, bool checked);

    // A combo box entry selected by the program: shows its text, raises nothing.
    void SelectComboItem(const std::string& name, int index);
    // The position of a combo box's text among its items, -1 when it is none of them.
    int ComboItemIndex(const std::string& name) const;

    void SetEnabled(const std::string& name, bool enabled) { controls_.SetEnabled(name, enabled); }

    // A plain number field, by the user's decimal separator (EConvertError otherwise).
    double Number(const std::string& name) const;
    // An expression field, compiled and executed by the window's evaluator.
    double Expression(const std::string& name);
    TMathParser& MthPars() { return *mthPars_; }

    // Whether the size texts are in millimetres ("Размерность" on its second item).
    bool Millimetres() const { return ItemIndex("m_mmRg") != 0; }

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
