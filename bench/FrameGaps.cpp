// The app itself, with one more component in its scene: one that times the frames from the catalog check on.

#include <algorithm>
#include <chrono>
#include <iostream>

#include "App/App.h"
#include "Boot/GameBoot.h"
#include "Engine/Scene/Scene.h"

using namespace std::chrono;

namespace {

class FrameTimer : public Engine::Component {
    void Start() override { status = Engine::Scene::Find("GameBoot")->GetComponent<GameBoot>()->stausTxt; }

    void EachFrame() override {
        const auto now = steady_clock::now();
        if (!status->GetText().empty())
            longest = std::max(longest, now - previous);
        previous = now;
    }

    void OnDestroy() override { std::cout << "longest frame " << duration<double>(longest).count() << '\n'; }

    Engine::Ref<Engine::Label> status;
    steady_clock::time_point previous;
    steady_clock::duration longest{};
};

}  // namespace

int main(int argc, char** argv) {
    const auto timer = Engine::SceneObject::Create("frame timer");
    timer->KeepAcrossSceneLoads();
    timer->AddComponent<FrameTimer>();
    BootApp::Main({argv, argv + argc});
}
