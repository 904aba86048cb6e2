// The decoder of a compiled script: checked views of its header, of its terms and of its
// items, and the walks over them. Every reader of scripts goes through it, so the layout of
// an item is read in this one place, with the bounds checks that keep a broken script from
// reading outside its bytes.
#pragma once

#include "ScriptFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace flowsizer {

// A script whose header has been checked against the bytes that hold it.
struct ScriptView {
    std::span<std::uint8_t>
        Bytes; // exactly the script's Size bytes; the header alone when Size is 0
    std::size_t NestedCount = 0;
    std::size_t Size = 0; // 0 for a script whose compilation failed: it has no terms

    std::size_t TermsStart() const { return kScriptHeaderSize + 4 * NestedCount; }
};

// The script whose header starts at Offset of Bytes. Raises "Invalid script" unless the
// header, its table and its Size fit, or the script is an unfinished one (Size 0, no table).
inline ScriptView ViewScript(std::span<std::uint8_t> Bytes, std::size_t Offset = 0) {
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
    ScriptView script{bytes, static_cast<std::size_t>(nestedCount), static_cast<std::size_t>(size)};
    if (script.Size < script.TermsStart() || script.Size > bytes.size()) {
        RaiseInvalidScript();
    }
    script.Bytes = bytes.first(script.Size);
    return script;
}

// The script that the NestedOffsets entry Entry of Script points at.
inline ScriptView ViewNestedScript(const ScriptView& Script, std::size_t Entry) {
    const std::int32_t offset = ReadInt32(Script.Bytes, kScriptHeaderSize + 4 * Entry);
    // A nested script lies behind the table, so every level is smaller than the one above.
    if (offset < 0 || static_cast<std::size_t>(offset) < Script.TermsStart()) {
        RaiseInvalidScript();
    }
    return ViewScript(Script.Bytes, static_cast<std::size_t>(offset));
}

// Every view holds at least a header, so the CachedValue is always within its bytes.
inline double CachedValue(const ScriptView& Script) {
    return LoadFloat64(Script.Bytes.data() + kCachedValueOffset);
}

inline void StoreCachedValue(const ScriptView& Script, double Value) {
    std::memcpy(Script.Bytes.data() + kCachedValueOffset, &Value, sizeof Value);
}

// The header of a term, read once when the walk reaches it.
struct TermView {
    std::size_t Offset = 0;
    std::int64_t Size = 0;
    bool Negative = false; // every value but 0 counts as -1
    std::int32_t TypeIndex = 0;

    // Whether an item at Position is the term's first.
    bool First(std::size_t Position) const { return Position == Offset + kTermHeaderSize; }
    // Whether the item that ended at Position finished the term.
    bool Finished(std::size_t Position) const {
        return static_cast<std::int64_t>(Position - Offset) >= Size;
    }
};

// The term whose header starts at Offset of Script.
inline TermView ViewTerm(const ScriptView& Script, std::size_t Offset) {
    const std::uint8_t* header = CheckedAt(Script.Bytes, Offset, kTermHeaderSize);
    return {Offset, LoadInt32(header), LoadInt32(header + kTermNegativeOffset) != 0,
            LoadInt32(header + kTermTypeIndexOffset)};
}

// Calls Callback(Position, Term) for the items of every term of Script; the callback moves
// Position past everything that it consumed.
template <class Callback> void WalkScript(const ScriptView& Script, Callback&& callback) {
    std::size_t position = Script.TermsStart();
    while (position < Script.Size) {
        const TermView term = ViewTerm(Script, position);
        position += kTermHeaderSize;
        while (!term.Finished(position)) {
            callback(position, term);
        }
    }
}

// One item of a script, read and checked: the fields of its kind are set, the others keep
// their defaults.
struct ItemView {
    TItemCode Code = icNumber;
    std::size_t Offset = 0;    // of its code, in the bytes it was read from
    std::size_t End = 0;       // the offset after the item
    double Number = 0;         // icNumber
    std::int32_t Function = 0; // icFunction: the position in the function table
    std::string_view Text;     // icText: its characters
    ScriptView Nested;         // icExpression, icParameters: the script that it holds

    // Where Nested starts in the bytes it was read from.
    std::size_t NestedOffset() const { return Offset + kCodeSize; }
};

// The item at Position of Bytes. Raises "Invalid script" for an unknown code and for an item
// that does not fit in Bytes. A nested script that is unfinished (Size 0) ends its item right
// after the code, as the executor has always skipped it.
inline ItemView ReadItem(std::span<std::uint8_t> Bytes, std::size_t Position) {
    ItemView item;
    item.Offset = Position;
    const std::int32_t code = ReadInt32(Bytes, Position);
    const std::size_t body = Position + kCodeSize;
    switch (code) {
    case icNumber:
        item.Number = ReadFloat64(Bytes, body);
        item.End = Position + kNumberItemSize;
        break;
    case icFunction:
        item.Function = ReadInt32(Bytes, body);
        item.End = Position + kFunctionItemSize;
        break;
    case icText: {
        const std::int32_t count = ReadInt32(Bytes, body);
        const std::size_t start = Position + kTextItemHeaderSize;
        if (count < 0) {
            RaiseInvalidScript();
        }
        const std::uint8_t* text = CheckedAt(Bytes, start, static_cast<std::size_t>(count));
        item.Text = {reinterpret_cast<const char*>(text), static_cast<std::size_t>(count)};
        item.End = start + item.Text.size();
        break;
    }
    case icExpression:
    case icParameters:
        item.Nested = ViewScript(Bytes, body);
        item.End = body + item.Nested.Size;
        break;
    default:
        RaiseInvalidScript();
    }
    item.Code = static_cast<TItemCode>(code);
    return item;
}

// Where the script of the parameter-list item at Position of Bytes starts. Raises "Invalid
// script" when the item there is no parameter list; the list's header is checked once, by
// the reader that views it.
inline std::size_t ParameterListAt(std::span<std::uint8_t> Bytes, std::size_t Position) {
    if (ReadInt32(Bytes, Position) != icParameters) {
        RaiseInvalidScript();
    }
    return Position + kCodeSize;
}

// The item at Position of Script; Position moves past it.
inline ItemView TakeItem(const ScriptView& Script, std::size_t& Position) {
    const ItemView item = ReadItem(Script.Bytes, Position);
    Position = item.End;
    return item;
}

// Calls Callback(Term, Item) for every item of every term of Script, in order, for readers
// that take one item at a time.
template <class Callback> void ForEachItem(const ScriptView& Script, Callback&& callback) {
    WalkScript(Script, [&](std::size_t& position, const TermView& term) {
        callback(term, TakeItem(Script, position));
    });
}

} // namespace flowsizer
