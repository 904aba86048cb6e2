// TMathParser: the evaluator that the application uses, TParser with the library of 82
// named functions and a convenience layer that holds one text and one compiled script.
#pragma once

#include "Parser.h"
#include "ScriptProgram.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// How CheckParameters compares the number of parameters with a function's ParameterCount.
enum TRelationship { LessThanValue, EqualsValue, GreaterThanValue };

struct LibraryFunction;

class TMathParser : public TParser {
public:
    // Registers the library after TParser's operators and typecasts.
    TMathParser();

    using TParser::ExecuteScript;
    using TParser::OptimizeScript;
    using TParser::StringToScript;
    // Compile AText, or Text, into Script.
    void StringToScript(std::string_view AText);
    void StringToScript();
    // Optimises Script in place.
    void OptimizeScript();
    // Executes Script. The first execution of a script walks its bytes, as most scripts run
    // once; a script executed again runs as steps translated from it (ScriptProgram.h), with
    // the same calls and the same values written into it, unless a host handler or a
    // subclass may take part in the execution.
    double ExecuteScript();

    // Raises "Not enough actual parameters" or "Too many actual parameters".
    virtual void CheckParameters(const TParameters& Parameters, std::int32_t ParameterCount,
                                 TRelationship Relationship);
    // The operators first, then the library functions.
    void DefaultFunction(std::int32_t Index, double& Value, double LValue, double RValue,
                         const TParameters& Parameters, bool& Done) override;

    const std::string& Text() const { return FText; }
    void SetText(std::string Value) { FText = std::move(Value); }
    // With etZeroDivide (the default) the guarded functions give NaN instead of computing.
    TExceptionTypes ExceptionTypes() const { return FExceptionTypes; }
    void SetExceptionTypes(TExceptionTypes Value) { FExceptionTypes = Value; }
    const TByteDynArray& Script() const { return FScript; }
    void SetScript(TByteDynArray Value) {
        ScriptChanged();
        FScript = std::move(Value);
    }

