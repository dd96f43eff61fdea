/*
 * Checks that both kinds of singleton are made on first use, and how the component kind handles
 * duplicates and scene loads. Clock logs its wake-up and start, which makes the order of these
 * steps visible.
 */
#include "Boot/Tools/Singleton.h"

#include "Boot/Tools/MonoSingleton.h"
#include "Engine/Scene/Scene.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace Game {

struct Clock : MonoSingleton<Clock> {
    // A duplicate logs this line too, since the base call returns normally.
    void WakeUp() override {
        MonoSingleton::WakeUp();
        Log::Info("woke");
    }
    void Start() override { Log::Info("started"); }
};

struct Weather : MonoSingleton<Weather> {};

struct Wallet : Singleton<Wallet> {
    Wallet() { Log::Info("made"); }
};

}  // namespace Game

using Singletons = EngineTest;

TEST_F(Singletons, InstMakesOneOfEachTypeOnFirstUse) {
    const auto clock = Game::Clock::Inst();
    EXPECT_THAT(TakeLog(), ElementsAre("I woke"));
    EXPECT_EQ(Game::Clock::Inst(), clock);
    EXPECT_EQ(clock->Owner()->Name(), "Game.Clock");
    EXPECT_EQ(Game::Weather::Inst()->Owner()->Name(), "Game.Weather");
    // One root object for each component singleton.
    EXPECT_EQ(Scene::Roots().size(), 2u);

    EXPECT_EQ(&Game::Wallet::Inst(), &Game::Wallet::Inst());
    EXPECT_THAT(TakeLog(), ElementsAre("I made"));
}

TEST_F(Singletons, ADuplicateFinishesItsWakeUpAndTakesItsWholeObjectWithIt) {
    Ref<Game::Clock> placed, made;
    Ref<Game::Weather> neighbour;
    Scene::Load([&](Scene::Builder& scene) {
        const auto object = scene.Add("managers");
        placed = object->AddComponent<Game::Clock>();
        neighbour = object->AddComponent<Game::Weather>();
        // The placed Clock has not woken yet, so Inst makes another, which wakes first and wins.
        // The placed one wakes second, never starts, and takes Weather on the same object with it.
        made = Game::Clock::Inst();
    });
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I woke", "I woke", "I started"));
    EXPECT_FALSE(placed);
    EXPECT_FALSE(neighbour);
    EXPECT_EQ(Game::Clock::Inst(), made);
}

TEST_F(Singletons, AnInstanceThatWentWithItsSceneIsReplaced) {
    const auto first = Game::Clock::Inst();
    Scene::Load([](Scene::Builder&) {});
    EXPECT_TRUE(Game::Clock::Inst());
    EXPECT_NE(Game::Clock::Inst(), first);
}
