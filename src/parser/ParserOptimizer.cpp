// The optimiser: constant parts of a script folded into numbers.
#include "MemUtils.h"
#include "NestingGuard.h"
#include "Parser.h"
#include "ScriptJoin.h"

namespace flowsizer {
namespace {

// The result term for the item at Position: a new one for the first item of an input term,
// otherwise the last one. It takes the input term's sign and type.
TByteDynArray& ResultTerm(TScripts& items, std::size_t position, const TermView& term) {
    // The test for an empty list comes first because back() needs an element. The reference
    // returned holds only until the next term is added, so each item asks for it again.
    if (items.empty() || term.First(position)) {
        items.emplace_back(kTermHeaderSize, 0);
    }
    TByteDynArray& out = items.back();
    PutInt32(out, kTermNegativeOffset, term.Negative ? -1 : 0);
    PutInt32(out, kTermTypeIndexOffset, term.TypeIndex);
    return out;
}

// Writes the pending constant, if there is one, and forgets it, so that it cannot be written twice
// or taken as the left value of a later function.
void FlushNumber(TByteDynArray& out, TNumber& number) {
    if (number.Valid) {
        WriteNumberItem(out, number.Value);
        number.Valid = false;
    }
}

void WriteFoldOperand(TByteDynArray& out, const FoldOperand& operand) {
    if (operand.ParameterList) {
        WriteParameterItem(out, operand.Sub);
    } else {
        WriteNestedItem(out, operand.Sub);
    }
}

void FinishTerm(TByteDynArray& out) {
    // Done last, as the size at the start of the term covers the header and all items.
    PutInt32(out, 0, ToScriptInteger(out.size()));
}

} // namespace

void TParser::OptimizeScript(TByteDynArray& Script, TByteDynArray& OptimalScript) {
    // The result is built apart from both arguments, since they may be the same array and the
    // views still read Script while it is optimised.
    TByteDynArray optimal;
    try {
        OptimizeExpression(ViewScript(Script), optimal);
    } catch (...) {
        // A separate output is emptied on failure, but when optimising in place the array still
        // holds the valid input and must survive.
        if (&OptimalScript != &Script) {
            OptimalScript.clear();
        }
        throw;
    }
    OptimalScript = std::move(optimal);
}

void TParser::OptimizeScript(TByteDynArray& Script) {
    OptimizeScript(Script, Script);
}

bool TParser::OptimalScript(std::span<const std::uint8_t> Script) const {
    constexpr std::size_t kConstantScriptSize = 40;
    constexpr std::size_t kOnlyItem = kScriptHeaderSize + kTermHeaderSize;
    // The length is tested first so that the reads after it stay inside the script. The sign of
    // the term is not looked at, which is why OptimizeBracket executes such a script instead of
    // just reading its number.
    return Script.size() >= kConstantScriptSize &&
           ReadInt32(Script, kScriptSizeOffset) == kConstantScriptSize &&
           ReadInt32(Script, kNestedCountOffset) == 0 && ReadInt32(Script, kOnlyItem) == icNumber;
}

void TParser::OptimizeExpression(const ScriptView& Script, TByteDynArray& Optimal) {
    const NestingGuard nesting(FDepth, kMaxScriptDepth, "Invalid script");
    // Every nested script gets its own data, so a constant pending outside a bracket is never
    // taken for a left value inside it.
    TOptimizeScriptData data;
    WalkScript(Script, [&](std::size_t& position, const TermView& term) {
        OptimizeExpressionItem(Script, position, term, data);
    });
    Optimal = JoinScripts(data.OptimalItems, FDoubleIndex, true);
}

void TParser::OptimizeExpressionItem(const ScriptView& Script, std::size_t& Position,
                                     const TermView& Term, TOptimizeScriptData& Data) {
    TByteDynArray& out = ResultTerm(Data.OptimalItems, Position, Term);
    TNumber& number = Data.Number;
    const ItemView item = ReadItem(Script.Bytes, Position);
    switch (item.Code) {
    case icNumber:
        // A number is held back instead of written, because a function after it may fold with it.
        // In «2*3*x», with x unknown until run time, 2 waits, becomes 6 at the first «*», and is
        // written only when «* x» has to stay, leaving «6*x».
        number = {true, item.Number};
        Position = item.End;
        break;
    case icFunction:
        // Without a value, OptimizeCall has already written the pending number and the call to
        // out, and nothing is pending any more.
        if (const std::optional<double> value = OptimizeCall(Script, Position, Term, number, out)) {
            number = {true, *value};
        }
        break;
    case icText:
        OptimizeTextItem(item, Term, Data);
        Position = item.End;
        break;
    case icExpression: {
        TByteDynArray sub;
        if (const std::optional<double> value = OptimizeBracket(item, sub)) {
            number = {true, *value};
        } else {
            // When executed, a bracket replaces the running value, so a constant before it would
            // have no effect and is dropped.
            number.Valid = false;
            WriteNestedItem(out, sub);
        }
        Position = item.End;
        break;
    }
    case icParameters:
        RaiseInvalidScript();
    }
    // A constant still pending at the end of the term is its last value and must be written before
    // the size is taken.
    if (Term.Finished(Position)) {
        FlushNumber(out, number);
        FinishTerm(out);
    }
}

// A text computes nothing and is dropped, except when it is all of its term: such a term
// adds the running value that the previous term left behind. That value is known when the
// previous result term is a constant (or when there is none: then it is 0), and the text is
// kept only when it is not, so that the term still follows the same term when it runs.
void TParser::OptimizeTextItem(const ItemView& Text, const TermView& Term,
                               TOptimizeScriptData& Data) {
    TScripts& items = Data.OptimalItems;
    // Three things make the text the whole term: no constant is pending, nothing was written after
    // the header, and no item follows.
    const bool wholeTerm =
        !Data.Number.Valid && items.back().size() == kTermHeaderSize && Term.Finished(Text.End);
    if (!wholeTerm) {
        return;
    }
    if (items.size() == 1) {
        Data.Number = {true, 0};
    } else if (const TByteDynArray& previous = items[items.size() - 2]; IsConstantTerm(previous)) {
        // After a first term 2, a term that is only a text adds 2 again when run, giving 4. The
        // constant put here has the same effect and is written when the term ends.
        Data.Number = {true, ConstantTermValue(previous)};
    } else {
        WriteTextItem(items.back(), Text.Text);
    }
}

std::optional<double> TParser::OptimizeCall(const ScriptView& Script, std::size_t& Position,
                                            const TermView& Term, TNumber& Pending,
                                            TByteDynArray& Out) {
    // CanFoldFunction moves Position, so the start is kept for evaluating the call or copying it.
    const std::size_t start = Position;
    FoldOperand operand;
    if (CanFoldFunction(Script, Position, Pending.Valid, operand)) {
        // The evaluation reads the call again from its start with its own cursor, because Position
        // is already behind everything that was folded.
        std::size_t call = start;
        return EvaluateFunction(Script, call, Term.TypeIndex, Pending.Value);
    }
    // The constant stands to the left of the call, so it has to be written before it.
    FlushNumber(Out, Pending);
    // True means that the last function copied still needs its right operand, which is then the
    // next item at Position.
    if (KeepCall(Script, start, Position, operand, Out)) {
        WriteOperand(Script, Position, Term, Out);
    }
    return std::nullopt;
}

std::optional<double> TParser::OptimizeBracket(const ItemView& Bracket, TByteDynArray& Sub) {
    OptimizeExpression(Bracket.Nested, Sub);
    if (!OptimalScript(Sub)) {
        return std::nullopt;
    }
    // Running the optimised copy also applies the sign of its term, so the caller gets the
    // finished value.
    return ExecuteScript(Sub);
}

bool TParser::CanFoldFunction(const ScriptView& Script, std::size_t& Position, bool HasLValue,
                              FoldOperand& Operand) {
    // A prefix function whose operand is again a function can be folded only with it, so
    // the chain «sin cos 1» is followed to its end.
    for (;;) {
        // Function always names the last function read, also when the result is false; KeepCall
        // uses it to tell whether an operand is still to come.
        if (!ReadFunctionItem(Script, Position, Operand.Function)) {
            RaiseInvalidScript();
        }
        const TFunction function = FunctionAt(Operand.Function);
        if (function.ParameterCount > 0) {
            const ItemView list = ReadItem(Script.Bytes, Position);
            if (list.Code != icParameters) {
                RaiseInvalidScript();
            }
            // The list is optimised even when the function itself cannot be folded, so a call that
            // stays at least gets its constant parameters as numbers.
            const bool optimal = OptimizeParameters(list.Nested, Operand.Sub);
            Operand.ParameterList = true;
            Operand.End = list.End;
            if (optimal && function.Optimizable) {
                Operand.Sub.clear();
                Position = Operand.End;
                return true;
            }
            // Sub stays filled and Position stays on the list, which is how KeepCall learns that
            // an optimised operand is waiting to be written.
            return false;
        }
        // The left value has to match what the function takes. One that needs a left value cannot
        // be folded while that value is not a known constant, and one that takes none is not
        // folded over a pending constant.
        if (function.RequireValue1 != HasLValue || !function.Optimizable) {
            return false;
        }
        if (!function.RequireValue2) {
            return true;
        }
        const ItemView operand = ReadItem(Script.Bytes, Position);
        switch (operand.Code) {
        case icNumber:
            Position = operand.End;
            return true;
        case icFunction:
            // The function found as operand begins a value of its own, with nothing on its left.
            // The continue belongs to the outer loop and reads that function next.
            HasLValue = false;
            continue;
        case icExpression: {
            Operand.ParameterList = false;
            Operand.End = operand.End;
            // A bracket that does not become a constant ends the attempt, but its optimised copy
            // is kept in Operand for KeepCall.
            const std::optional<double> value = OptimizeBracket(operand, Operand.Sub);
            if (!value) {
                return false;
            }
            // The call is then evaluated from the input, which reads the bracket's value here.
            StoreCachedValue(operand.Nested, *value);
            Operand.Sub.clear();
            Position = Operand.End;
            return true;
        }
        case icText:
        case icParameters:
            RaiseInvalidScript();
        }
    }
}

bool TParser::KeepCall(const ScriptView& Script, std::size_t Start, std::size_t& Position,
                       const FoldOperand& Operand, TByteDynArray& Out) {
    // Covers the function items that CanFoldFunction passed, a whole chain if there was one. They
    // are copied unchanged.
    AppendBytes(Out, Script.Bytes.subspan(Start, Position - Start));
    // The optimised copy takes the place of the operand in the input, so Position has to jump over
    // that operand.
    if (!Operand.Sub.empty()) {
        WriteFoldOperand(Out, Operand);
        Position = Operand.End;
        return false;
    }
    const TFunction& function = FunctionAt(Operand.Function);
    // Without a copy, the walk stopped at a function that cannot be folded. Only one that takes a
    // right operand leaves something for WriteOperand to do.
    return function.ParameterCount <= 0 && function.RequireValue2;
}

// The operand is a value of its own: it is written at once, so that no function after the
// call takes it for the value before itself («random 5 div 2 div 2» keeps every item).
void TParser::WriteOperand(const ScriptView& Script, std::size_t& Position, const TermView& Term,
                           TByteDynArray& Out) {
    // Each round either writes a complete operand and returns, or copies more functions and goes
    // on to the operand of the last one.
    for (;;) {
        const ItemView operand = ReadItem(Script.Bytes, Position);
        switch (operand.Code) {
        case icNumber:
            WriteNumberItem(Out, operand.Number);
            Position = operand.End;
            return;
        case icExpression: {
            TByteDynArray sub;
            if (const std::optional<double> value = OptimizeBracket(operand, sub)) {
                WriteNumberItem(Out, *value);
            } else {
                WriteNestedItem(Out, sub);
            }
            Position = operand.End;
            return;
        }
        case icFunction: {
            const std::size_t start = Position;
            FoldOperand call;
            // The operand is tried for folding by itself, with no left value. If random must stay
            // but sin can be folded, «random sin 0» becomes «random 0».
            if (CanFoldFunction(Script, Position, false, call)) {
                std::size_t first = start;
                WriteNumberItem(Out, EvaluateFunction(Script, first, Term.TypeIndex, 0));
                return;
            }
            // False means that the call just copied is complete, either with its operand or
            // because its last function takes none.
            if (!KeepCall(Script, start, Position, call, Out)) {
                return;
            }
            break;
        }
        case icText:
        case icParameters:
            RaiseInvalidScript();
        }
    }
}

bool TParser::OptimizeParameters(const ScriptView& List, TByteDynArray& Optimal) {
    const NestingGuard nesting(FDepth, kMaxScriptDepth, "Invalid script");
    TOptimizeParametersData data;
    WalkScript(List, [&](std::size_t& position, const TermView& term) {
        OptimizeParameterItem(List, position, term, data);
    });
    // The last argument is false here, unlike for an expression: each term is a parameter of its
    // own, and the called function depends on their number and order.
    Optimal = JoinScripts(data.OptimalItems, FDoubleIndex, false);
    return data.Optimal;
}

void TParser::OptimizeParameterItem(const ScriptView& Script, std::size_t& Position,
                                    const TermView& Term, TOptimizeParametersData& Data) {
    TByteDynArray& out = ResultTerm(Data.OptimalItems, Position, Term);
    const ItemView item = ReadItem(Script.Bytes, Position);
    switch (item.Code) {
    case icNumber:
        // Written at once and not held back as in an expression, since a parameter is a single
        // item with no operator after it.
        WriteNumberItem(out, item.Number);
        Position = item.End;
        break;
    case icFunction: {
        // Stands for the missing left value. It stays invalid, so OptimizeCall has nothing to
        // flush before a call that stays.
        TNumber none;
        if (const std::optional<double> value = OptimizeCall(Script, Position, Term, none, out)) {
            WriteNumberItem(out, *value);
        } else {
            Data.Optimal = false;
        }
        break;
    }
    case icText:
        // A text parameter is already constant, so it is kept and does not stop the call from
        // being folded.
        WriteTextItem(out, item.Text);
        Position = item.End;
        break;
    case icExpression: {
        TByteDynArray sub;
        if (const std::optional<double> value = OptimizeBracket(item, sub)) {
            WriteNumberItem(out, *value);
        } else {
            // One parameter that is not constant is enough to keep the whole call. The others are
            // still folded, so the call that stays has less to compute.
            Data.Optimal = false;
            WriteNestedItem(out, sub);
        }
        Position = item.End;
        break;
    }
    case icParameters:
        RaiseInvalidScript();
    }
    if (Term.Finished(Position)) {
        FinishTerm(out);
    }
}

} // namespace flowsizer
