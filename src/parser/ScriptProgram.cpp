// The translation of a script into steps. It reads the script exactly as the executor walks
// it, with the same checks, and writes down what the executor would do instead of doing it.
#include "ScriptProgram.h"

#include "NestingGuard.h"
#include "Parser.h"
#include "ScriptItems.h"

#include <algorithm>

namespace flowsizer {
namespace {

// A script that the steps cannot stand for although the executor may run it.
struct TUntranslatable {};

// The context of a call: in a term, or inside a parameter list («max[sin 1; 2]»), where a
// function gets TypeIndex 0 and LValue 0.
struct TCallContext {
    std::int32_t TypeIndex = 0;
    bool LFromCurrent = false;
};

class TTranslator {
public:
    TTranslator(std::span<std::uint8_t> Script, const TFunctions& Functions)
        : first_(Script.data()), functions_(Functions) {}

    // Returns the number of the walk's first step.
    std::size_t TranslateScript(const TScriptView& Script) {
        const TNestingGuard nesting(depth_, kMaxScriptDepth, "Invalid script");
        TranslateNestedScripts(Script);
        const std::size_t walk = Program.Steps.size();
        std::vector<std::size_t> brackets;
        WalkScript(Script, [&](std::size_t& position, const TTermView& term) {
            TranslateItem(Script, position, term, brackets);
            if (term.Finished(position)) {
                EndTerm(walk, term.Negative);
            }
        });
        RequireTableOfItems(Script, brackets);
        return walk;
    }

    TScriptProgram Program;

private:
    void Add(TStepCode Code) { Program.Steps.push_back({.Code = Code}); }

    // The end of a term goes with the last step of the walk when that step sets Current: a
    // text item after it changes nothing.
    void EndTerm(std::size_t Walk, bool Negative) {
        if (Program.Steps.size() > Walk) {
            TStepCode& last = Program.Steps.back().Code;
            switch (last) {
            case TStepCode::Number:
                last = Negative ? TStepCode::NumberSubtract : TStepCode::NumberAdd;
                return;
            case TStepCode::Cached:
                last = Negative ? TStepCode::CachedSubtract : TStepCode::CachedAdd;
                return;
            case TStepCode::CallCurrent:
                last = Negative ? TStepCode::CallSubtract : TStepCode::CallAdd;
                return;
            default:
                break;
            }
        }
        Add(Negative ? TStepCode::SubtractCurrent : TStepCode::AddCurrent);
    }

    std::size_t OffsetOf(const TScriptView& Script, std::size_t Position = 0) const {
        return static_cast<std::size_t>(Script.Bytes.data() - first_) + Position;
    }

    void TranslateNestedScripts(const TScriptView& Script) {
        for (std::size_t entry = 0; entry < Script.NestedCount; ++entry) {
            const TScriptView nested = ViewNestedScript(Script, entry);
            StoreTotal(TranslateScript(nested), OffsetOf(nested));
        }
    }

    // The store of a bracket's value goes with the last step of its walk when that step ends
    // a term.
    void StoreTotal(std::size_t Walk, std::size_t Offset) {
        if (Program.Steps.size() > Walk) {
            TProgramStep& last = Program.Steps.back();
            if (const std::optional<TStepCode> code = WithStore(last.Code)) {
                last.Code = *code;
                last.StoreOffset = Offset;
                return;
            }
        }
        Program.Steps.push_back({.Code = TStepCode::Store, .StoreOffset = Offset});
    }

    static std::optional<TStepCode> WithStore(TStepCode Code) {
        switch (Code) {
        case TStepCode::NumberAdd:
            return TStepCode::NumberAddStore;
        case TStepCode::NumberSubtract:
            return TStepCode::NumberSubtractStore;
        case TStepCode::CachedAdd:
            return TStepCode::CachedAddStore;
        case TStepCode::CachedSubtract:
            return TStepCode::CachedSubtractStore;
        case TStepCode::CallAdd:
            return TStepCode::CallAddStore;
        case TStepCode::CallSubtract:
            return TStepCode::CallSubtractStore;
        default:
            return std::nullopt;
        }
    }

    // The script of the bracket item Bracket, which must have terms, as the walk would
    // otherwise read on inside its header.
    static const TScriptView& ViewBracket(const TItemView& Bracket,
                                          std::vector<std::size_t>& Brackets) {
        if (Bracket.Nested.Size == 0) {
            throw TUntranslatable{};
        }
        Brackets.push_back(Bracket.NestedOffset());
        return Bracket.Nested;
    }

    // Storing a bracket's value may not touch what the walk reads: so every entry of the
    // table must be the script of a bracket item of this very script.
    static void RequireTableOfItems(const TScriptView& Script, std::vector<std::size_t>& Brackets) {
        std::sort(Brackets.begin(), Brackets.end());
        for (std::size_t entry = 0; entry < Script.NestedCount; ++entry) {
            const auto offset = static_cast<std::size_t>(
                LoadInt32(Script.Bytes.data() + kScriptHeaderSize + 4 * entry));
            if (!std::binary_search(Brackets.begin(), Brackets.end(), offset)) {
                throw TUntranslatable{};
            }
        }
    }

    void TranslateItem(const TScriptView& Script, std::size_t& Position, const TTermView& Term,
                       std::vector<std::size_t>& Brackets) {
        const TItemView item = ReadItem(Script.Bytes, Position);
        switch (item.Code) {
        case icNumber:
            Program.Steps.push_back({.Code = TStepCode::Number, .Number = item.Number});
            Position = item.End;
            break;
        case icFunction:
            TranslateCall(Script, Position, {Term.TypeIndex, true}, Brackets);
            break;
        case icExpression:
            Program.Steps.push_back(
                {.Code = TStepCode::Cached, .Offset = OffsetOf(ViewBracket(item, Brackets))});
            Position = item.End;
            break;
        case icText:
        case icParameters:
            Position = item.End;
            break;
        }
    }

