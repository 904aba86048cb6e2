// TCustomParser: the registry of functions and typecasts, the token classifier, the order
// check of expression items, and the floating-point mode while an evaluator exists.
#pragma once

#include "ParseTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace flowsizer {

enum TTokenKind { tkUnknown, tkNumber, tkFunction, tkText, tkBracketed };

struct TTokenInfo {
    TTokenKind Kind = tkUnknown;
    double Value = 0;
    std::string Text;
};

enum TItemKind { ikStart, ikEnd, ikNumber, ikFunction, ikGroup, ikParameters };

// The order check's state within one expression: the previous item and the last function.
struct TSequenceState {
    TItemKind Kind = ikStart;
    TFunction Func;
};

class TCustomParser {
public:
    // Saves the thread's floating-point exception mask and masks all six exceptions.
    TCustomParser();
    // Restores the mask saved at construction.
    virtual ~TCustomParser();
    // Entries hold the addresses of the owner's index variables: an evaluator stays in place.
    TCustomParser(const TCustomParser&) = delete;
    TCustomParser& operator=(const TCustomParser&) = delete;

    // Index receives the new entry's position, or -1 when the name is taken (letter case
    // ignored). The name is stored in lower case, cut to 255 characters.
    virtual void RegisterFunction(std::int32_t& Index, std::string_view AName, bool ARequireValue1,
                                  bool ARequireValue2, bool AOptimizable,
                                  std::int32_t AParameterCount);
    // Removes an entry; the index variables of the entries after it follow them down.
    virtual bool UnregisterFunction(std::int32_t Index);
    virtual std::int32_t IndexOfFunction(std::string_view Name) const;
    // Longest name first, equal lengths in table order; writes every moved index variable.
    virtual void SortFunctions();

    virtual void StringToScript(std::string_view Text, TByteDynArray& Script) = 0;
    virtual void OptimizeScript(TByteDynArray& Script, TByteDynArray& OptimalScript) = 0;
    virtual void OptimizeScript(TByteDynArray& Script) = 0;
    // Script: the bytes from the first byte of a script to the end of what holds it.
    virtual double ExecuteScript(std::span<std::uint8_t> Script) = 0;
    virtual bool OptimalScript(std::span<const std::uint8_t> Script) const = 0;

    virtual void RegisterType(std::int32_t& Index, std::string_view AName);
    virtual bool UnregisterType(std::int32_t Index);
    virtual std::int32_t IndexOfType(std::string_view Name) const;
    virtual void SortTypes();

    virtual void DefaultFunction(std::int32_t Index, double& Value, double LValue, double RValue,
                                 const TParameters& Parameters, bool& Done) = 0;

    TBracket Bracket() const { return FBracket; }
    void SetBracket(TBracket Value) { FBracket = Value; }
    TBracket ParameterBracket() const { return FParameterBracket; }
    void SetParameterBracket(TBracket Value) { FParameterBracket = Value; }
    const TFunctionEvent& OnFunction() const { return FOnFunction; }
    void SetOnFunction(TFunctionEvent Value) { FOnFunction = std::move(Value); }
    // Assigning a table touches neither index variables nor sorted flags.
    const TFunctions& Functions() const { return FFunctions; }
    const TTypes& Types() const { return FTypes; }
    void SetTypes(TTypes Value) { FTypes = std::move(Value); }

protected:
    // Remove an entry without writing any index variable.
    virtual bool DeleteFunction(std::int32_t Index);
    virtual bool DeleteType(std::int32_t Index);
    // Raises EParseError when an item of Kind may not follow the previous one; Func is the
    // table entry of a function item and is given only with ikFunction.
    virtual void CheckSequence(TSequenceState& State, TItemKind Kind,
                               const TFunction* Func = nullptr) const;
    // Token: lower case and trimmed.
    virtual TTokenInfo ClassifyToken(std::string_view Token) const;

    bool Sorted(TSortType Table) const { return FSortData[Table]; }
    // Changes with every change of the function table or of an index variable in it, so that
    // what is derived from the table can tell when to rebuild.
    std::uint64_t FunctionsVersion() const { return FFunctionsVersion; }

private:
    TBracket FBracket = DefaultBracket;
    TBracket FParameterBracket = DefaultParameterBracket;
    unsigned FExceptionMask;
    TFunctionEvent FOnFunction;
    TFunctions FFunctions;
    TSortData FSortData{false, false};
    TTypes FTypes;
    std::uint64_t FFunctionsVersion = 1;
};

} // namespace flowsizer
