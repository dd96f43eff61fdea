/*
 * Toggles the two developer panels and broadcasts the commands, each under the value its id string
 * holds at the time of the call.
 */
#include "Boot/GMCMD.h"

#include "Boot/Tools/EventCenter.h"
#include "Engine/Scene/SceneObject.h"

namespace {

// Flips the active state of the panel's object; a panel that is not set is ignored.
void Toggle(const Engine::Ref<Engine::Transform>& panel) {
    if (panel)
        panel->Owner()->SetActive(!panel->Owner()->IsActive());
}

}  // namespace

std::string GMCMD::AddDim = "AddDiamonds";
std::string GMCMD::GoLevel = "GoLevel";
std::string GMCMD::SaveArchive = "SaveArchive";

void GMCMD::WakeUp() {
    Owner()->KeepAcrossSceneLoads();
}

void GMCMD::OpenGM() {
    Toggle(toolpanel);
}

void GMCMD::OpenInfo() {
    Toggle(infopanel);
}

void GMCMD::SendAddDiamondCmd() {
    EventCenter::Boardcast(AddDim);
}

void GMCMD::SendSaveArchiveCmd() {
    EventCenter::Boardcast(SaveArchive);
}

void GMCMD::SendGoLevelCmd() {
    EventCenter::Boardcast(GoLevel);
}