    // A prefix chain is written innermost call first; each outer call takes the value of the
    // call before it. In a term the last call gives the item's value.
    void TranslateCall(const TScriptView& Script, std::size_t& Position,
                       const TCallContext& Context, std::vector<std::size_t>& Brackets) {
        const auto callOf = [&Context](std::int32_t index) {
            return TProgramStep{.Code = TStepCode::Call,
                                .LFromCurrent = Context.LFromCurrent,
                                .Function = index,
                                .TypeIndex = Context.TypeIndex};
        };
        std::vector<std::int32_t> chain;
        std::size_t last;
        for (;;) {
            const TItemView item = TakeItem(Script, Position);
            if (item.Code != icFunction) {
                RaiseInvalidScript();
            }
            const TFunction& function = FunctionAt(item.Function);
            TProgramStep call = callOf(item.Function);
            if (function.ParameterCount > 0) {
                last = TranslateParameterCall(Script, Position, call);
                break;
            }
            if (function.RequireValue2) {
                const TItemView operand = ReadItem(Script.Bytes, Position);
                if (operand.Code == icFunction) {
                    chain.push_back(item.Function);
                    continue;
                }
                TranslateOperand(operand, call, Brackets);
                Position = operand.End;
            }
            last = Program.Steps.size();
            Program.Steps.push_back(call);
            break;
        }
        while (!chain.empty()) {
            last = Program.Steps.size();
            Program.Steps.push_back(callOf(chain.back()));
            Program.Steps.back().Operand = TOperand::Value;
            chain.pop_back();
        }
        Program.Steps[last].Code = Context.LFromCurrent ? TStepCode::CallCurrent : TStepCode::Call;
    }

    void TranslateOperand(const TItemView& Operand, TProgramStep& Call,
                          std::vector<std::size_t>& Brackets) {
        if (Operand.Code == icNumber) {
            Call.Operand = TOperand::Number;
            Call.Number = Operand.Number;
        } else if (Operand.Code == icExpression) {
            Call.Operand = TOperand::Cached;
            Call.Offset = OffsetOf(ViewBracket(Operand, Brackets));
        } else {
            RaiseInvalidScript();
        }
    }

    // Returns the position of the call's step.
    std::size_t TranslateParameterCall(const TScriptView& Script, std::size_t& Position,
                                       TProgramStep& Call) {
        const TItemView list = ReadItem(Script.Bytes, Position);
        if (list.Code != icParameters) {
            RaiseInvalidScript();
        }
        Call.Operand = TOperand::Parameters;
        Call.List = TranslateParameters(list.Nested);
        Position = list.End;
        Program.Steps.push_back(Call);
        return Program.Steps.size() - 1;
    }

    // Builds the list of the parameter-list script List with what is known of it and writes
    // the steps that compute the rest; returns the list's number.
    std::uint32_t TranslateParameters(const TScriptView& List) {
        const TNestingGuard nesting(depth_, kMaxScriptDepth, "Invalid script");
        const auto number = static_cast<std::uint32_t>(Program.Lists.size());
        Program.Lists.emplace_back();
        if (List.NestedCount > 0) {
            Add(TStepCode::SaveState);
            TranslateNestedScripts(List);
            Add(TStepCode::RestoreState);
        }
        std::vector<std::size_t> brackets;
        WalkScript(List, [&](std::size_t& position, const TTermView& term) {
            TParameter parameter;
            parameter.TypeIndex = term.TypeIndex;
            TProgramStep set{.Negative = term.Negative,
                             .List = number,
                             .Parameter = static_cast<std::uint32_t>(Program.Lists[number].size())};
            const TItemView item = ReadItem(List.Bytes, position);
            switch (item.Code) {
            case icNumber:
                parameter.Value = term.Negative ? -item.Number : item.Number;
                position = item.End;
                break;
            case icFunction:
                TranslateCall(List, position, {}, brackets);
                set.Code = TStepCode::SetValue;
                Program.Steps.push_back(set);
                break;
            case icText: {
                constexpr std::size_t kMaxTextLength = 255;
                parameter.S = item.Text.substr(0, kMaxTextLength);
                position = item.End;
                break;
            }
            case icExpression:
                set.Code = TStepCode::SetCached;
                set.Offset = OffsetOf(ViewBracket(item, brackets));
                Program.Steps.push_back(set);
                position = item.End;
                break;
            case icParameters:
                RaiseInvalidScript();
            }
            Program.Lists[number].push_back(std::move(parameter));
        });
        RequireTableOfItems(List, brackets);
        return number;
    }

    const TFunction& FunctionAt(std::int32_t Index) const {
        if (Index < 0 || static_cast<std::size_t>(Index) >= functions_.size()) {
            RaiseInvalidScript();
        }
        return functions_[static_cast<std::size_t>(Index)];
    }

    const std::uint8_t* first_;
    const TFunctions& functions_;
    int depth_ = 0;
};

} // namespace

std::optional<TScriptProgram> TranslateScript(std::span<std::uint8_t> Script,
                                              const TFunctions& Functions) {
    try {
        TTranslator translator(Script, Functions);
        translator.TranslateScript(ViewScript(Script));
        translator.Program.Steps.push_back({.Code = TStepCode::End});
        return std::move(translator.Program);
    } catch (const EParseError&) {
        return std::nullopt;
    } catch (const TUntranslatable&) {
        return std::nullopt;
    }
}

} // namespace flowsizer
