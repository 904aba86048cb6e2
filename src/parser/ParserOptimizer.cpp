// The optimiser: constant parts of a script folded into numbers.
#include "MemUtils.h"
#include "NestingGuard.h"
#include "Parser.h"
#include "ScriptJoin.h"

namespace flowsizer {
namespace {

// The result term for the item at Position: a new one for the first item of an input term,
// otherwise the last one. It takes the input term's sign and type.
TByteDynArray& ResultTerm(TScripts& items, std::size_t position, const TTermView& term) {
    if (items.empty() || position - term.Offset == kTermHeaderSize) {
        items.emplace_back(kTermHeaderSize, 0);
    }
    TByteDynArray& out = items.back();
    PutInt32(out, kTermNegativeOffset, term.Negative ? -1 : 0);
    PutInt32(out, kTermTypeIndexOffset, term.TypeIndex);
    return out;
}

void FlushNumber(TByteDynArray& out, TNumber& number) {
    if (number.Valid) {
        WriteNumberItem(out, number.Value);
        number.Valid = false;
    }
}

void WriteFoldOperand(TByteDynArray& out, const TFoldOperand& operand) {
    if (operand.ParameterList) {
        WriteParameterItem(out, operand.Sub);
    } else {
        WriteNestedItem(out, operand.Sub);
    }
}

void FinishTerm(TByteDynArray& out) {
    PutInt32(out, 0, ToScriptInteger(out.size()));
}

} // namespace

void TParser::OptimizeScript(TByteDynArray& Script, TByteDynArray& OptimalScript) {
    TByteDynArray optimal;
    try {
        OptimizeExpression(ViewScript(Script), optimal);
    } catch (...) {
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
    return Script.size() >= kConstantScriptSize &&
           ReadInt32(Script, kScriptSizeOffset) == kConstantScriptSize &&
           ReadInt32(Script, kNestedCountOffset) == 0 && ReadInt32(Script, kOnlyItem) == icNumber;
}

void TParser::OptimizeExpression(const TScriptView& Script, TByteDynArray& Optimal) {
    const TNestingGuard nesting(FDepth, kMaxScriptDepth, "Invalid script");
    TOptimizeScriptData data;
    WalkScript(Script, [&](std::size_t& position, const TTermView& term) {
        OptimizeExpressionItem(Script, position, term, data);
    });
    Optimal = JoinScripts(data.OptimalItems, FDoubleIndex, true);
}

void TParser::OptimizeExpressionItem(const TScriptView& Script, std::size_t& Position,
                                     const TTermView& Term, TOptimizeScriptData& Data) {
    TByteDynArray& out = ResultTerm(Data.OptimalItems, Position, Term);
    TNumber& number = Data.Number;
    switch (ReadInt32(Script.Bytes, Position)) {
    case icNumber:
        number = {true, ReadFloat64(Script.Bytes, Position + kCodeSize)};
        Position += kNumberItemSize;
        break;
    case icFunction: {
        const std::size_t start = Position;
        TFoldOperand operand;
        if (CanFoldFunction(Script, Position, number.Valid, operand)) {
            std::size_t call = start;
            number.Value = EvaluateFunction(Script, call, Term.TypeIndex, number.Value);
            number.Valid = true;
        } else {
            FlushNumber(out, number);
            if (KeepCall(Script, start, Position, operand, out)) {
                WriteOperand(Script, Position, Term, out);
            }
        }
        break;
    }
    case icText:
        OptimizeTextItem(Script, Position, Term, Data);
        Position = TextItemEnd(Script, Position);
        break;
    case icExpression: {
        const TScriptView nested = ViewScript(Script.Bytes, Position + kCodeSize);
        TByteDynArray sub;
        OptimizeExpression(nested, sub);
        if (OptimalScript(sub)) {
            number = {true, ExecuteScript(sub)};
        } else {
            number.Valid = false;
            WriteNestedItem(out, sub);
        }
        Position += kCodeSize + nested.Size;
        break;
    }
    default:
        RaiseInvalidScript();
    }
    if (Term.Finished(Position)) {
        FlushNumber(out, number);
        FinishTerm(out);
    }
}

// A text computes nothing and is dropped, except when it is all of its term: such a term
// adds the running value that the previous term left behind. That value is known when the
// previous result term is a constant (or when there is none: then it is 0), and the text is
// kept only when it is not, so that the term still follows the same term when it runs.
void TParser::OptimizeTextItem(const TScriptView& Script, std::size_t Position,
                               const TTermView& Term, TOptimizeScriptData& Data) {
    const TScripts& items = Data.OptimalItems;
    const bool wholeTerm = !Data.Number.Valid && items.back().size() == kTermHeaderSize &&
                           Term.Finished(TextItemEnd(Script, Position));
    if (!wholeTerm) {
        return;
    }
    if (items.size() == 1) {
        Data.Number = {true, 0};
    } else if (const TByteDynArray& previous = items[items.size() - 2]; IsConstantTerm(previous)) {
        Data.Number = {true, ReadFloat64(previous, kTermHeaderSize + kCodeSize)};
    } else {
        AppendBytes(Data.OptimalItems.back(),
                    Script.Bytes.subspan(Position, TextItemEnd(Script, Position) - Position));
    }
}

bool TParser::CanFoldFunction(const TScriptView& Script, std::size_t& Position, bool HasLValue,
                              TFoldOperand& Operand) {
    // A prefix function whose operand is again a function can be folded only with it, so
    // the chain «sin cos 1» is followed to its end.
    for (;;) {
        std::int32_t index;
        if (!ReadFunctionItem(Script, Position, index)) {
            RaiseInvalidScript();
        }
        const TFunction function = FunctionAt(index);
        if (function.ParameterCount > 0) {
            if (ReadInt32(Script.Bytes, Position) != icParameters) {
                RaiseInvalidScript();
            }
            const TScriptView list = ViewScript(Script.Bytes, Position + kCodeSize);
            const bool optimal = OptimizeParameters(list, Operand.Sub);
            Operand.ParameterList = true;
            Operand.Size = kCodeSize + list.Size;
            if (optimal && function.Optimizable) {
                Operand.Sub.clear();
                Position += Operand.Size;
                return true;
            }
            return false;
        }
        if (function.RequireValue1 != HasLValue || !function.Optimizable) {
            return false;
        }
        if (!function.RequireValue2) {
            return true;
        }
        switch (ReadInt32(Script.Bytes, Position)) {
        case icNumber:
            ReadFloat64(Script.Bytes, Position + kCodeSize);
            Position += kNumberItemSize;
            return true;
        case icFunction:
            HasLValue = false;
            continue;
        case icExpression: {
            const TScriptView nested = ViewScript(Script.Bytes, Position + kCodeSize);
            OptimizeExpression(nested, Operand.Sub);
            Operand.ParameterList = false;
            Operand.Size = kCodeSize + nested.Size;
            if (!OptimalScript(Operand.Sub)) {
                return false;
            }
            // The call is then evaluated from the input, which reads the bracket's value here.
            PutFloat64(nested.Bytes, kCachedValueOffset, ExecuteScript(Operand.Sub));
            Operand.Sub.clear();
            Position += Operand.Size;
            return true;
        }
        default:
            RaiseInvalidScript();
        }
    }
}

bool TParser::KeepCall(const TScriptView& Script, std::size_t Start, std::size_t& Position,
                       const TFoldOperand& Operand, TByteDynArray& Out) {
    AppendBytes(Out, Script.Bytes.subspan(Start, Position - Start));
    if (!Operand.Sub.empty()) {
        WriteFoldOperand(Out, Operand);
        Position += Operand.Size;
        return false;
    }
    const std::int32_t last = ReadInt32(Script.Bytes, Position - kFunctionItemSize + kCodeSize);
    const TFunction& function = FunctionAt(last);
    return function.ParameterCount <= 0 && function.RequireValue2;
}

// The operand is a value of its own: it is written at once, so that no function after the
// call takes it for the value before itself («random 5 div 2 div 2» keeps every item).
void TParser::WriteOperand(const TScriptView& Script, std::size_t& Position, const TTermView& Term,
                           TByteDynArray& Out) {
    for (;;) {
        switch (ReadInt32(Script.Bytes, Position)) {
        case icNumber:
            WriteNumberItem(Out, ReadFloat64(Script.Bytes, Position + kCodeSize));
            Position += kNumberItemSize;
            return;
        case icExpression: {
            const TScriptView nested = ViewScript(Script.Bytes, Position + kCodeSize);
            TByteDynArray sub;
            OptimizeExpression(nested, sub);
            if (OptimalScript(sub)) {
                WriteNumberItem(Out, ExecuteScript(sub));
            } else {
                WriteNestedItem(Out, sub);
            }
            Position += kCodeSize + nested.Size;
            return;
        }
        case icFunction: {
            const std::size_t start = Position;
            TFoldOperand operand;
            if (CanFoldFunction(Script, Position, false, operand)) {
                std::size_t call = start;
                WriteNumberItem(Out, EvaluateFunction(Script, call, Term.TypeIndex, 0));
                return;
            }
            if (!KeepCall(Script, start, Position, operand, Out)) {
                return;
            }
            break;
        }
        default:
            RaiseInvalidScript();
        }
    }
}

bool TParser::OptimizeParameters(const TScriptView& List, TByteDynArray& Optimal) {
    const TNestingGuard nesting(FDepth, kMaxScriptDepth, "Invalid script");
    TOptimizeParametersData data;
    WalkScript(List, [&](std::size_t& position, const TTermView& term) {
        OptimizeParameterItem(List, position, term, data);
    });
    Optimal = JoinScripts(data.OptimalItems, FDoubleIndex, false);
    return data.Optimal;
}

void TParser::OptimizeParameterItem(const TScriptView& Script, std::size_t& Position,
                                    const TTermView& Term, TOptimizeParametersData& Data) {
    TByteDynArray& out = ResultTerm(Data.OptimalItems, Position, Term);
    switch (ReadInt32(Script.Bytes, Position)) {
    case icNumber:
        WriteNumberItem(out, ReadFloat64(Script.Bytes, Position + kCodeSize));
        Position += kNumberItemSize;
        break;
    case icFunction: {
        const std::size_t start = Position;
        TFoldOperand operand;
        if (CanFoldFunction(Script, Position, false, operand)) {
            std::size_t call = start;
            WriteNumberItem(out, EvaluateFunction(Script, call, Term.TypeIndex, 0));
        } else {
            Data.Optimal = false;
            if (KeepCall(Script, start, Position, operand, out)) {
                WriteOperand(Script, Position, Term, out);
            }
        }
        break;
    }
    case icText: {
        const std::size_t end = TextItemEnd(Script, Position);
        const std::size_t start = Position + kTextItemHeaderSize;
        WriteDataItem(out, Script.Bytes.subspan(start, end - start));
        Position = end;
        break;
    }
    case icExpression: {
        const TScriptView nested = ViewScript(Script.Bytes, Position + kCodeSize);
        TByteDynArray sub;
        OptimizeExpression(nested, sub);
        if (OptimalScript(sub)) {
            WriteNumberItem(out, ExecuteScript(sub));
        } else {
            Data.Optimal = false;
            WriteNestedItem(out, sub);
        }
        Position += kCodeSize + nested.Size;
        break;
    }
    default:
        RaiseInvalidScript();
    }
    if (Term.Finished(Position)) {
        FinishTerm(out);
    }
}

} // namespace flowsizer
