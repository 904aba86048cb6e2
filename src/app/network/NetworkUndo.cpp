// The undo history as a list of commands and a position in it.
#include "NetworkUndo.h"

namespace flowsizer {

void NetworkUndoStack::Push(NetworkCommand command) {
    commands_.resize(index_);
    if (clean_ && *clean_ > index_) {
        clean_.reset(); // the saved state was undone and can no longer be reached
    }
    commands_.push_back(std::move(command));
    ++index_;
}

const NetworkCommand* NetworkUndoStack::Undo() {
    if (!CanUndo()) {
        return nullptr;
    }
    return &commands_[--index_];
}

const NetworkCommand* NetworkUndoStack::Redo() {
    if (!CanRedo()) {
        return nullptr;
    }
    return &commands_[index_++];
}

std::string NetworkUndoStack::UndoName() const {
    return CanUndo() ? commands_[index_ - 1].name : std::string();
}

std::string NetworkUndoStack::RedoName() const {
    return CanRedo() ? commands_[index_].name : std::string();
}

void NetworkUndoStack::Clear() {
    commands_.clear();
    index_ = 0;
    clean_ = 0;
}

} // namespace flowsizer
