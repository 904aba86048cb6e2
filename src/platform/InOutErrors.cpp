// Mapping of system error numbers to the I/O messages and codes the program shows.
#include "InOutErrors.h"

#include <cerrno>
#include <string>

namespace flowsizer {
namespace {

// Our messages and their codes; any other code is the system's error number.
constexpr const char* kNotFoundText = "The specified file was not found";
constexpr int kNotFound = 2;
constexpr const char* kAccessDeniedText = "File access denied";
constexpr int kAccessDenied = 5;
constexpr const char* kDiskFullText = "Disk full";
constexpr int kDiskFull = 112;
constexpr const char* kInvalidNumericInputText = "Invalid numeric input";
constexpr int kInvalidNumericInput = 106;

std::string OtherErrorText(int systemError) {
    return "I/O error " + std::to_string(systemError);
}

} // namespace

EInOutError InOutErrorOf(int systemError) {
    switch (systemError) {
    case ENOENT:
        return EInOutError(kNotFoundText, kNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
        return EInOutError(kAccessDeniedText, kAccessDenied);
    case ENOSPC:
    case EDQUOT:
        return EInOutError(kDiskFullText, kDiskFull);
    default:
        return EInOutError(OtherErrorText(systemError), systemError);
    }
}

EInOutError InvalidNumericInput() {
    return EInOutError(kInvalidNumericInputText, kInvalidNumericInput);
}

std::string InOutErrorInWords(const EInOutError& error) {
    // A message of its own (a refusal that names a link, say) is kept as it is.
    const std::string& message = error.Message();
    const bool ours = message == kNotFoundText || message == kAccessDeniedText ||
                      message == kDiskFullText || message == kInvalidNumericInputText ||
                      message == OtherErrorText(error.Code());
    if (!ours) {
        return message;
    }
    switch (error.Code()) {
    case kNotFound:
        return "нет такого файла или папки";
    case kAccessDenied:
        return "нет доступа";
    case kDiskFull:
        return "на диске нет места";
    case kInvalidNumericInput:
        return "в файле есть текст, который не число";
    case EISDIR:
        return "это папка, а не файл";
    case ENOTDIR:
        return "часть пути — не папка";
    case ELOOP:
        return "символические ссылки образуют петлю";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case EFBIG:
        return "файл слишком велик";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    default:
        return "ошибка ввода-вывода " + std::to_string(error.Code());
    }
}

} // namespace flowsizer
