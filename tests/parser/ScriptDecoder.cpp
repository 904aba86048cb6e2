// An independent reading of the script layout, for the tests.
#include "ScriptDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace flowsizer::testing_support {
namespace {

template <class T> T Read(const TByteDynArray& bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof(T) > bytes.size()) {
        ADD_FAILURE() << "read past the end at " << offset;
        return value;
    }
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

DecodedScript DecodeAt(const TByteDynArray& bytes, std::size_t start);

// The script nested at Offset, and its size.
std::size_t NestedSize(const TByteDynArray& bytes, std::size_t offset) {
    return static_cast<std::size_t>(Read<std::int32_t>(bytes, offset + 8));
}

DecodedScript DecodeAt(const TByteDynArray& bytes, std::size_t start) {
    DecodedScript script;
    script.cachedValue = Read<double>(bytes, start);
    const auto size = static_cast<std::size_t>(Read<std::int32_t>(bytes, start + 8));
    const auto nestedCount = static_cast<std::size_t>(Read<std::int32_t>(bytes, start + 12));
    std::vector<std::size_t> table;
    for (std::size_t i = 0; i < nestedCount; ++i) {
        table.push_back(static_cast<std::size_t>(Read<std::int32_t>(bytes, start + 16 + 4 * i)));
    }
    std::vector<std::size_t> expressions;
    std::size_t position = start + 16 + 4 * nestedCount;
    while (position < start + size) {
        const std::size_t term = position;
        const auto termSize = static_cast<std::size_t>(Read<std::int32_t>(bytes, term));
        DecodedTerm decoded;
        decoded.negative = Read<std::int32_t>(bytes, term + 4) != 0;
        decoded.typeIndex = Read<std::int32_t>(bytes, term + 8);
        position += 12;
        while (position < term + termSize) {
            DecodedItem item;
            item.code = Read<std::int32_t>(bytes, position);
            switch (item.code) {
            case 0:
                item.number = Read<double>(bytes, position + 4);
                position += 12;
                break;
            case 1:
                item.function = Read<std::int32_t>(bytes, position + 4);
                position += 8;
                break;
            case 2: {
                const auto count =
                    static_cast<std::size_t>(Read<std::int32_t>(bytes, position + 4));
                item.text.assign(reinterpret_cast<const char*>(bytes.data()) + position + 8, count);
                position += 8 + count;
                break;
            }
            case 3:
            case 4:
                if (item.code == 3) {
                    expressions.push_back(position + 4 - start);
                }
                item.nested.push_back(DecodeAt(bytes, position + 4));
                position += 4 + NestedSize(bytes, position + 4);
                break;
            default:
                ADD_FAILURE() << "item code " << item.code << " at " << position;
                return script;
            }
            decoded.items.push_back(item);
        }
        EXPECT_EQ(position, term + termSize) << "term at " << term;
        EXPECT_FALSE(decoded.items.empty()) << "term at " << term;
        script.terms.push_back(decoded);
    }
    EXPECT_EQ(position, start + size) << "script at " << start;
    EXPECT_EQ(table, expressions) << "NestedOffsets of the script at " << start;
    return script;
}

} // namespace

DecodedScript Decode(const TByteDynArray& Script) {
    return DecodeAt(Script, 0);
}

TByteDynArray Hex(const std::string& text) {
    TByteDynArray bytes;
    std::istringstream in(text);
    std::string pair;
    while (in >> pair) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return bytes;
}

} // namespace flowsizer::testing_support
