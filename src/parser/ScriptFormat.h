// The byte layout of a compiled script, its checked readers and its item writers. The
// decoder that walks a script's terms and items is in ScriptItems.h.
//
// A script: header { CachedValue: double, Size: int32 (whole script), NestedCount: int32,
// NestedOffsets: int32 x NestedCount } then terms up to Size. A term: { Size: int32 (with its
// header), Negative: int32 (0 or -1), TypeIndex: int32 } then items, each starting with a
// TItemCode. Offsets in the table point at the nested script of an icExpression item that
// stands directly in a term, counted from the first byte of the script. All little-endian.
#pragma once

#include "ParseError.h"
#include "ParseTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace flowsizer {

enum TItemCode : std::int32_t {
    icNumber = 0,     // + double
    icFunction = 1,   // + position in the function table
    icText = 2,       // + count, then the characters
    icExpression = 3, // + a complete script: the contents of a bracket pair
    icParameters = 4, // + a complete script, one term per parameter
};

inline constexpr std::size_t kCachedValueOffset = 0;
inline constexpr std::size_t kScriptSizeOffset = 8;
inline constexpr std::size_t kNestedCountOffset = 12;
inline constexpr std::size_t kScriptHeaderSize = 16;
inline constexpr std::size_t kTermNegativeOffset = 4;
inline constexpr std::size_t kTermTypeIndexOffset = 8;
inline constexpr std::size_t kTermHeaderSize = 12;
inline constexpr std::size_t kCodeSize = 4;
inline constexpr std::size_t kNumberItemSize = 12;
inline constexpr std::size_t kFunctionItemSize = 8;
inline constexpr std::size_t kTextItemHeaderSize = 8;

[[noreturn]] void RaiseInvalidScript();

// The address of Offset in Bytes after checking that Count bytes from there lie within them;
// raises "Invalid script" otherwise. One check covers every field of an item.
inline const std::uint8_t* CheckedAt(std::span<const std::uint8_t> Bytes, std::size_t Offset,
                                     std::size_t Count) {
    if (Offset > Bytes.size() || Bytes.size() - Offset < Count) {
        RaiseInvalidScript();
    }
    return Bytes.data() + Offset;
}

// Loads from an address that CheckedAt has vouched for.
inline std::int32_t LoadInt32(const std::uint8_t* At) {
    std::int32_t value;
    std::memcpy(&value, At, sizeof value);
    return value;
}

inline double LoadFloat64(const std::uint8_t* At) {
    double value;
    std::memcpy(&value, At, sizeof value);
    return value;
}

// Reads that raise "Invalid script" instead of reaching past the bytes.
inline std::int32_t ReadInt32(std::span<const std::uint8_t> Bytes, std::size_t Offset) {
    return LoadInt32(CheckedAt(Bytes, Offset, sizeof(std::int32_t)));
}

inline double ReadFloat64(std::span<const std::uint8_t> Bytes, std::size_t Offset) {
    return LoadFloat64(CheckedAt(Bytes, Offset, sizeof(double)));
}

void PutInt32(std::span<std::uint8_t> Bytes, std::size_t Offset, std::int32_t Value);

// Item writers: each appends one item to S.
void WriteNumberItem(TByteDynArray& S, double Value);
void WriteFunctionItem(TByteDynArray& S, std::int32_t Index);
void WriteTextItem(TByteDynArray& S, std::string_view Text);
void WriteNestedItem(TByteDynArray& S, std::span<const std::uint8_t> Nested);
void WriteParameterItem(TByteDynArray& S, std::span<const std::uint8_t> List);

// A script of the given terms, whose nested scripts of expression items start at the
// offsets NestedItems of Terms: a header with the table, then the terms.
TByteDynArray AssembleScript(std::span<const std::uint8_t> Terms,
                             std::span<const std::size_t> NestedItems);

} // namespace flowsizer
