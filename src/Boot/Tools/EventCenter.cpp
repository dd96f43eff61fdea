#include "Boot/Tools/EventCenter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/ScopeExit.h"

using EventBus::Argument;
using EventBus::ArgumentType;
using EventBus::Form;

namespace {

/// Never empty and never changed: registration and removal store a new list. Null is an id without handlers.
using HandlerList = std::unique_ptr<const std::vector<EventHandler>>;

struct IdHash {
    using is_transparent = void;
    // Not noexcept, which makes the map store each hash instead of computing it again as it walks a bucket.
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
};

struct Bus {
    std::unordered_map<std::string, HandlerList, IdHash, std::equal_to<>> eventDic;

    // A list that is replaced during a broadcast waits here until the outermost one has ended. That spares every
    // broadcast the two atomic operations of a reference count.
    int runningBroadcasts = 0;
    std::vector<HandlerList> retired;
};

// Never destroyed: the destructors of other statics may still remove their handlers.
Bus& TheBus() {
    static auto* const bus = new Bus;
    return *bus;
}

void Retire(HandlerList list) {
    if (TheBus().runningBroadcasts > 0)
        TheBus().retired.push_back(std::move(list));
}

void Replace(HandlerList& stored, std::vector<EventHandler> handlers) {
    auto list = handlers.empty() ? nullptr : std::make_unique<const std::vector<EventHandler>>(std::move(handlers));
    Retire(std::exchange(stored, std::move(list)));
}

bool HaveSameType(const EventHandler& a, const EventHandler& b) {
    const auto left = a.Parameters();
    const auto right = b.Parameters();
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](auto* x, auto* y) { return *x == *y; });
}

std::string TypeNameOf(const EventHandler& handler) {
    std::vector<std::string> names;
    for (const ArgumentType* parameter : handler.Parameters()) {
        std::string name = Engine::DottedName(*parameter->id);
        if (parameter->form != Form::Pointer && parameter->form != Form::SharedPointer)
            name.erase(name.rfind(" const*"));
        names.push_back(std::move(name));
    }
    return Engine::format("void({})", Engine::join(names, ", "));
}

/// Whether `parameter` takes `argument`, which it may adjust to point at a base class.
bool Fit(Argument& argument, const ArgumentType& parameter) {
    if (argument.type == &parameter || *argument.type == parameter)
        return true;
    if (argument.type->form == Form::Value || parameter.form == Form::Value)
        return false;
    if (parameter.form == Form::Object && !argument.address)
        return false;
    if (parameter.form == Form::SharedPointer && argument.type->form != Form::SharedPointer && !argument.owner)
        return false;
    return parameter.form == Form::RootObject || parameter.upcast(argument);
}

}  // namespace

void EventCenter::RegistEvent(const EventId& Id, const EventHandler& action) {
    if (!action)
        return;
    HandlerList& stored = TheBus().eventDic[std::string(Id.View())];
    if (stored && !HaveSameType(stored->front(), action)) {
        Engine::Log::Error(Engine::format("Event [{0}] already regited another type of event [{1}]", Id.View(),
                                          TypeNameOf(stored->front())));
        return;
    }
    auto handlers = stored ? *stored : std::vector<EventHandler>();
    handlers.push_back(action);
    Replace(stored, std::move(handlers));
}

void EventCenter::RemoveEvent(const EventId& Id, const EventHandler& action) {
    const auto found = TheBus().eventDic.find(Id.View());
    if (found == TheBus().eventDic.end() || !found->second)
        return;
    auto handlers = *found->second;
    const auto last = std::find(handlers.rbegin(), handlers.rend(), action);
    if (last == handlers.rend())
        return;
    handlers.erase(std::next(last).base());
    Replace(found->second, std::move(handlers));
}

void EventCenter::Clear() {
    for (auto& [id, list] : std::exchange(TheBus().eventDic, {}))
        Retire(std::move(list));
}

void EventCenter::Dispatch(std::string_view id, std::span<Argument> arguments) {
    Bus& bus = TheBus();
    const auto found = bus.eventDic.find(id);
    if (found == bus.eventDic.end() || !found->second)
        return;

    const auto& handlers = *found->second;
    const auto parameters = handlers.front().Parameters();
    if (parameters.size() != arguments.size())
        return;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!Fit(arguments[i], *parameters[i]))
            return;
    }

    ++bus.runningBroadcasts;
    const Engine::ScopeExit ended([&bus] {
        // Taken out first: freeing a list can free a target, whose destructor may use the bus.
        if (--bus.runningBroadcasts == 0 && !bus.retired.empty())
            std::exchange(bus.retired, {}).clear();
    });
    for (const auto& handler : handlers)
        handler.Invoke(arguments.data());
}
