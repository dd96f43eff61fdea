#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "Boot/Tools/EventArgument.h"
#include "Boot/Tools/Singleton.h"

namespace EventBus {

/// Callables that can be recognised when they are named again: function pointers and lambdas without captures.
template <class F>
concept Recognisable = std::is_pointer_v<F> || std::is_empty_v<F>;

template <class F>
concept Callable = requires(F function) {
    std::function(function);
};

}  // namespace EventBus

/// Something that the bus can call, with up to four parameters taken by value or by const reference.
///
/// Two handlers are equal when they call the same function on the same target. A lambda with captures has nothing to
/// be recognised by, so its handler equals only its own copies: keep one to remove it later.
class EventHandler {
public:
    /// The empty handler, which the bus never stores.
    EventHandler() = default;
    EventHandler(std::nullptr_t) {}

    /// A function or a lambda. A null pointer or an empty `std::function` gives the empty handler.
    template <EventBus::Callable F>
    EventHandler(F function) {
        using Function = decltype(std::function(function));
        if (Function(function))
            Adopt(std::move(function), std::type_identity<Function>());
    }

    /// A member function. The handler keeps its target alive.
    template <class Target, class Member, class Class>
    EventHandler(std::shared_ptr<Target> target, Member Class::*method) {
        if (target && method)
            Adopt(Bound<Member, Class>{std::move(target), method}, FunctionOf(method));
    }

    template <class Target, class Method>
    EventHandler(const Engine::Ref<Target>& target, Method method) : EventHandler(target.Shared(), method) {}

    /// For `this` in a component, a `Singleton` or any class that can share itself.
    template <class Target, class Method>
    EventHandler(Target* target, Method method) : EventHandler(Share(target), method) {}

    explicit operator bool() const { return callee != nullptr; }
    bool operator==(const EventHandler& other) const {
        return callee == other.callee || (callee && other.callee && callee->Equals(*other.callee));
    }

    // For the bus, which has checked the arguments against the parameters.
    std::span<const EventBus::ArgumentType* const> Parameters() const { return parameters; }
    void Invoke(const EventBus::Argument* arguments) const { callee->Call(arguments); }

private:
    struct Callee {
        virtual ~Callee() = default;
        virtual void Call(const EventBus::Argument* arguments) = 0;
        virtual bool Equals(const Callee& other) const = 0;
    };

    template <class Member, class Class>
    struct Bound {
        std::shared_ptr<Class> target;
        Member Class::*method;

        void operator()(auto&&... arguments) const { (*target.*method)(arguments...); }
        bool operator==(const Bound&) const = default;
    };

    template <class F, class... Parameters>
    struct CalleeOf final : Callee {
        explicit CalleeOf(F function) : function(std::move(function)) {}

        void Call(const EventBus::Argument* arguments) override {
            Call(arguments, std::index_sequence_for<Parameters...>());
        }

        template <std::size_t... I>
        void Call([[maybe_unused]] const EventBus::Argument* arguments, std::index_sequence<I...>) {
            function(EventBus::CarrierOf<Parameters>::Unpack(arguments[I])...);
        }

        bool Equals(const Callee& other) const override {
            if (typeid(other) != typeid(*this))
                return false;
            if constexpr (std::is_empty_v<F>)
                return true;
            else if constexpr (std::equality_comparable<F>)
                return function == static_cast<const CalleeOf&>(other).function;
            else
                return false;
        }

        F function;
    };

    template <class Class, class Result, class... Parameters>
    static std::type_identity<std::function<Result(Parameters...)>> FunctionOf(Result (Class::*)(Parameters...)) {
        return {};
    }
    template <class Class, class Result, class... Parameters>
    static std::type_identity<std::function<Result(Parameters...)>> FunctionOf(Result (Class::*)(Parameters...) const) {
        return {};
    }

    template <class Target>
    static std::shared_ptr<Target> Share(Target* target) {
        if constexpr (std::derived_from<Target, Singleton<Target>>)
            return {std::shared_ptr<void>(), target};  // It lives as long as the process.
        else
            return target ? std::shared_ptr<Target>(target->shared_from_this(), target) : nullptr;
    }

    template <class F, class Result, class... Parameters>
    void Adopt(F function, std::type_identity<std::function<Result(Parameters...)>>) {
        static_assert(std::is_void_v<Result>, "a handler returns nothing");
        static_assert(sizeof...(Parameters) <= EventBus::kMostArguments, "a handler has at most four parameters");
        callee = std::make_shared<CalleeOf<F, Parameters...>>(std::move(function));
        parameters = EventBus::kSignature<Parameters...>;
    }

    std::shared_ptr<Callee> callee;
    std::span<const EventBus::ArgumentType* const> parameters;
};
