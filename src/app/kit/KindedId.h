// The identity of a window's control of one of `Kinds`, by its place in that window's list
// of controls. An identity converts to one that takes more kinds, never to one that takes
// fewer, so a control can only be passed where its kind is taken.
#pragma once

#include <cstdint>

namespace flowsizer {

template <auto kind, auto... Kinds> inline constexpr bool kIsOneOf = ((kind == Kinds) || ...);

template <typename Kind, Kind... Kinds> class KindedId {
public:
    // Only a window's list of controls makes identities from places.
    constexpr explicit KindedId(std::uint16_t index) : index_(index) {}

    template <Kind... Others>
    requires(kIsOneOf<Others, Kinds...>&&...) constexpr KindedId(KindedId<Kind, Others...> other)
        : index_(other.Index()) {}

    constexpr std::uint16_t Index() const { return index_; }
    constexpr bool operator==(const KindedId&) const = default;

    static constexpr bool Takes(Kind kind) { return ((kind == Kinds) || ...); }

private:
    std::uint16_t index_;
};

} // namespace flowsizer
