#include "App/BootScene.h"

#include "App/Artwork.h"
#include "Boot/GameBoot.h"
#include "Boot/Tools/AdaptiveImageBackground.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Screen.h"

using namespace Engine;
using namespace Engine::Layout;

namespace BootApp {
namespace {

constexpr Color kWhite = Color::Rgb(0xFFFFFF);
constexpr Color kCream = Color::Rgb(0xFFF3DC);
constexpr Color kGold = Color::Rgb(0xFFC24B);
constexpr Color kNight = Color::Rgb(0x141230);
constexpr Vector2 kBarSize{420, 14};
constexpr Vector2 kLeftEnd{0, 0.5f};

void AddBackdrop(const Ref<SceneObject>& canvas) {
    const auto background = AddImage(canvas, "background", {{}, Screen::kSize}, kWhite);
    background->sprite = Artwork::TownAtDusk();
    background->Owner()->AddComponent<AdaptiveImageBackground>();

    const auto title = AddLabel(canvas, "title", {{0, -285}, {520, 90}}, kCream, 64);
    title->bold = true;
    title->SetText("RUVUVUDE");
}

void AddProgressBar(const Ref<SceneObject>& canvas, GameBoot& boot) {
    const auto frame = AddImage(canvas, "progress", {{0, 340}, kBarSize + Vector2{10, 10}}, Color::Rgb(0x3A3468), 12);
    boot.progressTransform = frame->Owner()->GetComponent<Transform>();
    frame->Owner()->SetActive(false);

    const auto track = AddImage(frame->Owner(), "track", {{}, kBarSize}, kNight, 7)->Owner();
    boot.Progressbar = AddImage(track, "fill", {{}, kBarSize}, kGold, 7);
    const auto fill = boot.Progressbar->Owner()->GetComponent<RectTransform>();
    fill->anchor = fill->pivot = kLeftEnd;

    const auto marker = AddImage(track, "marker", {{}, {48, 48}}, kWhite);
    marker->sprite = Artwork::Gem();
    boot.imgl = marker->Owner()->GetComponent<RectTransform>();
    boot.imgl->anchor = kLeftEnd;
}

void AddTextLines(const Ref<SceneObject>& canvas, GameBoot& boot) {
    boot.stausTxt = AddLabel(canvas, "status", {{0, 292}, {500, 32}}, kCream, 21);
    boot.stausTxt->bold = true;
    boot.infoText = AddLabel(canvas, "info", {{0, 384}, {500, 28}}, kGold, 18);
    boot.versionText = AddLabel(canvas, "version", {{0, 452}, {500, 24}}, Color::Rgb(0x8F89C0), 14);
}

void AddPopUp(const Ref<SceneObject>& canvas, GameBoot& boot) {
    const auto shade = AddImage(canvas, "shade", {{}, Screen::kSize}, Color::Rgb(0x0A0820, 0.7f))->Owner();
    boot.PopWindows = shade->GetComponent<Transform>();

    const auto card = AddImage(shade, "card", {{}, {440, 280}}, kCream, 24)->Owner();
    boot.popwincontext = AddLabel(card, "pop-up", {{0, -45}, {370, 140}}, kNight, 22);
    constexpr Box button{{0, 75}, {280, 62}};
    constexpr Color green = Color::Rgb(0x1F8A5B);
    boot.Btn_Conect = AddButton(card, "RECONNECT", button, green, Bind(&boot, &GameBoot::BtnReConect));
    boot.Btn_Google = AddButton(card, "OPEN THE STORE", button, green, Bind(&boot, &GameBoot::GotoGooglePlayStore));
    boot.Btn_Conect->Owner()->SetActive(false);
    boot.Btn_Google->Owner()->SetActive(false);
}

}  // namespace

void BuildBootScene(Scene::Builder& scene) {
    const auto canvas = AddCanvas(scene, "GameBoot");
    const auto boot = canvas->AddComponent<GameBoot>();
    AddBackdrop(canvas);
    AddProgressBar(canvas, *boot);
    AddTextLines(canvas, *boot);
    AddPopUp(canvas, *boot);
}

}  // namespace BootApp
