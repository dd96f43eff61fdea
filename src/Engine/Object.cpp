#include "Engine/Object.h"

#include <utility>
#include <vector>

#include "Engine/Failure.h"

namespace Engine {
namespace {

std::vector<Ref<Object>> doomed;

}  // namespace

void Object::Destroy() {
    if (state != State::Alive)
        return;
    // Set before the object is queued, so a second call in the same frame does not queue it twice.
    state = State::Doomed;
    doomed.emplace_back(this);
}

void Object::DestroyNow() {
    if (std::exchange(state, State::Destroyed) != State::Destroyed)
        ReportIfThrows(this, [this] { OnDestroy(); });
}

void Object::DestroyDoomed() {
    while (!doomed.empty()) {
        // `OnDestroy` may doom further objects; they land in the emptied list and the outer loop
        // takes them next.
        for (const auto& object : std::exchange(doomed, {}))
            object->DestroyNow();
    }
}

}  // namespace Engine
