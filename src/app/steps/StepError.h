// A form step that names an unknown control or is malformed.
#pragma once

#include "platform/Errors.h"

namespace flowsizer {

class StepError : public Exception {
    using Exception::Exception;
};

} // namespace flowsizer
