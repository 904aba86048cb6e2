// Entry points of the window's logic and the change events they set off.
#include "MainFormLogic.h"

#include "EventWiring.h"
#include "Handlers.h"
#include "KeyFilter.h"

#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <exception>

namespace flowsizer {
namespace {

constexpr const char* kCloseWithoutSavingQuestion = "Закрыть программу, не сохранив настройки?";

} // namespace

MainFormLogic::MainFormLogic(Controls& controls, FormPaths paths)
    : controls_(controls), form_(controls, std::move(paths)) {
    form_.SetChangeHandler([this](AnyControlId control) { Changed(control); });
}

template <typename Action> bool MainFormLogic::Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        controls_.ShowError(error.what());
    } catch (...) {
        controls_.ShowError("Unknown error");
    }
    return false;
}

void MainFormLogic::Changed(AnyControlId control) {
    if (const Handler handler = ChangeHandlerOf(control)) {
        handler(form_);
    }
}

void MainFormLogic::Create() noexcept {
    Guarded([&] { FormCreate(form_); });
}

bool MainFormLogic::Close() noexcept {
    bool mayClose = false;
    std::optional<std::string> writeFailure;
    const bool saved = Guarded([&] {
        try {
            mayClose = FormClose(form_);
        } catch (const EIniFileError& error) {
            writeFailure = ErrorBoxText(error.what()) + "\n" + ErrorBoxText(error.Reason());
        }
    });
    if (!writeFailure) {
        return saved && mayClose;
    }
    // A settings file that cannot be written must not keep the window open for good: the
    // user may close without saving, or stay and mend the cause.
    return controls_.Ask(*writeFailure + "\n\n" + kCloseWithoutSavingQuestion) == Answer::Yes;
}

void MainFormLogic::UserChanged(AnyControlId control) noexcept {
    Guarded([&] { Changed(control); });
}

void MainFormLogic::UserClicked(ButtonId button) noexcept {
    if (const Handler handler = ClickHandlerOf(button)) {
        Guarded([&] { handler(form_); });
    }
}

std::optional<std::string> MainFormLogic::UserKeyPress(AnyControlId field,
                                                       const std::string& key) noexcept {
    if (!HasKeyFilter(field)) {
        return key;
    }
    std::optional<std::string> inserted;
    Guarded([&] { inserted = LEditKeyPress(form_, field, key); });
    return inserted;
}

FittingsPicker MainFormLogic::OpenFittingsPicker() {
    return kmsFittings_.Open(form_);
}

void MainFormLogic::AcceptFittingsPicker(const FittingsPicker& picker) noexcept {
    Guarded([&] { kmsFittings_.Accept(form_, picker); });
}

} // namespace flowsizer
