// A delivered module whose components each try one thing. The tests choose one through the object template.

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "Boot/GameBoot.h"
#include "Boot/Tools/AdManager.h"
#include "Boot/Tools/EventCenter.h"
#include "Boot/Tools/ORBSDKMgr.h"
#include "Engine/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"
#include "SDKPackage/ORBSDK/API/ZentraApi.h"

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

struct TransformCounter : Component {
    void WakeUp() override {
        const auto isTransform = [](const Ref<Component>& component) { return !!component.As<Transform>(); };
        std::cout << "transforms: " << std::ranges::count_if(Owner()->Components(), isTransform)
                  << ", a rectangle: " << !!Owner()->GetComponent<Transform>().As<RectTransform>() << std::endl;
    }
};

struct BootKeeper : Component {
    void Start() override {
        const auto boot = Scene::Find("GameBoot");
        boot->KeepAcrossSceneLoads();
        for (const auto& child : boot->Children())
            child->SetActive(false);
        Scene::Load([](Scene::Builder&) {});
        Scene::NotifyPause(true);
    }
};

struct Chatterbox : Component {
    static void ShowMemory() { std::cout << std::ifstream("/proc/self/status").rdbuf() << std::flush; }

    void Start() override {
        ShowMemory();
        for (int i = 0; i < 20'000; ++i)
            ORBSDKMgr::Inst()->SendEvent("level_up", "level", std::to_string(i));
        ShowMemory();

        const std::string large(16 << 20, 'x');
        ZentraApi::setCustomerIdForAndroid(large);
        if (ZentraApi::getCustomerIdForAndroid() != large)
            throw std::runtime_error("the large message was lost");
    }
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
    probe.Register<Probe::TransformCounter>();
    probe.Register<RectTransform>();
    probe.Register<Probe::BootKeeper>();
    probe.Register<Probe::Chatterbox>();
    probe.Register<Probe::FailsToWake>();
    probe.Register<Probe::FailsToStart>();
    probe.Register<Probe::FailsToExist>();
    probe.Register<Probe::LeavesWithTheScene>();
}
