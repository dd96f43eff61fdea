/*
 * Carries texts from other threads to scene objects through one locked mailbox. `Post` appends a
 * letter under the lock, and `Deliver` takes the whole batch and sends each letter to the object
 * found by name.
 */
#include "Engine/Scene/Messages.h"

#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Scene/Scene.h"

namespace Engine::Messages {
namespace {

struct Letter {
    std::string objectName;
    std::string method;
    Text message;
};

struct Mailbox {
    std::mutex mutex;
    std::vector<Letter> letters;
};

// Never destroyed: other threads may still post while the process exits.
Mailbox& TheMailbox() {
    static auto* const mailbox = new Mailbox;
    return *mailbox;
}

std::vector<Letter> TakeLetters() {
    // The lock covers only the exchange, so receivers run without it and may call `Post`
    // themselves; what they post waits for the next `Deliver`.
    const std::scoped_lock lock(TheMailbox().mutex);
    return std::exchange(TheMailbox().letters, {});
}

}  // namespace

void Post(std::string objectName, std::string method, Text message) {
    const std::scoped_lock lock(TheMailbox().mutex);
    TheMailbox().letters.push_back({std::move(objectName), std::move(method), std::move(message)});
}

void Deliver() {
    for (const auto& [objectName, method, message] : TakeLetters()) {
        const auto object = Scene::Find(objectName);
        if (!object)
            Log::Error("message dropped: there is no object " + objectName);
        else if (!Scene::Send(*object, method, message))
            Log::Error("message dropped: " + objectName + " has no method " + method);
    }
}

}  // namespace Engine::Messages
