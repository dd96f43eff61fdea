#include "App/BootWatch.h"

#include "Boot/GameBoot.h"

using namespace Engine;

namespace BootApp {

void BootWatch::Follow(const Operation<Ref<SceneObject>>& instantiation) {
    instantiation.OnCompleted([this](const auto& ended) {
        if (ended.Succeeded())
            manager = ended.Result();
        else
            bootFailure = ended.Error();
    });
}

void BootWatch::Note(const Failure& failure) {
    if (failure.origin == Failure::Origin::Task && failure.source.As<GameBoot>().Get())
        bootFailure = failure.reason;
    else if (failure.origin == Failure::Origin::EngineCall && !managerIsPastFirstFrame)
        componentFailures.push_back(failure);
}

void BootWatch::BeginFrame() {
    managerIsPastFirstFrame = managerHadFrame;
    managerHadFrame = manager.Get() != nullptr;
}

std::optional<std::string> BootWatch::Obstacle() const {
    for (const auto& failure : componentFailures) {
        const auto component = failure.source.As<Component>();
        if (component.Get() && manager.Get() && component->Owner() == manager)
            return failure.reason;
    }
    return bootFailure;
}

}  // namespace BootApp
