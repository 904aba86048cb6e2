// The network window's undo history: every edit as a command that can be taken back and
// done again, and the place in the history where the project was last saved.
#pragma once

#include "NetworkRows.h"

#include "network/NetworkFan.h"
#include "network/NetworkProject.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace flowsizer {

struct CellChange {
    int row = 0;
    int column = 0;
    std::string before;
    std::string after;
};

// Rows added, removed, moved or rewritten: the rows `removed` from the place `at` and the
// rows `inserted` there instead; the rows around them are not kept.
struct RowsChange {
    int at = 0;
    std::vector<NetworkRow> removed;
    std::vector<NetworkRow> inserted;
};

// The project's fan set, changed or removed.
struct FanChange {
    std::optional<ProjectFan> before;
    std::optional<ProjectFan> after;
};

// The project's own data changed by «Параметры проекта…»: the project but its sections,
// before and after.
struct SettingsChange {
    NetworkProject before;
    NetworkProject after;
};

struct NetworkCommand {
    std::string name; // what it did, for the Edit menu: «ввод в ячейку», «вставка строк», ...
    std::variant<std::vector<CellChange>, RowsChange, FanChange, SettingsChange> change;
};

class NetworkUndoStack {
public:
    // A command that has just been done.
    void Push(NetworkCommand command);
    // The command to take back, which becomes the next to redo; nullptr when none.
    const NetworkCommand* Undo();
    // The command to do again; nullptr when none.
    const NetworkCommand* Redo();

    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < commands_.size(); }
    // How many commands are done: it grows by one with each new command.
    std::size_t DoneCount() const { return index_; }
    // What the next Undo and Redo would take back or do again; empty when nothing.
    std::string UndoName() const;
    std::string RedoName() const;

    // The project as it is now is the saved one.
    void SetClean() { clean_ = index_; }
    bool IsClean() const { return clean_ == index_; }
    // Forgets every command, the current state being the saved one.
    void Clear();

private:
    std::vector<NetworkCommand> commands_;
    std::size_t index_ = 0; // commands before it are done
    std::optional<std::size_t> clean_ = 0;
};

} // namespace flowsizer
