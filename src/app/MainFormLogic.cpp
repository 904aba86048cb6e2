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
    form_.SetChangeHandler([this](const std::string& name) { Changed(name); });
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

void MainFormLogic::Changed(const std::string& name) {
    if (const Handler handler = ChangeHandlerOf(name)) {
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

void MainFormLogic::UserChanged(const std::string& name) noexcept {
    Guarded([&] { Changed(name); });
}

void MainFormLogic::UserClicked(const std::string& name) noexcept {
    if (const Handler handler = ClickHandlerOf(name)) {
        Guarded([&] { handler(form_); });
    }
}

std::optional<std::string> MainFormLogic::UserKeyPress(const std::string& name,
                                                       const std::string& key) noexcept {
    if (!HasKeyFilter(name)) {
        return key;
    }
    std::optional<std::string> inserted;
    Guarded([&] { inserted = LEditKeyPress(form_, name, key); });
    return inserted;
}

FittingsPicker MainFormLogic::OpenFittingsPicker() {
    return kmsFittings_.Open(form_);
}

void MainFormLogic::AcceptFittingsPicker(const FittingsPicker& picker) noexcept {
    Guarded([&] { kmsFittings_.Accept(form_, picker); });
}

} // namespace flowsizer
