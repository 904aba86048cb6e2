// Writing a file safely: temporary file, flush, rename.
#include "ReplacedFile.h"

#include "InOutErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace flowsizer {
namespace {

constexpr int kMaxNameAttempts = 100;

} // namespace

ReplacedFile::ReplacedFile(std::filesystem::path target) : target_(std::move(target)) {
    struct stat old {};
    const bool oldExists = ::stat(target_.c_str(), &old) == 0;
    // Renaming would replace a file the user may not write; refuse it as opening it would.
    if (oldExists && ::access(target_.c_str(), W_OK) != 0) {
        throw InOutErrorOf(errno);
    }
    const std::string prefix = "." + target_.filename().string() + "." + std::to_string(::getpid());
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = target_.parent_path() / (prefix + "." + std::to_string(attempt) + ".tmp");
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && (errno != EEXIST || attempt + 1 == kMaxNameAttempts)) {
            throw InOutErrorOf(errno);
        }
    }
    if (oldExists) {
        ::fchmod(fd_, old.st_mode & 07777);
    }
}

ReplacedFile::~ReplacedFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

void ReplacedFile::Write(std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd_, data.data(), data.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            Fail(errno);
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ReplacedFile::Commit() {
    if (::fsync(fd_) != 0) {
        Fail(errno);
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
    }
}

void ReplacedFile::Fail(int systemError) {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    ::unlink(temporary_.c_str());
    throw InOutErrorOf(systemError);
}

} // namespace flowsizer