    std::int32_t DivIndex() const { return FDivIndex; }
    std::int32_t ModIndex() const { return FModIndex; }
    std::int32_t DegreeIndex() const { return FDegreeIndex; }
    std::int32_t FactorialIndex() const { return FFactorialIndex; }
    std::int32_t SqrtIndex() const { return FSqrtIndex; }
    std::int32_t IntIndex() const { return FIntIndex; }
    std::int32_t RoundIndex() const { return FRoundIndex; }
    std::int32_t TruncIndex() const { return FTruncIndex; }
    std::int32_t AbsIndex() const { return FAbsIndex; }
    std::int32_t FracIndex() const { return FFracIndex; }
    std::int32_t LnIndex() const { return FLnIndex; }
    std::int32_t LgIndex() const { return FLgIndex; }
    std::int32_t LogIndex() const { return FLogIndex; }
    std::int32_t ExpIndex() const { return FExpIndex; }
    std::int32_t PiIndex() const { return FPiIndex; }
    std::int32_t RandomIndex() const { return FRandomIndex; }
    std::int32_t SinIndex() const { return FSinIndex; }
    std::int32_t ArcSinIndex() const { return FArcSinIndex; }
    std::int32_t SinHIndex() const { return FSinHIndex; }
    std::int32_t ArcSinHIndex() const { return FArcSinHIndex; }
    std::int32_t CosIndex() const { return FCosIndex; }
    std::int32_t ArcCosIndex() const { return FArcCosIndex; }
    std::int32_t CosHIndex() const { return FCosHIndex; }
    std::int32_t ArcCosHIndex() const { return FArcCosHIndex; }
    std::int32_t TanIndex() const { return FTanIndex; }
    std::int32_t ArcTanIndex() const { return FArcTanIndex; }
    std::int32_t TanHIndex() const { return FTanHIndex; }
    std::int32_t ArcTanHIndex() const { return FArcTanHIndex; }
    std::int32_t CoTanIndex() const { return FCoTanIndex; }
    std::int32_t ArcCoTanIndex() const { return FArcCoTanIndex; }
    std::int32_t CoTanHIndex() const { return FCoTanHIndex; }
    std::int32_t ArcCoTanHIndex() const { return FArcCoTanHIndex; }
    std::int32_t SecIndex() const { return FSecIndex; }
    std::int32_t ArcSecIndex() const { return FArcSecIndex; }
    std::int32_t SecHIndex() const { return FSecHIndex; }
    std::int32_t ArcSecHIndex() const { return FArcSecHIndex; }
    std::int32_t CscIndex() const { return FCscIndex; }
    std::int32_t ArcCscIndex() const { return FArcCscIndex; }
    std::int32_t CscHIndex() const { return FCscHIndex; }
    std::int32_t ArcCscHIndex() const { return FArcCscHIndex; }
    std::int32_t ArcTan2Index() const { return FArcTan2Index; }
    std::int32_t HypotIndex() const { return FHypotIndex; }
    std::int32_t RadToDegIndex() const { return FRadToDegIndex; }
    std::int32_t RadToGradIndex() const { return FRadToGradIndex; }
    std::int32_t RadToCycleIndex() const { return FRadToCycleIndex; }
    std::int32_t DegToRadIndex() const { return FDegToRadIndex; }
    std::int32_t DegToGradIndex() const { return FDegToGradIndex; }
    std::int32_t DegToCycleIndex() const { return FDegToCycleIndex; }
    std::int32_t GradToRadIndex() const { return FGradToRadIndex; }
    std::int32_t GradToDegIndex() const { return FGradToDegIndex; }
    std::int32_t GradToCycleIndex() const { return FGradToCycleIndex; }
    std::int32_t CycleToRadIndex() const { return FCycleToRadIndex; }
    std::int32_t CycleToDegIndex() const { return FCycleToDegIndex; }
    std::int32_t CycleToGradIndex() const { return FCycleToGradIndex; }
    std::int32_t LnXP1Index() const { return FLnXP1Index; }
    std::int32_t Log10Index() const { return FLog10Index; }
    std::int32_t Log2Index() const { return FLog2Index; }
    std::int32_t IntPowerIndex() const { return FIntPowerIndex; }
    std::int32_t PowerIndex() const { return FPowerIndex; }
    std::int32_t CeilIndex() const { return FCeilIndex; }
    std::int32_t FloorIndex() const { return FFloorIndex; }
    std::int32_t PolyIndex() const { return FPolyIndex; }
    std::int32_t MeanIndex() const { return FMeanIndex; }
    std::int32_t SumIndex() const { return FSumIndex; }
    std::int32_t SumIntIndex() const { return FSumIntIndex; }
    std::int32_t SumOfSquaresIndex() const { return FSumOfSquaresIndex; }
    std::int32_t MinValueIndex() const { return FMinValueIndex; }
    std::int32_t MinIntValueIndex() const { return FMinIntValueIndex; }
    std::int32_t MinIndex() const { return FMinIndex; }
    std::int32_t MaxValueIndex() const { return FMaxValueIndex; }
    std::int32_t MaxIntValueIndex() const { return FMaxIntValueIndex; }
    std::int32_t MaxIndex() const { return FMaxIndex; }
    std::int32_t StdDevIndex() const { return FStdDevIndex; }
    std::int32_t PopnStdDevIndex() const { return FPopnStdDevIndex; }
    std::int32_t VarianceIndex() const { return FVarianceIndex; }
    std::int32_t PopnVarianceIndex() const { return FPopnVarianceIndex; }
    std::int32_t TotalVarianceIndex() const { return FTotalVarianceIndex; }
    std::int32_t NormIndex() const { return FNormIndex; }
    std::int32_t RandGIndex() const { return FRandGIndex; }
    std::int32_t RandomRangeIndex() const { return FRandomRangeIndex; }
    std::int32_t RandomFromIndex() const { return FRandomFromIndex; }
    std::int32_t EnsureRangeIndex() const { return FEnsureRangeIndex; }

private:
    // The library in registration order.
    static std::span<const LibraryFunction> Library();
    // The library function at a position of the function table, or null.
    const LibraryFunction* LibraryFunctionAt(std::int32_t Index);
    void RebuildLibraryAt();

    enum class ProgramState : std::uint8_t {
        Unwalked,   // Script has not been executed since it changed
        Walked,     // it has been executed once
        Translated, // FProgram holds its steps
        Fixed,      // FFixedValue holds its value: its steps call and store nothing
        Unfit,      // it runs as bytes: the steps cannot stand for it
    };
    void ScriptChanged() { FProgramState = ProgramState::Unwalked; }
    // Executes Script when its steps are not ready to run: walks it, or translates it when it
    // runs for the second time.
    double WalkOrTranslate();
    void TranslateProgram();
    double RunProgram();
    double CallStep(const ProgramStep& Step, const std::uint8_t* Script, double Current,
                    double Value);
    double CallOther(const ProgramStep& Step, double LValue, double RValue);
    bool ParametersFit(const ProgramStep& Step, const std::vector<TParameters>& Lists);
    // Parameter Parameter of list List := Value, negated for a negative term.
    void SetParameter(const ProgramStep& Step, double Value);

