#pragma once

#include <array>
#include <span>

#include "Boot/Tools/EventHandler.h"
#include "Boot/Tools/EventId.h"

/// The process's event bus. Main thread only.
///
///     EventCenter::RegistEvent(AddEvent::OnAdClose, {this, &Shop::OnAdClose});
///     EventCenter::Boardcast("INIT_LOADPRO", 0.5f);
///
/// A handler may use any operation during a broadcast. The broadcast goes on with the handlers that it found.
class EventCenter {
public:
    EventCenter() = delete;

    /// Appends `action` to the id's handlers, even if it is among them already. All handlers of an id have the same
    /// parameter types: one that differs is refused with an error line.
    static void RegistEvent(const EventId& Id, const EventHandler& action);

    /// Removes the last of the id's handlers that equals `action`, if there is one.
    static void RemoveEvent(const EventId& Id, const EventHandler& action);

    /// Would never remove anything: keep the `EventHandler` that was registered, and pass that.
    template <EventBus::Callable F>
    requires(!EventBus::Recognisable<F>) static void RemoveEvent(const EventId& Id, F lambdaWithCaptures) = delete;

    /// Calls the id's handlers in the order of their registration, if their parameters take the arguments as they are
    /// declared here: each must be of the same type, a base class of it or `AnyObject`. Nothing is converted, so a
    /// double does not reach a float handler. An object may be sent and taken by reference, pointer or `Ref` alike,
    /// except that null reaches no reference, and a `Ref` needs a `Ref` or a pointer that can share itself.
    /// A handler's exception ends the broadcast and reaches the caller.
    template <class... Inputs>
    static void Boardcast(const EventId& Id, const Inputs&... inputs) {
        static_assert(sizeof...(Inputs) <= EventBus::kMostArguments, "a broadcast has at most four arguments");
        [&Id](typename EventBus::CarrierOf<Inputs>::Held... held) {
            std::array<EventBus::Argument, sizeof...(Inputs)> arguments{EventBus::CarrierOf<Inputs>::Pack(held)...};
            Dispatch(Id.View(), arguments);
        }(inputs...);
    }

    /// A bare `nullptr` has no type to be matched by: send a null pointer of the handlers' type, or `Text()`.
    template <class... Inputs>
    requires(std::is_null_pointer_v<Inputs> || ...) static void Boardcast(const EventId& Id, const Inputs&...) = delete;

    static void Clear();

private:
    static void Dispatch(std::string_view id, std::span<EventBus::Argument> arguments);
};
