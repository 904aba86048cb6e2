// TParser: the structural operators and typecasts, the compiler of expression texts into
// scripts, the optimiser that folds constant parts and the executor.
#pragma once

#include "CustomParser.h"
#include "FunctionNameIndex.h"
#include "ScriptItems.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// Limits that keep the work on one text small and the recursion of the compiler, the
// optimiser and the executor well within a 1 MB stack. A level of the compiler's recursion
// nests at most three scripts: in «max[(x);0]» the parameter list, the expression that its
// first parameter becomes, and the bracket inside it.
inline constexpr std::size_t kMaxExpressionLength = 128 * 1024;
inline constexpr int kMaxCompileDepth = 100;
inline constexpr int kMaxScriptDepth = 3 * kMaxCompileDepth + 8;

// What the compiler hands to CompileBracket for every bracket pair.
struct TCompileData {
    TScripts* Scripts = nullptr; // the compiled brackets of the whole compilation
    bool ParameterList = false;
};

// The running state of one walk of the executor.
struct TExecuteData {
    double Total = 0;   // the sum of the finished terms
    double Current = 0; // the running value of the current term
};

// Where CanFoldFunction stopped: the last function item that it passed, and the operand of
// that call: the optimised copy of a parameter list or of a bracket, and where its item ends
// in the input script.
struct FoldOperand {
    std::int32_t Function = 0;
    TByteDynArray Sub;
    bool ParameterList = false;
    std::size_t End = 0;
};

class TParser : public TCustomParser {
public:
    TParser();

    // Compiles Text into Script, replacing its content. Errors found before compilation
    // starts leave Script unchanged; later ones leave a script of Size 0.
    void StringToScript(std::string_view Text, TByteDynArray& Script) override;
    // OptimalScript := the optimised form of Script; empty when the optimisation fails.
    // Constant brackets of Script receive their values.
    void OptimizeScript(TByteDynArray& Script, TByteDynArray& OptimalScript) override;
    // Replaces Script by its optimised form; unchanged when the optimisation fails.
    void OptimizeScript(TByteDynArray& Script) override;
    // Executing writes the value of every nested bracket into that bracket's CachedValue.
    double ExecuteScript(std::span<std::uint8_t> Script) override;
    double ExecuteScript(TByteDynArray& Script);
    // True when Script is a single constant.
    bool OptimalScript(std::span<const std::uint8_t> Script) const override;
    // Computes the eight operators and sets Done; other positions are left alone.
    void DefaultFunction(std::int32_t Index, double& Value, double LValue, double RValue,
                         const TParameters& Parameters, bool& Done) override;

    std::int32_t MultiplyIndex() const { return FMultiplyIndex; }
    std::int32_t DivideIndex() const { return FDivideIndex; }
    std::int32_t NotIndex() const { return FNotIndex; }
    std::int32_t AndIndex() const { return FAndIndex; }
    std::int32_t OrIndex() const { return FOrIndex; }
    std::int32_t XorIndex() const { return FXorIndex; }
    std::int32_t ShlIndex() const { return FShlIndex; }
    std::int32_t ShrIndex() const { return FShrIndex; }
    std::int32_t ShortintIndex() const { return FShortintIndex; }
    std::int32_t ByteIndex() const { return FByteIndex; }
    std::int32_t SmallintIndex() const { return FSmallintIndex; }
    std::int32_t WordIndex() const { return FWordIndex; }
    std::int32_t IntegerIndex() const { return FIntegerIndex; }
    std::int32_t LongwordIndex() const { return FLongwordIndex; }
    std::int32_t Int64Index() const { return FInt64Index; }
    std::int32_t SingleIndex() const { return FSingleIndex; }
    std::int32_t DoubleIndex() const { return FDoubleIndex; }

protected:
    // Whether DefaultFunction computes one of the eight operators for Index.
    bool IsOperator(std::int32_t Index) const { return OperatorOf(Index) != Operator::None; }

    // Compiles Text as an expression, or as a parameter list when ParameterList is set.
    virtual void CompileText(std::string_view Text, TByteDynArray& Script, bool ParameterList,
                             TScripts& Scripts);
    // Compiles the inner text of a bracket pair and returns the reference that replaces the
    // pair: "{n}", or "{#n}" for a parameter list.
    virtual std::string CompileBracket(std::string_view Inner, const TCompileData& Data);
    // Strips a leading typecast name from Text; its position, or that of "byte" when none.
    virtual std::int32_t ReadTypePrefix(std::string_view& Text) const;

