// Replacing a file's content safely: random temporary name, flush, rename, flush the folder.
#include "WholeFile.h"

#include "FileDescriptor.h"
#include "InOutErrors.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>

namespace flowsizer {
namespace {

constexpr int kMaxLinkHops = 40;
// Random names collide only by accident; a few tries settle that, and a folder full of
// leftovers of earlier runs never makes a save fail.
constexpr int kMaxNameAttempts = 8;

EFileRefused NotRegular(const std::filesystem::path& path) {
    return EFileRefused("Cannot write " + path.string() + ": not a regular file", ENODEV);
}

// The file a chain of symbolic links ends at, existing or not; the path itself when it is
// no link.
std::filesystem::path FinalTarget(std::filesystem::path path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) {
            throw InOutErrorOf(error.value());
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw InOutErrorOf(ELOOP);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string TemporaryName(const std::filesystem::path& target) {
    std::random_device random;
    const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
    return "." + target.filename().string() + "." + hex + ".tmp";
}

void WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            throw InOutErrorOf(errno);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncAndClose(FileDescriptor& file) {
    if (::fsync(file.Get()) != 0) {
        throw InOutErrorOf(errno);
    }
    if (file.Close() != 0) {
        throw InOutErrorOf(errno);
    }
}

// The owner first: changing it clears the set-user and set-group bits that the mode then
// restores. Only the superuser may give a file away; the group alone may still be ours to set.
void KeepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        throw InOutErrorOf(errno);
    }
}

// The way for a file the user may write in a folder they may not: not atomic, so the room
// is claimed first and a full disk is found before the old content is touched.
void RewriteInPlace(const std::filesystem::path& target, std::string_view content) {
    const int fd =
        ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        throw InOutErrorOf(errno);
    }
    FileDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw InOutErrorOf(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw NotRegular(target);
    }
    if (!content.empty()) {
        const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(content.size()));
        if (reserved == ENOSPC || reserved == EDQUOT || reserved == EFBIG) {
            throw InOutErrorOf(reserved);
        }
    }
    WriteAll(fd, content);
    if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
        throw InOutErrorOf(errno);
    }
    SyncAndClose(file);
}

// The rename is only durable once the folder is flushed too. The new content is in place
// already, so a file system that cannot flush folders does not fail the save.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void ReplaceFileContent(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path target = FinalTarget(path);
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) {
        throw InOutErrorOf(errno);
    }
    if (exists && S_ISDIR(old.st_mode)) {
        throw InOutErrorOf(EISDIR);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        throw NotRegular(path);
    }
    // Renaming would replace a file the user may not write; refuse it as opening it would.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        throw InOutErrorOf(errno);
    }
    const std::filesystem::path folder = FolderOf(target);
    const mode_t mode = exists ? (old.st_mode & 0777) : 0666;
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kMaxNameAttempts; ++attempt) {
        temporary = folder / TemporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            RewriteInPlace(target, content);
            return;
        }
        throw InOutErrorOf(error);
    }
    FileDescriptor file(fd);
    try {
        if (exists) {
            KeepOwnerAndMode(fd, old);
        }
        WriteAll(fd, content);
        SyncAndClose(file);
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            throw InOutErrorOf(errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

} // namespace flowsizer
