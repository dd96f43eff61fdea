/*
 * Drives the scene's life cycle through a component that logs, and checks the order of the lines.
 * A Talker writes a line from each hook it overrides, AddTalker hangs one on a new object, and
 * RunFrame moves the scene on. TakeLog empties the log as it returns it, so an expectation covers
 * what happened since the previous take, and a bare call drops the lines of the setup.
 */
#include "Engine/Scene/Scene.h"

#include <thread>

#include "Engine/Scene/Messages.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

// The default name shows in the log whether WakeUp ran before or after the name was assigned.
struct Talker : Component {
    std::string name = "unset";
    std::function<void()> eachFrame;

    void Say(const std::string& what) const { Log::Info(name + ' ' + what); }
    void WakeUp() override { Say("wakes"); }
    void Start() override { Say("starts"); }
    void OnPause(bool paused) override { Say(paused ? "pauses" : "resumes"); }
    // The line is logged before the action runs, so it is there even when the action throws or
    // destroys the object.
    void EachFrame() override {
        Say("runs");
        if (eachFrame)
            eachFrame();
    }
    // The result tells the sender whether the method exists: false for "sing" leads to the "no
    // method sing" line.
    bool OnMessage(std::string_view method, const Text& message) override {
        if (method == "hear")
            Say("hears " + message.Str());
        return method == "hear";
    }
};

// The name is assigned after AddComponent returns. On an active object WakeUp has run by then and
// says "unset"; under an inactive parent it runs later and says the real name.
Ref<Talker> AddTalker(const std::string& name, const Ref<SceneObject>& parent = nullptr) {
    auto talker = SceneObject::Create(name, parent)->AddComponent<Talker>();
    talker->name = name;
    return talker;
}

using Scenes = EngineTest;

TEST_F(Scenes, AComponentWakesWhileItIsAddedAndStartsBeforeItsFirstFrame) {
    AddTalker("a");
    EXPECT_THAT(TakeLog(), ElementsAre("I unset wakes"));
    RunFrame();
    // The pause is logged at once, yet the next frame still runs the component, and without a
    // second start.
    Scene::NotifyPause(true);
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I a starts", "I a runs", "I a pauses", "I a runs"));
}

TEST_F(Scenes, AWakeUpThatAddsAComponentEndsBeforeItsSiblingsBegins) {
    struct Adder : Component {
        void WakeUp() override {
            Owner()->AddComponent<Talker>();
            Log::Info("added");
        }
    };
    // Wakes are held back until the builder function returns, which is why the sibling already has
    // its name. The Talker added inside WakeUp wakes on the spot instead, before "added" and
    // before the sibling.
    Scene::Load([](Scene::Builder& scene) {
        const auto object = scene.Add("object");
        object->AddComponent<Adder>();
        object->AddComponent<Talker>()->name = "sibling";
    });
    EXPECT_THAT(TakeLog(), ElementsAre("I unset wakes", "I added", "I sibling wakes"));
}

TEST_F(Scenes, NothingRunsUnderAnInactiveParent) {
    const auto parent = SceneObject::Create("parent");
    parent->SetActive(false);
    AddTalker("a", parent);
    RunFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());

    parent->SetActive(true);
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I a wakes", "I a starts", "I a runs"));
}

TEST_F(Scenes, ALoadKeepsOnlyWhatAskedToStayAndWakesTheNewSceneWithItsFieldsSet) {
    const auto leaving = AddTalker("leaving");
    // The chain is leaving, kept, kept child. Asking the middle one to stay must save the object
    // below it but not its parent.
    const auto kept = AddTalker("kept", leaving->Owner());
    const auto keptChild = AddTalker("kept child", kept->Owner());
    kept->Owner()->KeepAcrossSceneLoads();
    TakeLog();

    Scene::Load([](Scene::Builder& scene) { AddTalker("new", scene.Add("root")); });
    EXPECT_THAT(TakeLog(), ElementsAre("I new wakes"));
    EXPECT_FALSE(leaving);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scene::Find("kept child"), keptChild->Owner());
}

TEST_F(Scenes, DestructionWaitsForTheEndOfTheFrameAndLeavesHoldersAMissingObject) {
    const auto first = AddTalker("first");
    const auto victim = AddTalker("victim");
    auto child = AddTalker("child", victim->Owner());
    // The victim was added after first, so it is already marked for destruction when its own turn
    // comes in this frame, and it still runs.
    first->eachFrame = [&] { victim->Owner()->Destroy(); };
    RunFrame();
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf({"I victim runs", "I child runs"}));

    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I first runs"));
    EXPECT_FALSE(victim);
    EXPECT_FALSE(child);
    // A Ref to a destroyed component tests false but still owns the memory, so reading through it
    // is defined.
    EXPECT_EQ(child->Owner()->Name(), "child");

    // Gives up the last holder; an object and component that owned each other would keep the
    // memory alive here.
    const std::weak_ptr memory = std::exchange(child, nullptr).Shared();
    EXPECT_TRUE(memory.expired());
}

TEST_F(Scenes, OneComponentsExceptionIsReportedAndTheOthersGetTheirFrame) {
    AddTalker("a")->eachFrame = [] { throw std::runtime_error("broken"); };
    AddTalker("b");
    TakeLog();
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I a starts", "I b starts", "I a runs", "E broken", "I b runs"));
}

TEST_F(Scenes, MessagesFromAnotherThreadArriveInOrderOnTheNextFrame) {
    AddTalker("a");
    TakeLog();
    // The join puts all four posts before the next line, so the empty log shows that delivery
    // waits for the frame. Messages then come before Start.
    std::thread([] {
        Messages::Post("a", "hear", "1");
        Messages::Post("nobody", "hear", "2");
        Messages::Post("a", "sing", "3");
        Messages::Post("a", "hear", "4");
    }).join();
    EXPECT_THAT(TakeLog(), IsEmpty());
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I a hears 1", HasSubstr("no object nobody"), HasSubstr("no method sing"),
                                       "I a hears 4", "I a starts", "I a runs"));
}

}  // namespace
