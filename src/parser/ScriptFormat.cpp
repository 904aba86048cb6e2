// The checked write into a script, and the item writers.
#include "ScriptFormat.h"

#include "MemUtils.h"

namespace flowsizer {

void RaiseInvalidScript() {
    RaiseParseError("Invalid script");
}

// Overwrites four bytes that already exist and never grows the buffer.
void PutInt32(std::span<std::uint8_t> Bytes, std::size_t Offset, std::int32_t Value) {
    // Offset is compared first so that the subtraction cannot wrap. With 10 bytes and Offset 7, 3
    // bytes remain, fewer than 4, and the write is refused.
    if (Offset > Bytes.size() || Bytes.size() - Offset < sizeof Value) {
        RaiseInvalidScript();
    }
    std::memcpy(Bytes.data() + Offset, &Value, sizeof Value);
}

void WriteNumberItem(TByteDynArray& S, double Value) {
    WriteInteger(S, icNumber);
    WriteDouble(S, Value);
}

void WriteFunctionItem(TByteDynArray& S, std::int32_t Index) {
    WriteInteger(S, icFunction);
    WriteInteger(S, Index);
}

void WriteTextItem(TByteDynArray& S, std::string_view Text) {
    WriteInteger(S, icText);
    WriteInteger(S, ToScriptInteger(Text.size()));
    WriteText(S, Text);
}

// Nested must be a complete script: the item stores no length of its own, and ReadItem finds its
// end from the Size in the nested header.
void WriteNestedItem(TByteDynArray& S, std::span<const std::uint8_t> Nested) {
    WriteInteger(S, icExpression);
    AppendBytes(S, Nested);
}

void WriteParameterItem(TByteDynArray& S, std::span<const std::uint8_t> List) {
    WriteInteger(S, icParameters);
    AppendBytes(S, List);
}

TByteDynArray AssembleScript(std::span<const std::uint8_t> Terms,
                             std::span<const std::size_t> NestedItems) {
    const std::size_t termsStart = kScriptHeaderSize + 4 * NestedItems.size();
    TByteDynArray script;
    script.reserve(termsStart + Terms.size());
    WriteDouble(script, 0.0);
    WriteInteger(script, ToScriptInteger(termsStart + Terms.size()));
    WriteInteger(script, ToScriptInteger(NestedItems.size()));
    for (const std::size_t offset : NestedItems) {
        // Offsets arrive relative to Terms and are stored relative to the script. With one nested
        // script, termsStart is 16 + 4 = 20, so a bracket that opens the first term, at offset 12
        // + 4 = 16, is entered as 36.
        WriteInteger(script, ToScriptInteger(termsStart + offset));
    }
    AppendBytes(script, Terms);
    return script;
}

} // namespace flowsizer
