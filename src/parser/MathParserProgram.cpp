// TMathParser: when its script runs as translated steps, and the loop that runs them.
#include "MathLibrary.h"
#include "MathParser.h"
#include "OperationFaults.h"
#include "ParseUtils.h"
#include "ScriptFormat.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <typeinfo>

namespace flowsizer {

// The first execution of a script walks it; the next one without a handler translates it, as
// does the first one after a change of the function table.
double TMathParser::WalkOrTranslate() {
    if (FProgramState == ProgramState::Unwalked) {
        FProgramState = ProgramState::Walked;
    } else if (!OnFunction() && (FProgramState == ProgramState::Walked ||
                                 FProgramState == ProgramState::Translated)) {
        TranslateProgram();
        if (FProgramState == ProgramState::Fixed) {
            return FFixedValue;
        }
        if (FProgramState == ProgramState::Translated) {
            return RunProgram();
        }
    }
    return ExecuteScript(FScript);
}

namespace {

// Whether the steps only take numbers and values already in the script, so that every run
// gives the same value and changes nothing.
bool GivesFixedValue(std::span<const ProgramStep> Steps) {
    return std::all_of(Steps.begin(), Steps.end(), [](const ProgramStep& step) {
        switch (step.Code) {
        case StepCode::Number:
        case StepCode::NumberAdd:
        case StepCode::NumberSubtract:
        case StepCode::Cached:
        case StepCode::CachedAdd:
        case StepCode::CachedSubtract:
        case StepCode::AddCurrent:
        case StepCode::SubtractCurrent:
        case StepCode::End:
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
    std::optional<ScriptProgram> program;
    if (typeid(*this) == typeid(TMathParser)) {
        program = TranslateScript(FScript, Functions());
    }
    if (!program) {
        FProgramState = ProgramState::Unfit;
        return;
    }
    // What DefaultFunction would compute for each call, decided once.
    for (ProgramStep& step : program->Steps) {
        if (!IsCallStep(step.Code)) {
            continue;
        }
        step.Library = LibraryFunctionAt(step.Function);
        if (step.Library != nullptr) {
            step.Target = CallTarget::Library;
            step.CheckAtCall =
                step.Library->ParameterCount > 0 && !ParametersFit(step, program->Lists);
        } else if (step.Function == MultiplyIndex()) {
            step.Target = CallTarget::Multiply;
        } else if (step.Function == DivideIndex()) {
            step.Target = CallTarget::Divide;
        }
    }
    FProgram = std::move(*program);
    FProgramState = ProgramState::Translated;
    if (GivesFixedValue(FProgram.Steps)) {
        FFixedValue = RunProgram();
        FProgramState = ProgramState::Fixed;
    }
}

namespace {

const TParameters kNoParameters;

const TParameters& ListOf(const ProgramStep& Step, const std::vector<TParameters>& Lists) {
    return Step.Operand == OperandSource::Parameters ? Lists[Step.List] : kNoParameters;
}

double CachedValueAt(const std::uint8_t* Script, const ProgramStep& Step) {
    return LoadFloat64(Script + Step.Offset + kCachedValueOffset);
}

} // namespace

// The two operators that dominate arithmetic and the library functions whose lists fit are
// computed here; the other calls go through CallOther.
inline double TMathParser::CallStep(const ProgramStep& Step, const std::uint8_t* Script,
                                    double Current, double Value) {
    const double lValue = Step.LFromCurrent ? Current : 0;
    // Number holds the operand of a number item, and 0 where the function takes none.
    double rValue = Step.Number;
    if (Step.Operand == OperandSource::Cached) {
        rValue = CachedValueAt(Script, Step);
    } else if (Step.Operand == OperandSource::Value) {
        rValue = Value;
    }
    if (Step.Target == CallTarget::Multiply) {
        return Product(lValue, rValue);
    }
    if (Step.Target == CallTarget::Divide) {
        return Quotient(lValue, rValue);
    }
    if (Step.Target == CallTarget::Library && !Step.CheckAtCall) {
        const LibraryCall call{lValue, rValue, ListOf(Step, FProgram.Lists),
                               FExceptionTypes.Contains(etZeroDivide)};
        return Called(*Step.Library, call, Step.Library->Compute(call));
    }
    return CallOther(Step, lValue, rValue);
}

// Total, Current and Value stay in registers. Every step ends with its own jump to the next
// one (GCC's and Clang's labels as values): a jump of its own for each kind of step learns
// which kind tends to follow, where the one jump of a switch keeps guessing; on the benchmark's
// expressions that saves about a quarter of the time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#define FLOWSIZER_NEXT_STEP goto* kStepLabels[static_cast<std::size_t>((++step)->Code)]

double TMathParser::RunProgram() {
    // In the order of StepCode.
    static void* const kStepLabels[] = {&&Number,
                                        &&NumberAdd,
                                        &&NumberSubtract,
                                        &&NumberAddStore,
                                        &&NumberSubtractStore,
                                        &&Cached,
                                        &&CachedAdd,
                                        &&CachedSubtract,
                                        &&CachedAddStore,
                                        &&CachedSubtractStore,
                                        &&CallCurrent,
                                        &&CallAdd,
                                        &&CallSubtract,
                                        &&CallAddStore,
                                        &&CallSubtractStore,
                                        &&Call,
                                        &&AddCurrent,
                                        &&SubtractCurrent,
                                        &&Store,
                                        &&SaveState,
                                        &&RestoreState,
                                        &&SetCached,
                                        &&SetValue,
                                        &&End};
    static_assert(std::size(kStepLabels) == static_cast<std::size_t>(StepCode::End) + 1);

    std::uint8_t* const script = FScript.data();
    double total = 0;
    double current = 0;
    double value = 0;
    // A bracket's walk has ended: its value goes into its header.
    const auto store = [&](const ProgramStep& step) {
        std::memcpy(script + step.StoreOffset + kCachedValueOffset, &total, sizeof total);
        total = 0;
        current = 0;
    };
    FSavedStates.clear();
    const ProgramStep* step = FProgram.Steps.data();
    goto* kStepLabels[static_cast<std::size_t>(step->Code)];

Number:
    current = step->Number;
    FLOWSIZER_NEXT_STEP;
NumberAdd:
    current = step->Number;
    total = Sum(total, current);
    FLOWSIZER_NEXT_STEP;
NumberSubtract:
    current = step->Number;
    total = Difference(total, current);
    FLOWSIZER_NEXT_STEP;
NumberAddStore:
    current = step->Number;
    total = Sum(total, current);
    store(*step);
    FLOWSIZER_NEXT_STEP;
NumberSubtractStore:
    current = step->Number;
    total = Difference(total, current);
    store(*step);
    FLOWSIZER_NEXT_STEP;
Cached:
    current = CachedValueAt(script, *step);
    FLOWSIZER_NEXT_STEP;
CachedAdd:
    current = CachedValueAt(script, *step);
    total = Sum(total, current);
    FLOWSIZER_NEXT_STEP;
CachedSubtract:
    current = CachedValueAt(script, *step);
    total = Difference(total, current);
    FLOWSIZER_NEXT_STEP;
CachedAddStore:
    current = CachedValueAt(script, *step);
    total = Sum(total, current);
    store(*step);
    FLOWSIZER_NEXT_STEP;
CachedSubtractStore:
    current = CachedValueAt(script, *step);
    total = Difference(total, current);
    store(*step);
    FLOWSIZER_NEXT_STEP;
CallCurrent:
    current = CallStep(*step, script, current, value);
    FLOWSIZER_NEXT_STEP;
CallAdd:
    current = CallStep(*step, script, current, value);
    total = Sum(total, current);
    FLOWSIZER_NEXT_STEP;
CallSubtract:
    current = CallStep(*step, script, current, value);
    total = Difference(total, current);
    FLOWSIZER_NEXT_STEP;
CallAddStore:
    current = CallStep(*step, script, current, value);
    total = Sum(total, current);
    store(*step);
    FLOWSIZER_NEXT_STEP;
CallSubtractStore:
    current = CallStep(*step, script, current, value);
    total = Difference(total, current);
    store(*step);
    FLOWSIZER_NEXT_STEP;
Call:
    value = CallStep(*step, script, current, value);
    FLOWSIZER_NEXT_STEP;
AddCurrent:
    total = Sum(total, current);
    FLOWSIZER_NEXT_STEP;
SubtractCurrent:
    total = Difference(total, current);
    FLOWSIZER_NEXT_STEP;
Store:
    store(*step);
    FLOWSIZER_NEXT_STEP;
SaveState:
    FSavedStates.push_back(total);
    FSavedStates.push_back(current);
    total = 0;
    current = 0;
    FLOWSIZER_NEXT_STEP;
RestoreState:
    current = FSavedStates.back();
    FSavedStates.pop_back();
    total = FSavedStates.back();
    FSavedStates.pop_back();
    FLOWSIZER_NEXT_STEP;
SetCached:
    SetParameter(*step, CachedValueAt(script, *step));
    FLOWSIZER_NEXT_STEP;
SetValue:
    SetParameter(*step, value);
    FLOWSIZER_NEXT_STEP;
End:
    return total;
}

#undef FLOWSIZER_NEXT_STEP
#pragma GCC diagnostic pop

void TMathParser::SetParameter(const ProgramStep& Step, double Value) {
    FProgram.Lists[Step.List][Step.Parameter].Value = Step.Negative ? -Value : Value;
}

// A list keeps its number of parameters, so the check of a library call is made once, with
// the translation; a call whose list fails it is checked again, and fails, when it is made.
bool TMathParser::ParametersFit(const ProgramStep& Step, const std::vector<TParameters>& Lists) {
    try {
        CheckParameters(ListOf(Step, Lists), Step.Library->ParameterCount,
                        Step.Library->Relationship);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

double TMathParser::CallOther(const ProgramStep& Step, double LValue, double RValue) {
    const TParameters& parameters = ListOf(Step, FProgram.Lists);
    if (Step.Target == CallTarget::Library) {
        if (Step.CheckAtCall) {
            CheckParameters(parameters, Step.Library->ParameterCount, Step.Library->Relationship);
        }
        const LibraryCall call{LValue, RValue, parameters, FExceptionTypes.Contains(etZeroDivide)};
        return Called(*Step.Library, call, Step.Library->Compute(call));
    }
    return CallFunction(Step.Function, Step.TypeIndex, LValue, RValue, parameters);
}

} // namespace flowsizer
