// The network window's controls kept as data, with the user's answers given beforehand.
#include "HeadlessNetworkControls.h"

namespace flowsizer {

void HeadlessNetworkControls::SetText(NetworkTextId control, const std::string& text) {
    texts_[control.Index()] = text;
}

void HeadlessNetworkControls::SetToolTip(NetworkTextId control, const std::string& text) {
    toolTips_[control.Index()] = text;
}

void HeadlessNetworkControls::SetEnabled(NetworkActionId control, bool enabled) {
    enabled_[control.Index()] = enabled;
}

void HeadlessNetworkControls::GridChanged(bool) {
    ++gridChanges_;
}

void HeadlessNetworkControls::ShowMessage(const std::string& caption, const std::string& text) {
    notices_.push_back("box: " + caption + " | " + text);
}

void HeadlessNetworkControls::ShowError(const std::string& message) {
    notices_.push_back("error: " + message);
}

Answer HeadlessNetworkControls::Ask(const std::string& question) {
    Answer answer = Answer::No;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    notices_.push_back("ask: " + question + " | " + AnswerText(answer));
    return answer;
}

std::optional<std::filesystem::path> HeadlessNetworkControls::ChooseFile(FileChoice choice,
                                                                         const std::string&) {
    std::optional<std::filesystem::path> file;
    if (!files_.empty()) {
        file = files_.front();
        files_.pop_front();
    }
    notices_.push_back(std::string("file: ") + (choice == FileChoice::Open ? "open" : "save") +
                       " | " + (file ? file->string() : "Отмена"));
    return file;
}

std::string HeadlessNetworkControls::Text(NetworkTextId control) const {
    const auto it = texts_.find(control.Index());
    return it == texts_.end() ? std::string() : it->second;
}

std::string HeadlessNetworkControls::ToolTip(NetworkTextId control) const {
    const auto it = toolTips_.find(control.Index());
    return it == toolTips_.end() ? std::string() : it->second;
}

bool HeadlessNetworkControls::Enabled(NetworkActionId control) const {
    const auto it = enabled_.find(control.Index());
    return it == enabled_.end() || it->second;
}

} // namespace flowsizer
