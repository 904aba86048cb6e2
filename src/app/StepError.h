// A form step that names an unknown control or is malformed.
#pragma once

#include <stdexcept>

namespace flowsizer {

class StepError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace flowsizer
