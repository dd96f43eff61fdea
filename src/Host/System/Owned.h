#pragma once

#include <memory>

namespace Host {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// A C library's handle, with the function that releases it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace Host
