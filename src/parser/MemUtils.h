// Memory routines on byte blocks and the little-endian writers of byte arrays.
#pragma once

#include "ParseTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace flowsizer {

// In a block whose used size is Total bytes: moves the bytes from Offset + Count to the end
// down to Offset (the block keeps its size). False, with nothing changed, when the range
// lies outside the used bytes.
bool DeleteBytes(std::span<std::uint8_t> Block, std::int32_t Offset, std::int32_t Count,
                 std::int32_t Total);
// Moves the bytes from Offset to Total - 1 up by the size of Source and copies Source to
// Offset. False, with nothing changed, when Offset lies outside 0 ... Total or the block has
// no room for Total plus Source's bytes.
bool InsertBytes(std::span<std::uint8_t> Block, std::span<const std::uint8_t> Source,
                 std::int32_t Offset, std::int32_t Total);

// The writers append at the end of A and return the offset at which they wrote.
std::size_t WriteInteger(TByteDynArray& A, std::int32_t Value);
std::size_t WriteDouble(TByteDynArray& A, double Value);
// One byte per character.
std::size_t WriteText(TByteDynArray& A, std::string_view S);
std::size_t AppendBytes(TByteDynArray& A, std::span<const std::uint8_t> Source);
// Grows A by 4 bytes and inserts Value at Offset, which may equal the old length.
bool InsertInteger(TByteDynArray& A, std::int32_t Offset, std::int32_t Value);

// A size or offset as it is stored in a script; beyond 32 bits raises EIntOverflow.
std::int32_t ToScriptInteger(std::size_t Value);

} // namespace flowsizer
