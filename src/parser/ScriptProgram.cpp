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
struct Untranslatable {};

// The context of a call: in a term, or inside a parameter list («max[sin 1; 2]»), where a
// function gets TypeIndex 0 and LValue 0.
struct CallContext {
    std::int32_t TypeIndex = 0;
    bool LFromCurrent = false;
};

class Translator {
public:
    Translator(std::span<std::uint8_t> Script, const TFunctions& Functions)
        : first_(Script.data()), functions_(Functions) {}

    // Returns the number of the walk's first step.
    std::size_t TranslateScript(const ScriptView& Script) {
        const NestingGuard nesting(depth_, kMaxScriptDepth, "Invalid script");
        TranslateNestedScripts(Script);
        const std::size_t walk = Program.Steps.size();
        std::vector<std::size_t> brackets;
        WalkScript(Script, [&](std::size_t& position, const TermView& term) {
            TranslateItem(Script, position, term, brackets);
            if (term.Finished(position)) {
                EndTerm(walk, term.Negative);
            }
        });
        RequireTableOfItems(Script, brackets);
        return walk;
    }

    ScriptProgram Program;

private:
    void Add(StepCode Code) { Program.Steps.push_back({.Code = Code}); }

    // The end of a term goes with the last step of the walk when that step sets Current: a
    // text item after it changes nothing.
    void EndTerm(std::size_t Walk, bool Negative) {
        if (Program.Steps.size() > Walk) {
            StepCode& last = Program.Steps.back().Code;
            switch (last) {
            case StepCode::Number:
                last = Negative ? StepCode::NumberSubtract : StepCode::NumberAdd;
                return;
            case StepCode::Cached:
                last = Negative ? StepCode::CachedSubtract : StepCode::CachedAdd;
                return;
            case StepCode::CallCurrent:
                last = Negative ? StepCode::CallSubtract : StepCode::CallAdd;
                return;
            default:
                break;
            }
        }
        Add(Negative ? StepCode::SubtractCurrent : StepCode::AddCurrent);
    }

    std::size_t OffsetOf(const ScriptView& Script, std::size_t Position = 0) const {
        return static_cast<std::size_t>(Script.Bytes.data() - first_) + Position;
    }

    void TranslateNestedScripts(const ScriptView& Script) {
        for (std::size_t entry = 0; entry < Script.NestedCount; ++entry) {
            const ScriptView nested = ViewNestedScript(Script, entry);
            StoreTotal(TranslateScript(nested), OffsetOf(nested));
        }
    }

    // The store of a bracket's value goes with the last step of its walk when that step ends
    // a term.
    void StoreTotal(std::size_t Walk, std::size_t Offset) {
        if (Program.Steps.size() > Walk) {
            ProgramStep& last = Program.Steps.back();
            if (const std::optional<StepCode> code = WithStore(last.Code)) {
                last.Code = *code;
                last.StoreOffset = Offset;
                return;
            }
        }
        Program.Steps.push_back({.Code = StepCode::Store, .StoreOffset = Offset});
    }

    static std::optional<StepCode> WithStore(StepCode Code) {
        switch (Code) {
        case StepCode::NumberAdd:
            return StepCode::NumberAddStore;
        case StepCode::NumberSubtract:
            return StepCode::NumberSubtractStore;
        case StepCode::CachedAdd:
            return StepCode::CachedAddStore;
        case StepCode::CachedSubtract:
            return StepCode::CachedSubtractStore;
        case StepCode::CallAdd:
            return StepCode::CallAddStore;
        case StepCode::CallSubtract:
            return StepCode::CallSubtractStore;
        default:
            return std::nullopt;
        }
    }

    // The script of the bracket item Bracket, which must have terms, as the walk would
    // otherwise read on inside its header.
    static const ScriptView& ViewBracket(const ItemView& Bracket,
                                         std::vector<std::size_t>& Brackets) {
        if (Bracket.Nested.Size == 0) {
            throw Untranslatable{};
        }
        Brackets.push_back(Bracket.NestedOffset());
        return Bracket.Nested;
    }

    // Storing a bracket's value may not touch what the walk reads: so every entry of the
    // table must be the script of a bracket item of this very script.
    static void RequireTableOfItems(const ScriptView& Script, std::vector<std::size_t>& Brackets) {
        std::sort(Brackets.begin(), Brackets.end());
        for (std::size_t entry = 0; entry < Script.NestedCount; ++entry) {
            const auto offset = static_cast<std::size_t>(
                LoadInt32(Script.Bytes.data() + kScriptHeaderSize + 4 * entry));
            if (!std::binary_search(Brackets.begin(), Brackets.end(), offset)) {
                throw Untranslatable{};
            }
        }
    }

