// The network window's controls as plain data, for tests and the command line.
#pragma once

#include "app/network/NetworkControls.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace flowsizer {

class HeadlessNetworkControls : public NetworkControls {
public:
    void SetText(NetworkTextId control, const std::string& text) override;
    void SetToolTip(NetworkTextId control, const std::string& text) override;
    void SetEnabled(NetworkActionId control, bool enabled) override;
    void GridChanged(bool rowsChanged) override;
    void ShowMessage(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& message) override;
    // Takes the answer given beforehand by AnswerNext, Нет when none was given.
    Answer Ask(const std::string& question) override;
    // Takes the file given beforehand by ChooseNext; cancelled when none was given.
    std::optional<std::filesystem::path> ChooseFile(FileChoice choice,
                                                    const std::string& suggestedName) override;

    std::string Text(NetworkTextId control) const;
    std::string ToolTip(NetworkTextId control) const;
    bool Enabled(NetworkActionId control) const;
    int GridChanges() const { return gridChanges_; }

    void AnswerNext(Answer answer) { answers_.push_back(answer); }
    void ChooseNext(std::filesystem::path file) { files_.push_back(std::move(file)); }

    // Boxes, questions and file dialogs in the order they happened: "box: CAPTION | TEXT",
    // "error: MESSAGE", "ask: QUESTION | ANSWER", "file: open|save | CHOSEN".
    const std::vector<std::string>& Notices() const { return notices_; }

private:
    std::map<std::uint16_t, std::string> texts_; // by the control's place in its list
    std::map<std::uint16_t, std::string> toolTips_;
    std::map<std::uint16_t, bool> enabled_;
    int gridChanges_ = 0;
    std::deque<Answer> answers_;
    std::deque<std::filesystem::path> files_;
    std::vector<std::string> notices_;
};

} // namespace flowsizer
