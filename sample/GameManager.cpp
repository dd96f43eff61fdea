// The smallest game that the shell can deliver: it takes over from the loading screen, pays a diamond for a rewarded
// ad and obeys the developer panel.

#include "Boot/GMCMD.h"
#include "Boot/Tools/AdManager.h"
#include "Boot/Tools/EventCenter.h"
#include "Boot/Tools/ORBSDKMgr.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Wait.h"
#include "Engine/CodeModule.h"
#include "Engine/Format.h"
#include "Engine/Services/Preferences.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Screen.h"

using namespace Engine;
using namespace Engine::Layout;
using namespace std::chrono_literals;

namespace Sample {

constexpr Color kWhite = Color::Rgb(0xFFFFFF);
constexpr Color kGrey = Color::Rgb(0x4A4578);

// A singleton, because a reconnect repeats the hand-over and so asks for a second one.
class GameManager : public MonoSingleton<GameManager> {
    void WakeUp() override {
        MonoSingleton::WakeUp();
        Owner()->KeepAcrossSceneLoads();
    }

    void Start() override {
        EventCenter::RegistEvent(AddEvent::OnAdClose, {this, &GameManager::OnAdClose});
        EventCenter::RegistEvent(GMCMD::AddDim, {this, &GameManager::AddDiamonds});
        EventCenter::RegistEvent(GMCMD::GoLevel, {this, &GameManager::GoToNextLevel});
        EventCenter::RegistEvent(GMCMD::SaveArchive, {this, &GameManager::Save});
        AdManager::Inst();  // Its first use starts the ad SDK, which is then ready by the time it is needed.
        diamonds = std::atoi(Preferences::Current().GetString("diamonds").Str().c_str());
        TakeOver();
    }

    Routine TakeOver() {
        // The loading screen is still up. A real game reports its own loading here, step by step.
        EventCenter::Boardcast("INIT_LOADPRO", 1.f);
        AddLabel(nullptr, "game", {{0, -215}, {500, 40}}, kWhite, 22)->SetText("The game has taken over");
        co_await Wait(700ms);
        Scene::Load(Bind(this, &GameManager::BuildPlayScreen));
        ShowScore();
    }

    void BuildPlayScreen(Scene::Builder& scene) {
        const auto canvas = AddCanvas(scene, "Play");
        AddImage(canvas, "background", {{}, Screen::kSize}, Color::Rgb(0x1E1A45));
        score = AddLabel(canvas, "score", {{0, -200}, {500, 60}}, kWhite, 30);
        AddButton(canvas, "WATCH AN AD", {{}, {320, 70}}, Color::Rgb(0x1F8A5B),
                  [] { AdManager::Inst()->ShowAd("free_diamond", /*adfree=*/false, "sample_unit"); });

        // On a canvas of its own, since the panel outlasts scene loads.
        const auto overlay = AddCanvas(scene, "Developer");
        const auto panel = overlay->AddComponent<GMCMD>();
        AddButton(overlay, "GM", {{0, 400}, {100, 48}}, kGrey, Bind(panel.Get(), &GMCMD::OpenGM));
        panel->toolpanel = AddGroup(overlay, "tools", {{0, 330}, {500, 48}});
        const auto tools = panel->toolpanel->Owner();
        tools->SetActive(false);
        AddButton(tools, "+100", {{-160, 0}, {150, 48}}, kGrey, Bind(panel.Get(), &GMCMD::SendAddDiamondCmd));
        AddButton(tools, "NEXT LEVEL", {{0, 0}, {150, 48}}, kGrey, Bind(panel.Get(), &GMCMD::SendGoLevelCmd));
        AddButton(tools, "SAVE", {{160, 0}, {150, 48}}, kGrey, Bind(panel.Get(), &GMCMD::SendSaveArchiveCmd));
    }

    void OnAdClose(const Text& adId, bool rewarded) {
        if (!rewarded)
            return;
        ++diamonds;
        ShowScore();
        ORBSDKMgr::Inst()->SendEvent("ad_rewarded", "ad", adId);
    }

    void AddDiamonds() {
        diamonds += 100;
        ShowScore();
    }

    void GoToNextLevel() {
        ++level;
        ShowScore();
    }

    void Save() {
        Preferences::Current().SetString("diamonds", std::to_string(diamonds));
        Preferences::Current().Save();
    }

    void ShowScore() { score->SetText(format("Level {}, diamonds: {}", level, diamonds)); }

    Ref<Label> score;
    int level = 1;
    int diamonds = 0;
};

}  // namespace Sample

RUVUVUDE_MODULE(game) {
    game.Register<Sample::GameManager>();
}
