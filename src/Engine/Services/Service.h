#pragma once

#include <stdexcept>

#include "Engine/OnePerProcess.h"
#include "Engine/TypeName.h"

namespace Engine {

/// Base of the interfaces behind which the machine sits. An implementation is the process's `Current` one for as long
/// as it exists, so the app wires a service in by constructing it.
template <class Interface>
class ONE_PER_PROCESS Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Throws when there is none.
    static Interface& Current() {
        if (!current)
            throw std::logic_error("there is no " + FullTypeName<Interface>());
        return static_cast<Interface&>(*current);
    }

protected:
    Service() {
        if (current)
            throw std::logic_error("there already is a " + FullTypeName<Interface>());
        current = this;
    }
    virtual ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace Engine
