// A kind of local resistance: its code, caption, parameters, basis velocity and source.
#pragma once

#include "platform/Errors.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace flowsizer::fittings {

// Parameter values by name ("angle", "rd", "qc", ...), in the units of their description.
using ParameterValues = std::map<std::string, double, std::less<>>;

// A bad kind, a missing, unknown or out-of-range parameter; the message says which.
class FittingError : public Exception {
public:
    using Exception::Exception;
};

struct ParameterRule {
    std::string_view name;
    std::string_view caption;
    std::string_view unit;
    double min = 0;
    double max = 0;
    double defaultValue = 0;
    // The minimum itself is not allowed (a diameter or a flow must be above zero).
    bool minExclusive = false;
    // May be left out; the kind's rule says what its absence means.
    bool optional = false;
    // An optional parameter that a new fitting of the kind starts with.
    bool startsSet = false;
};

// The velocity a kind's ζ refers to.
enum class Basis {
    Section,  // the section's own velocity
    Combined, // a tee's combined flow in its combined diameter
    SmallEnd, // a transition's smaller end
};

// The basis as JSON names it ("section", "combined", "smallEnd") and in Russian words.
std::string_view BasisKey(Basis basis);
std::string_view BasisWords(Basis basis);

struct FittingKind {
    std::string_view code;
    std::string_view caption;
    std::string_view family;
    std::span<const ParameterRule> parameters;
    Basis basis = Basis::Section;
    std::string_view source;
    // ζ on the kind's basis from checked parameter values; throws FittingError for a
    // combination of values that the single ranges cannot exclude (d2 <= d1 in a diffuser).
    double (*zeta)(const ParameterValues& values) = nullptr;
};

// The value of a parameter the kind requires; the catalogue has checked that it is present.
double Value(const ParameterValues& values, std::string_view name);
// The value of an optional parameter, or nullptr when it was left out.
const double* OptionalValue(const ParameterValues& values, std::string_view name);

} // namespace flowsizer::fittings
