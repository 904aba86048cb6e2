// The byte layout of a compiled script, its checked readers, its item writers and the walk
// over its terms.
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
void PutFloat64(std::span<std::uint8_t> Bytes, std::size_t Offset, double Value);

// A script whose header has been checked against the bytes that hold it.
struct TScriptView {
    std::span<std::uint8_t>
        Bytes; // exactly the script's Size bytes; the header alone when Size is 0
    std::size_t NestedCount = 0;
    std::size_t Size = 0; // 0 for a script whose compilation failed: it has no terms

    std::size_t TermsStart() const { return kScriptHeaderSize + 4 * NestedCount; }
};

// The script whose header starts at Offset of Bytes. Raises "Invalid script" unless the
// header, its table and its Size fit, or the script is an unfinished one (Size 0, no table).
inline TScriptView ViewScript(std::span<std::uint8_t> Bytes, std::size_t Offset = 0) {
    const std::uint8_t* header = CheckedAt(Bytes, Offset, kScriptHeaderSize);
    const std::span<std::uint8_t> bytes = Bytes.subspan(Offset);
    const std::int32_t size = LoadInt32(header + kScriptSizeOffset);
    const std::int32_t nestedCount = LoadInt32(header + kNestedCountOffset);
    if (size == 0 && nestedCount == 0) {
        return {bytes.first(kScriptHeaderSize), 0, 0};
    }
    if (size < 0 || nestedCount < 0) {
        RaiseInvalidScript();
    }
    TScriptView script{bytes, static_cast<std::size_t>(nestedCount),
                       static_cast<std::size_t>(size)};
    if (script.Size < script.TermsStart() || script.Size > bytes.size()) {
        RaiseInvalidScript();
    }
    script.Bytes = bytes.first(script.Size);
    return script;
}

// The script that the NestedOffsets entry Entry of Script points at.
inline TScriptView ViewNestedScript(const TScriptView& Script, std::size_t Entry) {
    const std::int32_t offset = ReadInt32(Script.Bytes, kScriptHeaderSize + 4 * Entry);
    // A nested script lies behind the table, so every level is smaller than the one above.
    if (offset < 0 || static_cast<std::size_t>(offset) < Script.TermsStart()) {
        RaiseInvalidScript();
    }
    return ViewScript(Script.Bytes, static_cast<std::size_t>(offset));
}

// Every view holds at least a header, so the CachedValue is always within its bytes.
inline double CachedValue(const TScriptView& Script) {
    return LoadFloat64(Script.Bytes.data() + kCachedValueOffset);
}

inline void StoreCachedValue(const TScriptView& Script, double Value) {
    std::memcpy(Script.Bytes.data() + kCachedValueOffset, &Value, sizeof Value);
}

// The header of a term, read once when the walk reaches it.
struct TTermView {
    std::size_t Offset = 0;
    std::int64_t Size = 0;
    bool Negative = false; // every value but 0 counts as -1
    std::int32_t TypeIndex = 0;

    // Whether the item that ended at Position finished the term.
    bool Finished(std::size_t Position) const {
        return static_cast<std::int64_t>(Position - Offset) >= Size;
    }
};

// The term whose header starts at Offset of Script.
inline TTermView ViewTerm(const TScriptView& Script, std::size_t Offset) {
    const std::uint8_t* header = CheckedAt(Script.Bytes, Offset, kTermHeaderSize);
    return {Offset, LoadInt32(header), LoadInt32(header + kTermNegativeOffset) != 0,
            LoadInt32(header + kTermTypeIndexOffset)};
}

// Calls Callback(Position, Term) for the items of every term of Script; the callback moves
// Position past everything that it consumed.
template <class Callback> void WalkScript(const TScriptView& Script, Callback&& callback) {
    std::size_t position = Script.TermsStart();
    while (position < Script.Size) {
        const TTermView term = ViewTerm(Script, position);
        position += kTermHeaderSize;
        while (!term.Finished(position)) {
            callback(position, term);
        }
    }
}

// The offset after the text item at Position, and its characters.
std::size_t TextItemEnd(const TScriptView& Script, std::size_t Position);
std::string_view TextItemText(const TScriptView& Script, std::size_t Position);

// Item writers: each appends one item to S.
void WriteNumberItem(TByteDynArray& S, double Value);
void WriteFunctionItem(TByteDynArray& S, std::int32_t Index);
void WriteTextItem(TByteDynArray& S, std::string_view Text);
void WriteDataItem(TByteDynArray& S, std::span<const std::uint8_t> Data);
void WriteNestedItem(TByteDynArray& S, std::span<const std::uint8_t> Nested);
void WriteParameterItem(TByteDynArray& S, std::span<const std::uint8_t> List);

// A script of the given terms, whose nested scripts of expression items start at the
// offsets NestedItems of Terms: a header with the table, then the terms.
TByteDynArray AssembleScript(std::span<const std::uint8_t> Terms,
                             std::span<const std::size_t> NestedItems);

} // namespace flowsizer
