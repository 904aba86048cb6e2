// Numbers as text: the plain-number and integer readers and the number formats.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace flowsizer {

// Plain number: blanks, optional sign, digits with at most one decimal separator,
// optional exponent, blanks. A value beyond the double range is no number.
// Both readers clear pending floating-point faults before and after converting.
std::optional<double> TryReadNumber(std::string_view text, char decimalSeparator);
std::optional<double> TryReadNumber(std::string_view text); // user's separator
// Throws EConvertError "'<text>' is not a valid floating point value".
double ReadNumber(std::string_view text);

// Decimal, or hexadecimal after "$" or "0x"/"0X"; 32-bit.
std::optional<int> TryReadInteger(std::string_view text);
// Throws EConvertError "''<text>'' is not a valid integer value".
int ReadInteger(std::string_view text);

// General format: up to `precision` significant digits, no trailing zeros, fixed
// notation for magnitudes from 0.0001 below 10^precision, otherwise scientific
// with at least `minExponentDigits` exponent digits ("1E-5", "1.234568E08").
// Infinities and NaN read "INF", "-INF", "NAN". The separator is the user's.
std::string FormatGeneral(double value, int precision = 15, int minExponentDigits = 0);
std::string FormatGeneral(double value, int precision, int minExponentDigits, char separator);

// The number form of the "=" key: 7 significant digits, exponent of two digits.
std::string FormatEqualsKey(double value);

// The 23-character form of catalogue files: " 1.00000000000000E-0001".
std::string FormatCatalogueNumber(double value);

} // namespace flowsizer
