// The fan dialog's steps and its state as lines of text.
#include "HeadlessFanDialog.h"

#include "StepError.h"

#include "platform/Errors.h"
#include "platform/WholeFile.h"

namespace flowsizer {
namespace {

constexpr std::string_view kStep = "net:fan";

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += (joined.empty() ? "" : " | ") + text;
    }
    return joined;
}

} // namespace

FanDialog& HeadlessFanDialog::Opened(const std::string& body) {
    if (!dialog_) {
        throw StepError("The fan dialog is not open: " + std::string(kStep) + body);
    }
    return *dialog_;
}

void HeadlessFanDialog::RunStep(NetworkWindowLogic& logic, const std::string& body) {
    const std::size_t equals = body.find('=');
    const std::string verb = body.substr(0, equals);
    const std::string argument = equals == std::string::npos ? "" : body.substr(equals + 1);
    const bool plain = equals == std::string::npos;
    if (body.empty()) {
        dialog_ = logic.OpenFanDialog();
        list_ = dialog_->ListNames();
    } else if (verb == ":name" && !plain) {
        Opened(body).SetName(argument);
    } else if (verb == ":points" && !plain) {
        FanDialog& dialog = Opened(body);
        std::string text;
        try {
            text = ReadWholeFile(argument);
        } catch (const EInOutError& error) {
            throw EInOutError(argument + ": " + error.Message(), error.Code());
        }
        while (dialog.RowCount() > 0) {
            dialog.RemoveRow(0);
        }
        dialog.Paste(0, 0, text);
    } else if (verb == ":pick" && !plain) {
        Opened(body).Pick(argument);
    } else if (body == ":add") {
        FanDialog& dialog = Opened(body);
        if (dialog.AddToList()) {
            list_ = dialog.ListNames();
        }
    } else if (body == ":ok") {
        if (Opened(body).Accept()) {
            logic.AcceptFanDialog(*dialog_);
            dialog_.reset();
        }
    } else if (body == ":cancel") {
        Opened(body);
        dialog_.reset();
    } else {
        throw StepError("Malformed step: " + std::string(kStep) + body);
    }
}

std::vector<std::string> HeadlessFanDialog::StateLines() const {
    if (!dialog_) {
        return {};
    }
    std::vector<std::string> lines = {"net.fan.name=" + dialog_->Name()};
    for (int r = 0; r < dialog_->RowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < kFanColumns; ++c) {
            cells.push_back(dialog_->Cell(r, c));
        }
        lines.push_back("net.fan.row[" + std::to_string(r + 1) + "]=" + Joined(cells));
    }
    lines.push_back("net.fan.list=" + Joined(list_));
    if (!dialog_->Error().empty()) {
        lines.push_back("net.fan.error=" + dialog_->Error());
    }
    return lines;
}

} // namespace flowsizer
