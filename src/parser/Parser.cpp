// TParser's registrations and the eight operators.
#include "Parser.h"

#include "IntegerRounding.h"
#include "OperationFaults.h"
#include "platform/BitCast.h"

namespace flowsizer {
namespace {

// The shift count is the low byte of the operand read as a signed byte: 0 ... 63 shift,
// 64 ... 127 shift everything out, a negative count shifts by its low five bits.
constexpr int kShiftedOut = 64;

// DefaultFunction's shl and shr both take their count from here, so a count always ends up in 0
// ... 64, whatever the operand was.
int ShiftCount(double count) {
    // The count is rounded first and then cut to its low byte: 259 gives 3 and shifts by 3, while
    // 200 reads as -56, whose low five bits are 8.
    const auto s = static_cast<std::int8_t>(static_cast<std::uint8_t>(RoundToInt64(count) & 0xFF));
    if (s < 0) {
        return s & 31;
    }
    // Everything from 64 up becomes the one value that the callers test for. They must do so
    // before shifting, as C++ leaves a shift of a 64-bit value by 64 or more undefined.
    return s < kShiftedOut ? s : kShiftedOut;
}

double ShiftLeft(double value, double count) {
    const int s = ShiftCount(count);
    if (s == kShiftedOut) {
        return 0;
    }
    // The shift is done on the unsigned pattern, so bits that leave at the top are simply dropped.
    // The result is read back as signed: 1 shl 63 gives -2^63.
    const auto bits = BitCast<std::uint64_t>(RoundToInt64(value)) << s;
    return static_cast<double>(BitCast<std::int64_t>(bits));
}

double ShiftRight(double value, double count) {
    const int s = ShiftCount(count);
    if (s == kShiftedOut) {
        return 0;
    }
    // Unsigned bits make this a logical shift that brings in zeros, also for negative values: -1
    // shr 60 gives 15, not -1.
    const auto bits = BitCast<std::uint64_t>(RoundToInt64(value)) >> s;
    return static_cast<double>(BitCast<std::int64_t>(bits));
}

} // namespace

TParser::TParser() {
    // The opening brace is registered like a function name, so that CompileToken finds it at the
    // start of a reference such as «{3}». No operator belongs to it, and DefaultFunction leaves it
    // alone.
    RegisterFunction(FBracesIndex, std::string_view(&BraceChars[btStart], 1), false, false, false,
                     0);
    RegisterFunction(FMultiplyIndex, "*", true, true, true, 0);
    RegisterFunction(FDivideIndex, "/", true, true, true, 0);
    // Unlike the other seven operators, «not» takes no value on its left: DefaultFunction computes
    // it from RValue only.
    RegisterFunction(FNotIndex, "not", false, true, true, 0);
    RegisterFunction(FAndIndex, "and", true, true, true, 0);
    RegisterFunction(FOrIndex, "or", true, true, true, 0);
    RegisterFunction(FXorIndex, "xor", true, true, true, 0);
    RegisterFunction(FShlIndex, "shl", true, true, true, 0);
    RegisterFunction(FShrIndex, "shr", true, true, true, 0);

    RegisterType(FShortintIndex, "shortint");
    RegisterType(FByteIndex, "byte");
    RegisterType(FSmallintIndex, "smallint");
    RegisterType(FWordIndex, "word");
    RegisterType(FIntegerIndex, "integer");
    RegisterType(FLongwordIndex, "longword");
    RegisterType(FInt64Index, "int64");
    RegisterType(FSingleIndex, "single");
    RegisterType(FDoubleIndex, "double");
}

void TParser::DefaultFunction(std::int32_t Index, double& Value, double LValue, double RValue,
                              const TParameters&, bool& Done) {
    switch (OperatorOf(Index)) {
    case Operator::Multiply:
        Value = Product(LValue, RValue);
        break;
    case Operator::Divide:
        Value = Quotient(LValue, RValue);
        break;
    case Operator::Not:
        // The bitwise operators work on operands rounded to 64-bit integers, so «not 5» gives -6.
        // Going back to double keeps integers exact only up to 2^53 in magnitude.
        Value = static_cast<double>(~RoundToInt64(RValue));
        break;
    case Operator::And:
        Value = static_cast<double>(RoundToInt64(LValue) & RoundToInt64(RValue));
        break;
    case Operator::Or:
        Value = static_cast<double>(RoundToInt64(LValue) | RoundToInt64(RValue));
        break;
    case Operator::Xor:
        Value = static_cast<double>(RoundToInt64(LValue) ^ RoundToInt64(RValue));
        break;
    case Operator::Shl:
        Value = ShiftLeft(LValue, RValue);
        break;
    case Operator::Shr:
        Value = ShiftRight(LValue, RValue);
        break;
    case Operator::None:
        // Returning before Done is set tells CallFunction that nobody computed the function, and
        // it then raises the error.
        return;
    }
    Done = true;
}

// When index variables share a position, the first of them in this order decides.
TParser::Operator TParser::OperatorOf(std::int32_t Index) const {
    if (Index == FMultiplyIndex) {
        return Operator::Multiply;
    }
    if (Index == FDivideIndex) {
        return Operator::Divide;
    }
    if (Index == FNotIndex) {
        return Operator::Not;
    }
    if (Index == FAndIndex) {
        return Operator::And;
    }
    if (Index == FOrIndex) {
        return Operator::Or;
    }
    if (Index == FXorIndex) {
        return Operator::Xor;
    }
    if (Index == FShlIndex) {
        return Operator::Shl;
    }
    if (Index == FShrIndex) {
        return Operator::Shr;
    }
    return Operator::None;
}

} // namespace flowsizer
