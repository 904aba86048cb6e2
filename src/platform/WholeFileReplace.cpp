// Replacing a file's content safely: random temporary name, flush, rename, flush the folder.
#include "WholeFile.h"

#include "FileDescriptor.h"
#include "InOutErrors.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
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

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The kernel's rule for links in shared folders (fs.protected_symlinks), applied whatever
// the machine's setting, since the save resolves links itself: a link in a sticky folder
// that everyone may write is followed only when it is the user's own or the folder owner's.
// Any other user may have planted it there to have the save overwrite a file of ours.
void RefusePlantedLink(const std::filesystem::path& path, const std::filesystem::path& link,
                       const struct stat& linkInfo) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) {
        return;
    }
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (shared && linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folder.st_uid) {
        throw EFileRefused("Cannot write " + path.string() + ": the symbolic link " +
                               link.string() +
                               " belongs to another user in a shared folder and is not followed",
                           EACCES);
    }
}

// The file a chain of symbolic links ends at, existing or not; the path itself when it is
// no link.
std::filesystem::path FinalTarget(const std::filesystem::path& original) {
    std::filesystem::path path = original;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        RefusePlantedLink(original, path, info);
        std::error_code error;
        const std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) {
            throw InOutErrorOf(error.value());
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    throw InOutErrorOf(ELOOP);
}

constexpr std::size_t kTemporaryHexDigits = 16;
constexpr std::string_view kTemporaryEnd = ".tmp";

std::string TemporaryName(const std::filesystem::path& target) {
    std::random_device random;
    const std::uint64_t bits = (std::uint64_t{random()} << 32) | random();
    char hex[kTemporaryHexDigits + 1];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
    return "." + target.filename().string() + "." + hex + std::string(kTemporaryEnd);
}

// A name TemporaryName gives `target`: "." name "." sixteen hex digits ".tmp".
bool IsTemporaryNameOf(const std::string& name, const std::filesystem::path& target) {
    const std::string start = "." + target.filename().string() + ".";
    if (name.size() != start.size() + kTemporaryHexDigits + kTemporaryEnd.size() ||
        !name.starts_with(start) || !name.ends_with(kTemporaryEnd)) {
        return false;
    }
    const std::string_view hex = std::string_view(name).substr(start.size(), kTemporaryHexDigits);
    return hex.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The temporary files of earlier saves of `target` that were killed before their rename.
// Only our own regular files of our naming pattern go, and only when no save holds the lock
// a live save keeps on its temporary file until the rename.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder,
                               const std::filesystem::path& target) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path leftover = entry->path();
        if (!IsTemporaryNameOf(leftover.filename().string(), target)) {
            continue;
        }
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        const FileDescriptor file(fd);
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(leftover.c_str());
        }
    }
}

// Locks a new temporary file so that no later save takes it for a leftover; false when a
// save cleaning leftovers removed it between its creation and the lock.
bool Claimed(int fd, const std::filesystem::path& temporary) {
    struct stat opened {};
    struct stat named {};
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
           ::lstat(temporary.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Reserves the room without changing the file's length: until the first byte is written the
// file reads exactly as before (reserving by length would show NUL bytes). The browser's
// files live in memory, which has no room to reserve.
void ReserveRoom(int fd, std::size_t size) {
#if !defined(__EMSCRIPTEN__)
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
        throw InOutErrorOf(errno);
    }
#else
    (void)fd;
    (void)size;
#endif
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

// The way for a file the user may write in a folder they may not. It cannot be atomic; what
// it does guarantee: a full disk is found before the old content is touched, and a kill at
// any moment leaves the old content, the new one, or the new one's beginning over the rest
// of the old (never bytes of neither), which the file's reader refuses with its own error.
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
        ReserveRoom(fd, content.size());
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
        if (fd >= 0 && !Claimed(fd, temporary)) {
            ::close(fd);
            fd = -1;
            errno = EEXIST;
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
    // Kept until the rename: a second descriptor of the same open file holds the lock on
    // after the first is closed.
    const FileDescriptor lock(::dup(fd));
    try {
        if (lock.Get() < 0) {
            throw InOutErrorOf(errno);
        }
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
    RemoveLeftoverTemporaries(folder, target);
}

} // namespace flowsizer
