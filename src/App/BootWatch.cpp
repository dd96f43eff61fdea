#include "App/BootWatch.h"

#include "Boot/GameBoot.h"
#include "Engine/Async/Wait.h"

using namespace Engine;

namespace BootApp {

void BootWatch::Follow(const Operation<Ref<SceneObject>>& instantiation) {
    Judge(instantiation).Forget();
}

void BootWatch::Note(const Failure& failure) {
    if (failure.origin == Failure::Origin::Task && failure.source.As<GameBoot>().Get())
        GiveUp(failure.reason);
    else if (failure.origin == Failure::Origin::EngineCall && !HasVerdict())
        componentFailures.push_back(failure);
}

Task<> BootWatch::Judge(Operation<Ref<SceneObject>> instantiation) {
    co_await instantiation;
    if (!instantiation.Succeeded())
        co_return GiveUp(instantiation.Error());

    const Ref<SceneObject> manager = instantiation.Result();
    const auto transform = manager->GetComponent<Transform>();
    co_await NextFrame();
    for (const auto& failure : std::exchange(componentFailures, {})) {
        if (const auto component = failure.source.As<Component>(); component.Get() && component->Owner() == manager)
            GiveUp(failure.reason);
    }
    if (!transform.Get() || !transform->HasStarted())
        GiveUp("its main manager object was destroyed or made inactive before its first frame");
    gameHasRun = !obstacle;
}

void BootWatch::GiveUp(std::string reason) {
    if (!HasVerdict())
        obstacle = std::move(reason);
}

}  // namespace BootApp
