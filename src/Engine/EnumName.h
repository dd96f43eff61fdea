#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// The values among which `EnumName` finds names. Specialise it for an enumeration whose values lie elsewhere.
template <class Enum>
struct EnumRange {
    static constexpr long long first = -128;
    static constexpr long long last = 2047;
};

namespace Detail {

// There is no reflection to ask, but the compiler spells out template arguments in a function's own name: an
// enumerator by its name, any other value as a cast.
template <auto... Values>
const char* SpellOut() {
    return __PRETTY_FUNCTION__;
}

std::map<long long, std::string> ReadEnumerators(std::string_view spelledOut, long long first);

template <class Enum>
std::map<long long, std::string> FindEnumerators() {
    using Limits = std::numeric_limits<std::underlying_type_t<Enum>>;
    using Range = EnumRange<Enum>;
    constexpr long long first = std::cmp_less(Range::first, +Limits::min()) ? Limits::min() : Range::first;
    constexpr long long last = std::cmp_less(+Limits::max(), Range::last) ? Limits::max() : Range::last;
    return []<long long... Offsets>(std::integer_sequence<long long, Offsets...>) {
        return ReadEnumerators(SpellOut<static_cast<Enum>(first + Offsets)...>(), first);
    }
    (std::make_integer_sequence<long long, last - first + 1>());
}

}  // namespace Detail

/// The name of the enumerator, or the number of a value that has none within `EnumRange`.
template <class Enum>
std::string EnumName(Enum value) {
    static const auto names = Detail::FindEnumerators<Enum>();
    const auto found = names.find(static_cast<long long>(value));
    return found != names.end() ? found->second : std::to_string(+static_cast<std::underlying_type_t<Enum>>(value));
}

}  // namespace Engine
