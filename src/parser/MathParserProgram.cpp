// TMathParser: when its script runs as translated steps, and the loop that runs them.
#include "MathLibrary.h"
#include "MathParser.h"
#include "ParseUtils.h"
#include "ScriptFormat.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace flowsizer {

double TMathParser::WalkOrTranslate() {
    const bool due =
        FProgramState == TProgramState::Walked || FProgramState == TProgramState::Translated;
    if (OnFunction() || !due) {
        if (FProgramState == TProgramState::Unwalked) {
            FProgramState = TProgramState::Walked;
        }
        return ExecuteScript(FScript);
    }
    TranslateProgram();
    switch (FProgramState) {
    case TProgramState::Fixed:
        return FFixedValue;
    case TProgramState::Translated:
        return RunProgram();
    default:
        return ExecuteScript(FScript);
    }
}

namespace {

// Whether the steps only take numbers and values already in the script, so that every run
// gives the same value and changes nothing.
bool GivesFixedValue(std::span<const TProgramStep> Steps) {
    return std::all_of(Steps.begin(), Steps.end(), [](const TProgramStep& step) {
        switch (step.Code) {
        case TStepCode::Number:
        case TStepCode::NumberAdd:
        case TStepCode::NumberSubtract:
        case TStepCode::Cached:
        case TStepCode::CachedAdd:
        case TStepCode::CachedSubtract:
        case TStepCode::AddCurrent:
        case TStepCode::SubtractCurrent:
        case TStepCode::End:
            return true;
        default:
            return false;
        }
    });
}

} // namespace

// A subclass may change any step of the executor, so the steps stand only for a TMathParser's
// own execution.
void TMathParser::TranslateProgram() {
    FProgramFunctionsVersion = FunctionsVersion();
    std::optional<TScriptProgram> program;
    if (typeid(*this) == typeid(TMathParser)) {
        program = TranslateScript(FScript, Functions());
    }
    if (!program) {
        FProgramState = TProgramState::Unfit;
        return;
    }
    // What DefaultFunction would compute for each call, decided once.
    for (TProgramStep& step : program->Steps) {
        if (!IsCallStep(step.Code)) {
            continue;
        }
        step.Library = LibraryFunctionAt(step.Function);
        if (step.Library != nullptr) {
            step.Target = TCallTarget::Library;
        } else if (step.Function == MultiplyIndex()) {
            step.Target = TCallTarget::Multiply;
        } else if (step.Function == DivideIndex()) {
            step.Target = TCallTarget::Divide;
        }
    }
    FProgram = std::move(*program);
    FProgramState = TProgramState::Translated;
    if (GivesFixedValue(FProgram.Steps)) {
        FFixedValue = RunProgram();
        FProgramState = TProgramState::Fixed;
    }
}

namespace {

const TParameters kNoParameters;

double CachedValueAt(const std::uint8_t* Script, const TProgramStep& Step) {
    return LoadFloat64(Script + Step.Offset + kCachedValueOffset);
}

} // namespace

// The two operators that dominate arithmetic are computed here; every other call goes
// through CallOther.
inline double TMathParser::CallStep(const TProgramStep& Step, const std::uint8_t* Script,
                                    double Current, double Value) {
    const double lValue = Step.LFromCurrent ? Current : 0;
    // Number holds the operand of a number item, and 0 where the function takes none.
    double rValue = Step.Number;
    if (Step.Operand == TOperand::Cached) {
        rValue = CachedValueAt(Script, Step);
    } else if (Step.Operand == TOperand::Value) {
        rValue = Value;
    }
    if (Step.Target == TCallTarget::Multiply) {
        return lValue * rValue;
    }
    if (Step.Target == TCallTarget::Divide) {
        return lValue / rValue;
    }
    return CallOther(Step, lValue, rValue);
}

