// Reading a whole file without blocking on pipes or filling the memory from devices.
#include "WholeFile.h"

#include "FileDescriptor.h"
#include "InOutErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace flowsizer {
namespace {

EFileRefused TooLarge(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    return EFileRefused("Cannot read " + path.string() + ": the file is larger than " +
                            std::to_string(maxBytes >> 20) + " MiB",
                        EFBIG);
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    // Non-blocking, so that opening a pipe returns at once and fstat can refuse it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        throw InOutErrorOf(errno);
    }
    const FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw InOutErrorOf(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        throw InOutErrorOf(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        throw EFileRefused("Cannot read " + path.string() + ": not a regular file", ENODEV);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        throw TooLarge(path, maxBytes);
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throw InOutErrorOf(errno);
        }
        if (count == 0) {
            return content;
        }
        // A file that grows while it is read, or reports no size, meets the cap here.
        if (content.size() + static_cast<std::size_t>(count) > maxBytes) {
            throw TooLarge(path, maxBytes);
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace flowsizer