    void TranslateItem(const ScriptView& Script, std::size_t& Position, const TermView& Term,
                       std::vector<std::size_t>& Brackets) {
        const ItemView item = ReadItem(Script.Bytes, Position);
        switch (item.Code) {
        case icNumber:
            Program.Steps.push_back({.Code = StepCode::Number, .Number = item.Number});
            Position = item.End;
            break;
        case icFunction:
            TranslateCall(Script, Position, {Term.TypeIndex, true}, Brackets);
            break;
        case icExpression:
            Program.Steps.push_back(
                {.Code = StepCode::Cached, .Offset = OffsetOf(ViewBracket(item, Brackets))});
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
    void TranslateCall(const ScriptView& Script, std::size_t& Position, const CallContext& Context,
                       std::vector<std::size_t>& Brackets) {
        const auto callOf = [&Context](std::int32_t index) {
            return ProgramStep{.Code = StepCode::Call,
                               .LFromCurrent = Context.LFromCurrent,
                               .Function = index,
                               .TypeIndex = Context.TypeIndex};
        };
        std::vector<std::int32_t> chain;
        std::size_t last;
        for (;;) {
            const ItemView item = TakeItem(Script, Position);
            if (item.Code != icFunction) {
                RaiseInvalidScript();
            }
            const TFunction& function = FunctionAt(item.Function);
            ProgramStep call = callOf(item.Function);
            if (function.ParameterCount > 0) {
                last = TranslateParameterCall(Script, Position, call);
                break;
            }
            if (function.RequireValue2) {
                const ItemView operand = ReadItem(Script.Bytes, Position);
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
            Program.Steps.back().Operand = OperandSource::Value;
            chain.pop_back();
        }
        Program.Steps[last].Code = Context.LFromCurrent ? StepCode::CallCurrent : StepCode::Call;
    }

    void TranslateOperand(const ItemView& Operand, ProgramStep& Call,
                          std::vector<std::size_t>& Brackets) {
        if (Operand.Code == icNumber) {
            Call.Operand = OperandSource::Number;
            Call.Number = Operand.Number;
        } else if (Operand.Code == icExpression) {
            Call.Operand = OperandSource::Cached;
            Call.Offset = OffsetOf(ViewBracket(Operand, Brackets));
        } else {
            RaiseInvalidScript();
        }
    }

    // Returns the position of the call's step.
    std::size_t TranslateParameterCall(const ScriptView& Script, std::size_t& Position,
                                       ProgramStep& Call) {
        const ItemView list = ReadItem(Script.Bytes, Position);
        if (list.Code != icParameters) {
            RaiseInvalidScript();
        }
        Call.Operand = OperandSource::Parameters;
        Call.List = TranslateParameters(list.Nested);
        Position = list.End;
        Program.Steps.push_back(Call);
        return Program.Steps.size() - 1;
    }

    // Builds the list of the parameter-list script List with what is known of it and writes
    // the steps that compute the rest; returns the list's number.
    std::uint32_t TranslateParameters(const ScriptView& List) {
        const NestingGuard nesting(depth_, kMaxScriptDepth, "Invalid script");
        const auto number = static_cast<std::uint32_t>(Program.Lists.size());
        Program.Lists.emplace_back();
        if (List.NestedCount > 0) {
            Add(StepCode::SaveState);
            TranslateNestedScripts(List);
            Add(StepCode::RestoreState);
        }
        std::vector<std::size_t> brackets;
        WalkScript(List, [&](std::size_t& position, const TermView& term) {
            TParameter parameter;
            parameter.TypeIndex = term.TypeIndex;
            ProgramStep set{.Negative = term.Negative,
                            .List = number,
                            .Parameter = static_cast<std::uint32_t>(Program.Lists[number].size())};
            const ItemView item = ReadItem(List.Bytes, position);
            switch (item.Code) {
            case icNumber:
                parameter.Value = term.Negative ? -item.Number : item.Number;
                position = item.End;
                break;
            case icFunction:
                TranslateCall(List, position, {}, brackets);
                set.Code = StepCode::SetValue;
                Program.Steps.push_back(set);
                break;
            case icText: {
                constexpr std::size_t kMaxTextLength = 255;
                parameter.S = item.Text.substr(0, kMaxTextLength);
                position = item.End;
                break;
            }
            case icExpression:
                set.Code = StepCode::SetCached;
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

std::optional<ScriptProgram> TranslateScript(std::span<std::uint8_t> Script,
                                             const TFunctions& Functions) {
    try {
        Translator translator(Script, Functions);
        translator.TranslateScript(ViewScript(Script));
        translator.Program.Steps.push_back({.Code = StepCode::End});
        return std::move(translator.Program);
    } catch (const EParseError&) {
        return std::nullopt;
    } catch (const Untranslatable&) {
        return std::nullopt;
    }
}

} // namespace flowsizer