    std::int32_t FDivIndex = -1;
    std::int32_t FModIndex = -1;
    std::int32_t FDegreeIndex = -1;
    std::int32_t FFactorialIndex = -1;
    std::int32_t FSqrtIndex = -1;
    std::int32_t FIntIndex = -1;
    std::int32_t FRoundIndex = -1;
    std::int32_t FTruncIndex = -1;
    std::int32_t FAbsIndex = -1;
    std::int32_t FFracIndex = -1;
    std::int32_t FLnIndex = -1;
    std::int32_t FLgIndex = -1;
    std::int32_t FLogIndex = -1;
    std::int32_t FExpIndex = -1;
    std::int32_t FPiIndex = -1;
    std::int32_t FRandomIndex = -1;
    std::int32_t FSinIndex = -1;
    std::int32_t FArcSinIndex = -1;
    std::int32_t FSinHIndex = -1;
    std::int32_t FArcSinHIndex = -1;
    std::int32_t FCosIndex = -1;
    std::int32_t FArcCosIndex = -1;
    std::int32_t FCosHIndex = -1;
    std::int32_t FArcCosHIndex = -1;
    std::int32_t FTanIndex = -1;
    std::int32_t FArcTanIndex = -1;
    std::int32_t FTanHIndex = -1;
    std::int32_t FArcTanHIndex = -1;
    std::int32_t FCoTanIndex = -1;
    std::int32_t FArcCoTanIndex = -1;
    std::int32_t FCoTanHIndex = -1;
    std::int32_t FArcCoTanHIndex = -1;
    std::int32_t FSecIndex = -1;
    std::int32_t FArcSecIndex = -1;
    std::int32_t FSecHIndex = -1;
    std::int32_t FArcSecHIndex = -1;
    std::int32_t FCscIndex = -1;
    std::int32_t FArcCscIndex = -1;
    std::int32_t FCscHIndex = -1;
    std::int32_t FArcCscHIndex = -1;
    std::int32_t FArcTan2Index = -1;
    std::int32_t FHypotIndex = -1;
    std::int32_t FRadToDegIndex = -1;
    std::int32_t FRadToGradIndex = -1;
    std::int32_t FRadToCycleIndex = -1;
    std::int32_t FDegToRadIndex = -1;
    std::int32_t FDegToGradIndex = -1;
    std::int32_t FDegToCycleIndex = -1;
    std::int32_t FGradToRadIndex = -1;
    std::int32_t FGradToDegIndex = -1;
    std::int32_t FGradToCycleIndex = -1;
    std::int32_t FCycleToRadIndex = -1;
    std::int32_t FCycleToDegIndex = -1;
    std::int32_t FCycleToGradIndex = -1;
    std::int32_t FLnXP1Index = -1;
    std::int32_t FLog10Index = -1;
    std::int32_t FLog2Index = -1;
    std::int32_t FIntPowerIndex = -1;
    std::int32_t FPowerIndex = -1;
    std::int32_t FCeilIndex = -1;
    std::int32_t FFloorIndex = -1;
    std::int32_t FPolyIndex = -1;
    std::int32_t FMeanIndex = -1;
    std::int32_t FSumIndex = -1;
    std::int32_t FSumIntIndex = -1;
    std::int32_t FSumOfSquaresIndex = -1;
    std::int32_t FMinValueIndex = -1;
    std::int32_t FMinIntValueIndex = -1;
    std::int32_t FMinIndex = -1;
    std::int32_t FMaxValueIndex = -1;
    std::int32_t FMaxIntValueIndex = -1;
    std::int32_t FMaxIndex = -1;
    std::int32_t FStdDevIndex = -1;
    std::int32_t FPopnStdDevIndex = -1;
    std::int32_t FVarianceIndex = -1;
    std::int32_t FPopnVarianceIndex = -1;
    std::int32_t FTotalVarianceIndex = -1;
    std::int32_t FNormIndex = -1;
    std::int32_t FRandGIndex = -1;
    std::int32_t FRandomRangeIndex = -1;
    std::int32_t FRandomFromIndex = -1;
    std::int32_t FEnsureRangeIndex = -1;

    std::string FText;
    TExceptionTypes FExceptionTypes{etZeroDivide};
    TByteDynArray FScript;
    // For every position of the function table, the library function there (or -1, also for
    // an operator's position); rebuilt when the table changes.
    std::vector<std::int16_t> FLibraryAt;
    std::uint64_t FLibraryAtVersion = 0;

    // The steps of Script, and the function table they were translated for.
    ScriptProgram FProgram;
    ProgramState FProgramState = ProgramState::Unwalked;
    std::uint64_t FProgramFunctionsVersion = 0;
    double FFixedValue = 0;
    std::vector<double> FSavedStates; // Total, then Current, of each list with brackets
};

} // namespace flowsizer
