// The evaluator's records and lists, the host event and the constant character tables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

// One compiled expression: a self-contained byte array (layout in ScriptFormat.h).
using TByteDynArray = std::vector<std::uint8_t>;
using TScripts = std::vector<TByteDynArray>;

// A function or operator that expressions may use; it is known by its position in TFunctions.
struct TFunction {
    std::int32_t* Address = nullptr; // the owner's index variable, kept at the entry's position
    std::string Name;                // lower case, at most 255 characters
    bool RequireValue1 = false;      // takes the value before it
    bool RequireValue2 = false;      // takes the value after it
    bool Optimizable = false;        // a call with constant inputs may be replaced by its value
    std::int32_t ParameterCount = 0; // above 0: takes a parameter list
};
using TFunctions = std::vector<TFunction>;

// A typecast name that may begin a term.
struct TType {
    std::int32_t* Address = nullptr;
    std::string Name;
};
using TTypes = std::vector<TType>;

enum TSortType { stFunction, stType };
// Whether the function table, respectively the type table, is in sorted order.
using TSortData = std::array<bool, 2>;

// One evaluated entry of a parameter list. A numeric parameter sets Value, a quoted text S;
// the two are kept apart, and a function knows from its own definition which one it expects.
struct TParameter {
    std::int32_t TypeIndex = 0;
    double Value = 0;
    std::string S;
};
using TParameters = std::vector<TParameter>;

// A number that may be absent.
struct TNumber {
    bool Valid = false;
    double Value = 0;
};

// The state of one optimiser pass over an expression: the result terms built so far and a
// constant that has been computed but not yet written.
struct TOptimizeScriptData {
    TScripts OptimalItems;
    TNumber Number;
};

// The state of one optimiser pass over a parameter list.
struct TOptimizeParametersData {
    TScripts OptimalItems;
    bool Optimal = true; // every parameter seen so far is a constant
};

// Character positions (1-based, both inclusive) that the splitter must not cut inside.
struct TLock {
    std::int32_t StartIndex = 0;
    std::int32_t EndIndex = 0;
    bool operator==(const TLock&) const = default;
};
using TLocks = std::vector<TLock>;

enum TBracketType { btStart, btEnd };
using TBracket = std::array<char, 2>;

// A host's handler of function calls. It sets Done when it has computed Value itself.
using TFunctionEvent =
    std::function<void(std::int32_t FunctionIndex, std::int32_t TypeIndex, double& Value,
                       double LValue, double RValue, const TParameters& Parameters, bool& Done)>;

enum TExceptionType { etZeroDivide };

// A set of TExceptionType.
class TExceptionTypes {
public:
    constexpr TExceptionTypes() = default;
    constexpr TExceptionTypes(std::initializer_list<TExceptionType> types) {
        for (const TExceptionType type : types) {
            bits_ |= Bit(type);
        }
    }
    constexpr bool Contains(TExceptionType type) const { return (bits_ & Bit(type)) != 0; }
    constexpr bool operator==(const TExceptionTypes&) const = default;

private:
    static constexpr unsigned Bit(TExceptionType type) { return 1u << type; }
    unsigned bits_ = 0;
};

inline constexpr TBracket BraceChars{'{', '}'};
inline constexpr TBracket DefaultBracket{'(', ')'};
inline constexpr TBracket DefaultParameterBracket{'[', ']'};
inline constexpr std::array<std::string_view, 2> TermSeparators{"-", "+"};
inline constexpr std::array<std::string_view, 2> ParameterSeparators{",", ";"};
inline constexpr std::array<std::string_view, 2> SignChars{"-", "+"};
// An input text may not contain the characters that enclose references to compiled brackets.
inline constexpr std::array<std::string_view, 2> InvalidChars{
    std::string_view(&BraceChars[btStart], 1), std::string_view(&BraceChars[btEnd], 1)};

} // namespace flowsizer
