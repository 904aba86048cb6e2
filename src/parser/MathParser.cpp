// TMathParser: registration of the library, the convenience layer and the dispatch of calls.
#include "MathParser.h"

#include "MathLibrary.h"
#include "OperationFaults.h"
#include "platform/Errors.h"

namespace flowsizer {

// Connects named library functions to positions in the parser's function table and runs the one
// script the object holds. The constructor registers each library entry and hands over the index
// member that identifies it; DefaultFunction later goes the other way, from a position through
// FLibraryAt to the entry that computes the value. Compiling or optimising the held script resets
// its program state, so ExecuteScript starts again with a walk before it uses translated steps.
// FunctionsVersion tells both the lookup table and the translated steps when the function table
// has changed.
TMathParser::TMathParser() {
    for (const LibraryFunction& function : Library()) {
        RegisterFunction(this->*function.Index, function.Name, function.RequireValue1,
                         function.RequireValue2, function.Optimizable, function.ParameterCount);
    }
}

void TMathParser::StringToScript(std::string_view AText) {
    // Reset before compiling, so that steps of the previous script cannot run against new bytes
    // even if compilation throws.
    ScriptChanged();
    StringToScript(AText, FScript);
}

void TMathParser::StringToScript() {
    ScriptChanged();
    StringToScript(FText, FScript);
}

void TMathParser::OptimizeScript() {
    ScriptChanged();
    OptimizeScript(FScript);
}

double TMathParser::ExecuteScript() {
    // Tested ahead of the handler and the version because a fixed script makes no calls that
    // either could affect.
    if (FProgramState == ProgramState::Fixed) {
        return FFixedValue;
    }
    // The steps hold function positions resolved for one version of the table. With a handler set
    // or another version, WalkOrTranslate decides between walking and translating anew.
    if (FProgramState == ProgramState::Translated && !OnFunction() &&
        FProgramFunctionsVersion == FunctionsVersion()) {
        return RunProgram();
    }
    return WalkOrTranslate();
}

void TMathParser::CheckParameters(const TParameters& Parameters, std::int32_t ParameterCount,
                                  TRelationship Relationship) {
    const auto count = static_cast<std::int64_t>(Parameters.size());
    // Relationship names the count that is refused, except for EqualsValue, which refuses both
    // sides. With ParameterCount 2, LessThanValue rejects 1 but takes 2 or 3, GreaterThanValue
    // rejects 3 but takes 1.
    if (Relationship != GreaterThanValue && count < ParameterCount) {
        throw Exception("Not enough actual parameters");
    }
    if (Relationship != LessThanValue && count > ParameterCount) {
        throw Exception("Too many actual parameters");
    }
}

// The library table leaves out the positions of the operators, so these go to the inherited
// DefaultFunction just as if it had been asked first.
void TMathParser::DefaultFunction(std::int32_t Index, double& Value, double LValue, double RValue,
                                  const TParameters& Parameters, bool& Done) {
    const LibraryFunction* function = LibraryFunctionAt(Index);
    if (function == nullptr) {
        TParser::DefaultFunction(Index, Value, LValue, RValue, Parameters, Done);
        return;
    }
    if (function->ParameterCount > 0) {
        CheckParameters(Parameters, function->ParameterCount, function->Relationship);
    }
    // The guard is read at each call, so a change of ExceptionTypes applies without recompiling
    // the script.
    const LibraryCall call{LValue, RValue, Parameters, FExceptionTypes.Contains(etZeroDivide)};
    Value = Called(*function, call, function->Compute(call));
    Done = true;
}

const LibraryFunction* TMathParser::LibraryFunctionAt(std::int32_t Index) {
    if (FLibraryAtVersion != FunctionsVersion()) {
        RebuildLibraryAt();
    }
    if (Index < 0 || static_cast<std::size_t>(Index) >= FLibraryAt.size()) {
        return nullptr;
    }
    const std::int16_t k = FLibraryAt[static_cast<std::size_t>(Index)];
    return k < 0 ? nullptr : &Library()[static_cast<std::size_t>(k)];
}

// A position belongs to the first library function, in registration order, whose index
// variable holds it, unless it is an operator's.
void TMathParser::RebuildLibraryAt() {
    const std::span<const LibraryFunction> library = Library();
    FLibraryAt.assign(Functions().size(), -1);
    for (std::size_t k = 0; k < library.size(); ++k) {
        const std::int32_t position = this->*library[k].Index;
        // An index outside the table is passed over, and a slot already filled keeps its entry: if
        // entries 5 and 9 both hold position 40, slot 40 stays 5.
        if (position >= 0 && static_cast<std::size_t>(position) < FLibraryAt.size() &&
            FLibraryAt[static_cast<std::size_t>(position)] < 0 && !IsOperator(position)) {
            FLibraryAt[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(k);
        }
    }
    // Recorded last, so a rebuild cut short by an exception is repeated at the next lookup.
    FLibraryAtVersion = FunctionsVersion();
}

} // namespace flowsizer