    virtual void OptimizeExpression(const ScriptView& Script, TByteDynArray& Optimal);
    virtual void OptimizeExpressionItem(const ScriptView& Script, std::size_t& Position,
                                        const TermView& Term, TOptimizeScriptData& Data);
    virtual void OptimizeParameterItem(const ScriptView& Script, std::size_t& Position,
                                       const TermView& Term, TOptimizeParametersData& Data);
    // True when every parameter became a constant.
    virtual bool OptimizeParameters(const ScriptView& List, TByteDynArray& Optimal);
    // Whether the function item at Position can be replaced by its value; moves Position past
    // what can be folded.
    virtual bool CanFoldFunction(const ScriptView& Script, std::size_t& Position, bool HasLValue,
                                 FoldOperand& Operand);

    virtual void ExecuteNestedScripts(const ScriptView& Script);
    virtual void ExecuteItem(const ScriptView& Script, std::size_t& Position, const TermView& Term,
                             TExecuteData& Data);
    // Evaluates the function item at Position with its operand or parameter list.
    virtual double EvaluateFunction(const ScriptView& Script, std::size_t& Position,
                                    std::int32_t TypeIndex, double LValue);
    virtual bool ReadFunctionItem(const ScriptView& Script, std::size_t& Position,
                                  std::int32_t& Index) const;
    virtual void ReadParameters(const ScriptView& Script, std::size_t& Position,
                                TParameters& Parameters);
    // The host's handler, then DefaultFunction; "Unknown function: %d" when neither computes.
    double CallFunction(std::int32_t Index, std::int32_t TypeIndex, double LValue, double RValue,
                        const TParameters& Parameters);

private:
    enum class Operator : std::uint8_t { None, Multiply, Divide, Not, And, Or, Xor, Shl, Shr };

    struct TermsBuilder {
        TByteDynArray Terms;
        std::vector<std::size_t> NestedItems;
    };

    void CompileTerm(std::string_view Part, bool ParameterList, TScripts& Scripts,
                     TermsBuilder& Out);
    void CompileToken(std::string_view Token, TSequenceState& State, TScripts& Scripts,
                      TermsBuilder& Out);
    const FunctionNameIndex& NameIndex();

    // Copies the function items from Start to Position that stay in the script, and the
    // operand at which CanFoldFunction stopped; true when the last of them still takes the
    // operand that follows.
    bool KeepCall(const ScriptView& Script, std::size_t Start, std::size_t& Position,
                  const FoldOperand& Operand, TByteDynArray& Out);
    // Writes the operand at Position of a call that stays, folded where it can be.
    void WriteOperand(const ScriptView& Script, std::size_t& Position, const TermView& Term,
                      TByteDynArray& Out);
    void OptimizeTextItem(const ItemView& Text, const TermView& Term, TOptimizeScriptData& Data);
    // The value of the call at Position when it folds, with the pending constant Pending as
    // its value before; otherwise nothing, and Pending and what stays of the call are written
    // to Out.
    std::optional<double> OptimizeCall(const ScriptView& Script, std::size_t& Position,
                                       const TermView& Term, TNumber& Pending, TByteDynArray& Out);
    // Optimises the script of the bracket Bracket into Sub; its value when Sub is a constant.
    std::optional<double> OptimizeBracket(const ItemView& Bracket, TByteDynArray& Sub);

    // Which of the eight operators DefaultFunction computes for the function at Index.
    Operator OperatorOf(std::int32_t Index) const;

    const TFunction& FunctionAt(std::int32_t Index) const;
    // Reads the parameter list that follows the function item of Index and calls it.
    double CallWithParameters(const ScriptView& Script, std::size_t& Position, std::int32_t Index,
                              std::int32_t TypeIndex, double LValue);
    // The value of the item after a function that takes one: a number or a bracket.
    static double RightOperand(const ItemView& Operand);

    std::int32_t FIntegerIndex = -1;
    std::int32_t FWordIndex = -1;
    std::int32_t FLongwordIndex = -1;
    std::int32_t FShlIndex = -1;
    std::int32_t FByteIndex = -1;
    std::int32_t FDoubleIndex = -1;
    std::int32_t FXorIndex = -1;
    std::int32_t FNotIndex = -1;
    std::int32_t FDivideIndex = -1;
    std::int32_t FSmallintIndex = -1;
    std::int32_t FBracesIndex = -1;
    std::int32_t FShrIndex = -1;
    std::int32_t FShortintIndex = -1;
    std::int32_t FMultiplyIndex = -1;
    std::int32_t FOrIndex = -1;
    std::int32_t FSingleIndex = -1;
    std::int32_t FInt64Index = -1;
    std::int32_t FAndIndex = -1;

    FunctionNameIndex FNameIndex;
    std::uint64_t FNameIndexVersion = 0;
    // Functions of prefix chains («sin cos 1») waiting for their operand, of all nested calls.
    std::vector<std::int32_t> FCallChain;
    // The parameter lists of the calls in progress, and lists kept for reuse.
    std::vector<std::unique_ptr<TParameters>> FParameterLists;
    std::size_t FParameterListsInUse = 0;
    // The nesting of the script being compiled, optimised or executed.
    int FDepth = 0;
};

} // namespace flowsizer
