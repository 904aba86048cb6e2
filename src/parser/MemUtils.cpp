// Memory routines and byte-array writers.
#include "MemUtils.h"

#include "platform/Errors.h"

#include <bit>
#include <cstring>
#include <limits>

namespace flowsizer {
namespace {

// Edits and extends byte arrays in the machine's own byte order, which this check ties to the
// order of the stored scripts. DeleteBytes and InsertBytes shift bytes inside a block of fixed
// size and leave the used length to their caller. The writers grow the array instead, and
// InsertInteger joins both ways by growing first and then shifting.
static_assert(std::endian::native == std::endian::little, "scripts are stored little-endian");

// The old length is the offset returned, so it is taken before the resize. Copying bytes lets a
// value start at an unaligned offset; T must be trivially copyable.
template <class T> std::size_t WriteRaw(TByteDynArray& A, const T& value) {
    const std::size_t offset = A.size();
    A.resize(offset + sizeof(T));
    std::memcpy(A.data() + offset, &value, sizeof(T));
    return offset;
}

} // namespace

bool DeleteBytes(std::span<std::uint8_t> Block, std::int32_t Offset, std::int32_t Count,
                 std::int32_t Total) {
    // The sum is formed in 64 bits because two large 32-bit values could overflow.
    if (Offset < 0 || Count < 0 || Total < 0 || static_cast<std::size_t>(Total) > Block.size() ||
        static_cast<std::int64_t>(Offset) + Count > Total) {
        return false;
    }
    // The ranges may overlap, hence memmove. With Total 10, Offset 2 and Count 3, the five bytes
    // from 5 move to 2.
    std::memmove(Block.data() + Offset, Block.data() + Offset + Count,
                 static_cast<std::size_t>(Total - Offset - Count));
    return true;
}

bool InsertBytes(std::span<std::uint8_t> Block, std::span<const std::uint8_t> Source,
                 std::int32_t Offset, std::int32_t Total) {
    if (Offset < 0 || Offset > Total ||
        static_cast<std::size_t>(Total) + Source.size() > Block.size()) {
        return false;
    }
    // The tail must move before the copy, which would otherwise overwrite it.
    std::memmove(Block.data() + Offset + Source.size(), Block.data() + Offset,
                 static_cast<std::size_t>(Total - Offset));
    std::memcpy(Block.data() + Offset, Source.data(), Source.size());
    return true;
}

std::size_t WriteInteger(TByteDynArray& A, std::int32_t Value) {
    return WriteRaw(A, Value);
}

std::size_t WriteDouble(TByteDynArray& A, double Value) {
    return WriteRaw(A, Value);
}

std::size_t WriteText(TByteDynArray& A, std::string_view S) {
    const std::size_t offset = A.size();
    A.insert(A.end(), S.begin(), S.end());
    return offset;
}

std::size_t AppendBytes(TByteDynArray& A, std::span<const std::uint8_t> Source) {
    const std::size_t offset = A.size();
    A.insert(A.end(), Source.begin(), Source.end());
    return offset;
}

bool InsertInteger(TByteDynArray& A, std::int32_t Offset, std::int32_t Value) {
    const auto total = ToScriptInteger(A.size());
    // Testing before the resize keeps A unchanged on failure.
    if (Offset < 0 || Offset > total) {
        return false;
    }
    std::uint8_t bytes[sizeof Value];
    std::memcpy(bytes, &Value, sizeof Value);
    // For length 10 and Offset 4, A grows to 14, bytes 4 to 9 move to 8 to 13 and Value fills 4 to
    // 7.
    A.resize(A.size() + sizeof Value);
    return InsertBytes(A, bytes, Offset, total);
}

std::int32_t ToScriptInteger(std::size_t Value) {
    if (Value > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw EIntOverflow();
    }
    return static_cast<std::int32_t>(Value);
}

} // namespace flowsizer
