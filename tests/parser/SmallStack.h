// Running a piece of a test on a thread with a 1 MB stack, as the main thread has on Windows.
#pragma once

#include <functional>

namespace flowsizer::testing_support {

// Records a test failure when Task raises.
void RunOnSmallStack(const std::function<void()>& Task);

} // namespace flowsizer::testing_support
