// A compiled script translated into a flat list of steps that a loop runs without walking the
// bytes again: the same calls in the same order, the same values written into the brackets.
//
// The steps of a script: those of each bracket in its table, each followed by the store of
// the bracket's value, then the steps of its terms. A bracket's walk is over before its
// parent's begins, so one running total and one current value serve every level: a store
// sets both to 0 again for the walk that follows, and a parameter list whose brackets run
// while a call waits for its operands puts them aside. Each call with a parameter list has
// its own list, built with the translation: numbers and texts stand in it from the start,
// and steps fill in the values that are computed.
#pragma once

#include "ParseTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace flowsizer {

struct LibraryFunction;

enum class StepCode : std::uint8_t {
    // The item steps; those with Add or Subtract also end the term: Total +/-= Current; those
    // with Store also end the walk of a bracket, as Store does.
    Number, // Current := Number
    NumberAdd,
    NumberSubtract,
    NumberAddStore,
    NumberSubtractStore,
    Cached, // Current := the CachedValue at Offset
    CachedAdd,
    CachedSubtract,
    CachedAddStore,
    CachedSubtractStore,
    CallCurrent, // Current := the function's value
    CallAdd,
    CallSubtract,
    CallAddStore,
    CallSubtractStore,
    Call, // Value := the function's value, the operand of another call
    // The end of a term that a text item ended.
    AddCurrent,
    SubtractCurrent,
    // The CachedValue at StoreOffset := Total, then Total and Current := 0.
    Store,
    // Total and Current are put aside and set to 0, and taken back.
    SaveState,
    RestoreState,
    // Parameter Parameter of list List := the CachedValue at Offset, or Value.
    SetCached,
    SetValue,
    // The last step: the value is Total.
    End,
};

inline bool IsCallStep(StepCode Code) {
    return Code >= StepCode::CallCurrent && Code <= StepCode::Call;
}

// Where a call takes its right operand from.
enum class OperandSource : std::uint8_t {
    None,       // the function takes none: 0
    Number,     // the number item after it
    Cached,     // the bracket after it
    Value,      // the call made just before it, inside a prefix chain («sin cos 1»)
    Parameters, // the parameter list List; the right operand is 0
};

// How a call is computed when no host handler is assigned; set after the translation by the
// evaluator that runs the program.
enum class CallTarget : std::uint8_t {
    Other,    // through DefaultFunction
    Multiply, // LValue * RValue
    Divide,   // LValue / RValue
    Library,  // the library function Library
};

struct ProgramStep {
    StepCode Code = StepCode::Number;
    OperandSource Operand = OperandSource::None;
    CallTarget Target = CallTarget::Other;
    bool Negative = false;     // Set*: the parameter belongs to a negative term
    bool LFromCurrent = false; // Call: LValue is Current, else 0 (a call inside a list)
    bool CheckAtCall = false;  // Call: the library function checks its list when called
    std::int32_t Function = 0; // Call: the position in the function table
    std::int32_t TypeIndex = 0;
    std::uint32_t List = 0;
    std::uint32_t Parameter = 0;
    std::size_t Offset = 0; // from the script's first byte
    std::size_t StoreOffset = 0;
    double Number = 0; // of a number item or operand; 0 for a call without one
    const LibraryFunction* Library = nullptr;
};

struct ScriptProgram {
    std::vector<ProgramStep> Steps;
    std::vector<TParameters> Lists;
};

// The program that executes Script with the function table Functions, or nullopt for a
// script that it cannot stand for: one that the executor would reject as invalid, or whose
// table lists a bracket that is not an item of the script itself, so that storing a value
// could change what the executor reads next.
std::optional<ScriptProgram> TranslateScript(std::span<std::uint8_t> Script,
                                             const TFunctions& Functions);

} // namespace flowsizer