// Total, Current and Value stay in registers.
double TMathParser::RunProgram() {
    std::uint8_t* const script = FScript.data();
    double total = 0;
    double current = 0;
    double value = 0;
    // A bracket's walk has ended: its value goes into its header.
    const auto store = [&](const TProgramStep& step) {
        std::memcpy(script + step.StoreOffset + kCachedValueOffset, &total, sizeof total);
        total = 0;
        current = 0;
    };
    FSavedStates.clear();
    for (const TProgramStep* step = FProgram.Steps.data();; ++step) {
        switch (step->Code) {
        case TStepCode::Number:
            current = step->Number;
            break;
        case TStepCode::NumberAdd:
            current = step->Number;
            total = total + current;
            break;
        case TStepCode::NumberSubtract:
            current = step->Number;
            total = total - current;
            break;
        case TStepCode::NumberAddStore:
            current = step->Number;
            total = total + current;
            store(*step);
            break;
        case TStepCode::NumberSubtractStore:
            current = step->Number;
            total = total - current;
            store(*step);
            break;
        case TStepCode::Cached:
            current = CachedValueAt(script, *step);
            break;
        case TStepCode::CachedAdd:
            current = CachedValueAt(script, *step);
            total = total + current;
            break;
        case TStepCode::CachedSubtract:
            current = CachedValueAt(script, *step);
            total = total - current;
            break;
        case TStepCode::CachedAddStore:
            current = CachedValueAt(script, *step);
            total = total + current;
            store(*step);
            break;
        case TStepCode::CachedSubtractStore:
            current = CachedValueAt(script, *step);
            total = total - current;
            store(*step);
            break;
        case TStepCode::CallCurrent:
            current = CallStep(*step, script, current, value);
            break;
        case TStepCode::CallAdd:
            current = CallStep(*step, script, current, value);
            total = total + current;
            break;
        case TStepCode::CallSubtract:
            current = CallStep(*step, script, current, value);
            total = total - current;
            break;
        case TStepCode::CallAddStore:
            current = CallStep(*step, script, current, value);
            total = total + current;
            store(*step);
            break;
        case TStepCode::CallSubtractStore:
            current = CallStep(*step, script, current, value);
            total = total - current;
            store(*step);
            break;
        case TStepCode::Call:
            value = CallStep(*step, script, current, value);
            break;
        case TStepCode::AddCurrent:
            total = total + current;
            break;
        case TStepCode::SubtractCurrent:
            total = total - current;
            break;
        case TStepCode::Store:
            store(*step);
            break;
        case TStepCode::SaveState:
            FSavedStates.push_back(total);
            FSavedStates.push_back(current);
            total = 0;
            current = 0;
            break;
        case TStepCode::RestoreState:
            current = FSavedStates.back();
            FSavedStates.pop_back();
            total = FSavedStates.back();
            FSavedStates.pop_back();
            break;
        case TStepCode::SetCached: {
            const double cached = CachedValueAt(script, *step);
            FProgram.Lists[step->List][step->Parameter].Value = step->Negative ? -cached : cached;
            break;
        }
        case TStepCode::SetValue:
            FProgram.Lists[step->List][step->Parameter].Value = step->Negative ? -value : value;
            break;
        case TStepCode::End:
            return total;
        }
    }
}

double TMathParser::CallOther(const TProgramStep& Step, double LValue, double RValue) {
    const TParameters& parameters =
        Step.Operand == TOperand::Parameters ? FProgram.Lists[Step.List] : kNoParameters;
    if (Step.Target == TCallTarget::Library) {
        if (Step.Library->ParameterCount > 0) {
            CheckParameters(parameters, Step.Library->ParameterCount, Step.Library->Relationship);
        }
        return Step.Library->Compute(
            {LValue, RValue, parameters, FExceptionTypes.Contains(etZeroDivide)});
    }
    return CallFunction(Step.Function, Step.TypeIndex, LValue, RValue, parameters);
}

} // namespace flowsizer
