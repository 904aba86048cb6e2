// The evaluator's exception class and the routines that raise it.
#pragma once

#include "platform/Errors.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace flowsizer {

// Every error that the evaluator detects by itself.
class EParseError : public Exception {
public:
    using Exception::Exception;
};

// One argument of RaiseParseErrorFmt: a text for "%s" or an integer for "%d".
class FormatArg {
public:
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}
    FormatArg(std::int64_t number) : text_(std::to_string(number)) {}
    FormatArg(std::int32_t number) : text_(std::to_string(number)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

[[noreturn]] void RaiseParseError(const std::string& Msg);
// Fills the placeholders "%s" and "%d" of Msg from Args in order.
[[noreturn]] void RaiseParseErrorFmt(std::string_view Msg, std::initializer_list<FormatArg> Args);

} // namespace flowsizer
