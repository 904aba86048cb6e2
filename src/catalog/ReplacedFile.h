// A file rewritten through a temporary file beside it, renamed over the old one when complete.
#pragma once

#include <filesystem>
#include <string_view>

namespace flowsizer {

// Until Commit succeeds the old file stays untouched; a failed or abandoned rewrite removes
// the temporary file. Failures throw EInOutError.
class ReplacedFile {
public:
    explicit ReplacedFile(std::filesystem::path target);
    ~ReplacedFile();
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    void Write(std::string_view data);
    // Flushes the new content to disk and puts it in the place of the old file.
    void Commit();

private:
    void Fail(int systemError);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

} // namespace flowsizer
