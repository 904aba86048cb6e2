// std::bit_cast for every standard library we build with: the compiler's built-in, which
// GCC and Clang both have, where some libraries lack the function.
#pragma once

namespace flowsizer {

template <class To, class From> constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

} // namespace flowsizer
