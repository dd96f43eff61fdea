#pragma once

#include <string>

#include "Engine/Scene/Transform.h"

/// The developer panel. Its commands are bus events without arguments, which the game carries out. It outlasts scene
/// loads and is no singleton: every scene that holds one adds another.
class GMCMD : public Engine::Component {
public:
    // The commands' event ids, which the game may change.
    static std::string AddDim;
    static std::string GoLevel;
    static std::string SaveArchive;

    Engine::Ref<Engine::Transform> toolpanel;
    Engine::Ref<Engine::Transform> infopanel;

    // Each shows its panel if that is hidden, and hides it if it is shown.
    void OpenGM();
    void OpenInfo();

    void SendAddDiamondCmd();
    void SendSaveArchiveCmd();
    void SendGoLevelCmd();

    /// Does nothing: the panel has no free-form commands.
    void SendCmd(const Engine::Text& /*cmd*/) {}

private:
    void WakeUp() override;
};
