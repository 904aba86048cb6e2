// The error kinds of the platform: conversion, I/O, floating-point and integer faults.
#pragma once

#include <stdexcept>
#include <string>

namespace flowsizer {

// Base of every error the program raises; carries its message and nothing else.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number of the expected kind.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A file that cannot be opened, read or written; Code is the system's error code.
class EInOutError : public Exception {
public:
    EInOutError(const std::string& message, int code) : Exception(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

class EMathError : public Exception {
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integer overflow") {}
};

// The text of an error as the application's error box shows it: a full stop is
// appended when the message ends in a character whose code is above that of ".".
std::string ErrorBoxText(const std::string& message);

} // namespace flowsizer
