// ZIP's local headers, stored members and central directory (APPNOTE 6.3, method 0).
#include "StoredZip.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace flowsizer {
namespace {

// Packs named byte strings into a ZIP archive held in memory. Each member's header, name and bytes
// go straight to the archive, while its central directory record gathers in a second string that
// is appended after the last member, followed by the end record. ZIP fields have no labels, so the
// order and width of the Put16 and Put32 calls are the format itself.
std::uint32_t Crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> values{};
        for (std::uint32_t n = 0; n < values.size(); ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            values[n] = c;
        }
        return values;
    }();
    // Starting from all ones and inverting at the end is part of ZIP's CRC-32; empty content gives
    // 0.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// ZIP numbers are little-endian: 0x5B21 is written as the bytes 21 5B. Bits above the low 16 are
// dropped.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

std::uint32_t Size32(std::size_t size) {
    // 0xFFFFFFFF is refused as well, because ZIP64 uses that value as a marker.
    if (size > 0xFFFFFFFEu) {
        throw std::length_error("a ZIP member of 4 GiB or more");
    }
    return static_cast<std::uint32_t>(size);
}

constexpr std::uint32_t kVersion = 20; // 2.0: stored members
constexpr std::uint32_t kUtf8Names = 0x0800;
constexpr std::uint32_t kDosDate = 0x5B21; // 2025-09-01: a fixed date keeps output repeatable

} // namespace

std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string archive;
    std::string directory;
    for (const auto& file : files) {
        // Named, not bound: clang 14 does not let the lambda below capture a binding.
        const std::string& name = file.first;
        const std::string& content = file.second;
        const std::uint32_t crc = Crc32(content);
        const std::uint32_t size = Size32(content.size());
        // Taken before the local header is added, so it points at the header's signature; it is 0
        // for the first member.
        const std::uint32_t offset = Size32(archive.size());
        // The run of fields that both headers share. The local header comes to 30 bytes, so the
        // content of a first member named "mimetype" starts at 30 + 8 = 38.
        const auto common = [&](std::string& out) {
            Put16(out, kVersion);
            Put16(out, kUtf8Names);
            Put16(out, 0); // stored
            Put16(out, 0); // time
            Put16(out, kDosDate);
            Put32(out, crc);
            Put32(out, size);
            Put32(out, size);
            Put16(out, Size32(name.size()));
            Put16(out, 0); // extra field
        };
        Put32(archive, 0x04034B50);
        common(archive);
        archive += name;
        archive += content;

        Put32(directory, 0x02014B50);
        Put16(directory, kVersion);
        common(directory);
        Put16(directory, 0); // comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        Put32(directory, 0); // external attributes
        Put32(directory, offset);
        directory += name;
    }
    // Has to be read after the last member and before the directory is appended.
    const std::uint32_t directoryOffset = Size32(archive.size());
    archive += directory;
    Put32(archive, 0x06054B50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, Size32(files.size()));
    Put16(archive, Size32(files.size()));
    Put32(archive, Size32(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

} // namespace flowsizer
