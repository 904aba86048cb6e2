// Typed access to the window's controls, with the change events of real changes.
#include "Form.h"

#include "parser/MathParser.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace flowsizer {

Form::Form(Controls& controls, FormPaths paths)
    : controls_(controls), paths_(std::move(paths)), mthPars_(std::make_unique<TMathParser>()) {}

Form::~Form() = default;

void Form::RaiseChange(AnyControlId control) {
    if (changed_ && !paused_) {
        changed_(control);
    }
}

void Form::WriteText(TextId control, const std::string& text) {
    if (controls_.Text(control) == text) {
        return;
    }
    controls_.SetText(control, text);
    RaiseChange(control);
}

void Form::WriteItemIndex(RadioGroupId group, int index) {
    const int count = static_cast<int>(controls_.Items(group).size());
    index = std::clamp(index, -1, count - 1);
    if (controls_.ItemIndex(group) == index) {
        return;
    }
    controls_.SetItemIndex(group, index);
    RaiseChange(group);
}

void Form::WriteChecked(CheckBoxId box, bool checked) {
    if (controls_.Checked(box) == checked) {
        return;
    }
    controls_.SetChecked(box, checked);
    RaiseChange(box);
}

void Form::SelectComboItem(ComboBoxId combo, int index) {
    const auto items = controls_.Items(combo);
    if (index >= 0 && index < static_cast<int>(items.size())) {
        controls_.SetText(combo, items[static_cast<std::size_t>(index)]);
    }
}

int Form::ComboItemIndex(ComboBoxId combo) const {
    const auto items = controls_.Items(combo);
    const auto it = std::find(items.begin(), items.end(), controls_.Text(combo));
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

double Form::Number(TextId control) const {
    return ReadNumber(Text(control));
}

double Form::Expression(TextId control) {
    mthPars_->StringToScript(Text(control));
    return mthPars_->ExecuteScript();
}

} // namespace flowsizer
