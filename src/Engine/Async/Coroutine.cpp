/*
 * Keeps a registry from ids to the promises of living frames, so that a handle is only a number
 * and does nothing once its frame has gone.
 */
#include "Engine/Async/Coroutine.h"

#include <map>

namespace Engine {
namespace {

// Counted up before use, so the first id is 1 and the 0 of a default handle matches no frame.
std::uint64_t lastId = 0;
std::map<std::uint64_t, Coroutine::Promise*> living;

}  // namespace

Coroutine::Promise::Promise(std::coroutine_handle<> frame, Ref<Object> owner, Lifetime lifetime)
    : frame(frame), owner(std::move(owner)), lifetime(lifetime) {
    handle.id = ++lastId;
    living.emplace(handle.id, this);
}

Coroutine::Promise::~Promise() {
    living.erase(handle.id);
}

void Coroutine::Resume() const {
    const auto found = living.find(id);
    if (found == living.end())
        return;
    const Promise& promise = *found->second;
    const bool ownerIsGone = promise.owner.Get() && promise.owner->IsDestroyed();
    // Either branch may end the frame, whose promise then erases its own entry, so `found` and
    // `promise` must not be used afterwards.
    if (promise.stopped || (promise.lifetime == Promise::Lifetime::EndsWithOwner && ownerIsGone))
        promise.frame.destroy();
    else
        promise.frame.resume();
}

void Coroutine::Stop() const {
    if (const auto found = living.find(id); found != living.end())
        found->second->stopped = true;
}

void Coroutine::DestroyAll() {
    // Youngest first: it may refer to the locals of the one that started it.
    while (!living.empty())
        living.rbegin()->second->frame.destroy();
}

}  // namespace Engine
