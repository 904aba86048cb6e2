// Typed access to the window's controls, with the change events of real changes.
#include "Form.h"

#include "parser/MathParser.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace flowsizer {

Form::Form(Controls& controls, FormPaths paths)
    : controls_(controls), paths_(std::move(paths)), mthPars_(std::make_unique<TMathParser>()) {}

Form::~Form() = default;

void Form::RaiseChange(const std::string& name) {
    if (changed_ && !paused_) {
        changed_(name);
    }
}

void Form::WriteText(const std::string& name, const std::string& text) {
    if (controls_.Text(name) == text) {
        return;
    }
    controls_.SetText(name, text);
    RaiseChange(name);
}

void Form::WriteItemIndex(const std::string& name, int index) {
    const int count = static_cast<int>(controls_.Items(name).size());
    index = std::clamp(index, -1, count - 1);
    if (controls_.ItemIndex(name) == index) {
        return;
    }
    controls_.SetItemIndex(name, index);
    RaiseChange(name);
}

void Form::WriteChecked(const std::string& name, bool checked) {
    if (controls_.Checked(name) == checked) {
        return;
    }
    controls_.SetChecked(name, checked);
    RaiseChange(name);
}

void Form::SelectComboItem(const std::string& name, int index) {
    const auto items = controls_.Items(name);
    if (index >= 0 && index < static_cast<int>(items.size())) {
        controls_.SetText(name, items[static_cast<std::size_t>(index)]);
    }
}

int Form::ComboItemIndex(const std::string& name) const {
    const auto items = controls_.Items(name);
    const auto it = std::find(items.begin(), items.end(), controls_.Text(name));
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

double Form::Number(const std::string& name) const {
    return ReadNumber(Text(name));
}

double Form::Expression(const std::string& name) {
    mthPars_->StringToScript(Text(name));
    return mthPars_->ExecuteScript();
}

} // namespace flowsizer
