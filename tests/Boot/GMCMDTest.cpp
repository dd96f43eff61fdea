/*
 * Checks the developer panel's buttons: commands go out as `EventCenter` events, and the two panel
 * switches toggle what they are given. The events are observed through handlers that log their own
 * id.
 */
#include "Boot/GMCMD.h"

#include "Boot/Tools/EventCenter.h"
#include "Engine/Scene/Scene.h"
#include "Support/EngineTest.h"

using namespace Engine;

using DeveloperPanel = EngineTest;

TEST_F(DeveloperPanel, SendsEachCommandUnderItsCurrentId) {
    for (const char* id : {"AddDiamonds", "SaveArchive", "GoLevel", "Other"})
        EventCenter::RegistEvent(id, [id] { Log::Info(id); });
    const auto panel = SceneObject::Create("panel")->AddComponent<GMCMD>();
    panel->SendAddDiamondCmd();
    panel->SendSaveArchiveCmd();
    panel->SendGoLevelCmd();
    panel->SendCmd("GoLevel");
    // The id is a static field read at each send, so the same button now raises the other event.
    GMCMD::AddDim = "Other";
    panel->SendAddDiamondCmd();
    EXPECT_THAT(TakeLog(), ElementsAre("I AddDiamonds", "I SaveArchive", "I GoLevel", "I Other"));
}

TEST_F(DeveloperPanel, TogglesThePanelsThatItStillHas) {
    const auto panel = SceneObject::Create("panel")->AddComponent<GMCMD>();
    // Neither panel is assigned yet; the call has to cope with that.
    panel->OpenInfo();
    const auto info = SceneObject::Create("info", panel->Owner());
    const auto tools = SceneObject::Create("tools");
    panel->infopanel = info->GetComponent<Transform>();
    panel->toolpanel = tools->GetComponent<Transform>();
    panel->OpenGM();
    EXPECT_FALSE(tools->IsActive());
    panel->OpenGM();

    Scene::Load([](Scene::Builder&) {});
    panel->OpenGM();
    panel->OpenInfo();
    // Two toggles brought it back to active, and a third that took effect would have switched it
    // off.
    EXPECT_TRUE(tools->IsActive());
    EXPECT_FALSE(info->IsActive());
}
