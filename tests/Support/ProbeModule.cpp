// A delivered module whose components each try one thing. The tests choose one through the object template.

#include <unistd.h>

#include <iostream>

#include "Boot/GameBoot.h"
#include "Boot/Tools/AdManager.h"
#include "Boot/Tools/EventCenter.h"
#include "Engine/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"

using namespace Engine;

namespace Probe {

enum class Event { Hello };

struct Greeter : MonoSingleton<Greeter> {
    void WakeUp() override {
        MonoSingleton::WakeUp();
        Log::Info("greetings from release A");
        EventCenter::Boardcast(Event::Hello, AdManager::Inst());
    }
};

struct Restarter : Component {
    void Start() override {
        std::cout << "running as " << getpid() << std::endl;
        auto& preferences = Preferences::Current();
        if (!preferences.GetString("restarted").IsNull())
            return;
        preferences.SetString("restarted", "yes");
        preferences.Save();
        GameBoot::ResartApp();
        std::cout << "outlived the restart" << std::endl;
    }
};

struct StoreVisitor : Component {
    void Start() override { Scene::Find("GameBoot")->GetComponent<GameBoot>()->GotoGooglePlayStore(); }
};

struct FailsToWake : Component {
    void WakeUp() override { throw std::runtime_error("the save file is from the future"); }
};

struct FailsToStart : Component {
    void Start() override { throw std::runtime_error("the first level is missing"); }
};

struct FailsToExist : Component {
    FailsToExist() { throw 42; }
};

struct LeavesWithTheScene : Component {
    void WakeUp() override {
        Scene::Load([](Scene::Builder&) {});
    }
};

}  // namespace Probe

RUVUVUDE_MODULE(probe) {
    Log::Info("entered");
    probe.Register<Probe::Greeter>();
    probe.Register<Probe::Restarter>();
    probe.Register<Probe::StoreVisitor>();
    probe.Register<Probe::FailsToWake>();
    probe.Register<Probe::FailsToStart>();
    probe.Register<Probe::FailsToExist>();
    probe.Register<Probe::LeavesWithTheScene>();
}
