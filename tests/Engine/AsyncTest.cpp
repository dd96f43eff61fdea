/*
 * Tests tasks, routines and operations on a frame loop that the test advances by hand. Log lines
 * show when a coroutine ran, and weak pointers or use counts show when its memory was freed.
 */
#include "Engine/Async/Operation.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/Wait.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

Task<int> Answer(std::chrono::milliseconds delay, bool fails = false) {
    Log::Info("asked");
    // With no delay the task never suspends and ends within the call, so a test can cover both
    // paths.
    if (delay > 0ms)
        co_await Wait(delay);
    if (fails)
        throw std::runtime_error("no answer");
    co_return 42;
}

Task<> Ask(std::chrono::milliseconds delay, bool fails = false) {
    try {
        const int answer = co_await Answer(delay, fails);
        Log::Info(std::to_string(answer));
    } catch (const std::runtime_error& error) {
        Log::Info(std::string("caught ") + error.what());
    }
}

// The coroutine keeps its own copy of resource, so the use count tells whether it still exists.
Task<> Hold(Operation<> operation, [[maybe_unused]] std::shared_ptr<int> resource) {
    co_await operation;
    Log::Info("resumed");
}

struct Worker : Component {
    // Long enough to need its own heap memory, which is freed with the component.
    std::string name = "a name too long to be stored in place";
    std::optional<Task<>> kept;

    Routine Tick() {
        Ask(50ms).Forget();
        for (;;) {
            co_await NextFrame();
            Log::Info("tick");
        }
    }
    Task<> SayNameLater() {
        co_await Wait(30ms);
        Log::Info(name);
    }
};

using Async = EngineTest;

TEST_F(Async, ATaskRunsAtOnceUpToItsFirstWaitWhichCountsScaledTime) {
    FrameLoop::SetTimeScale(0.5);
    Ask(100ms).Forget();
    // The longest possible wait must not overflow into one that ends early.
    Ask(std::chrono::milliseconds::max()).Forget();
    EXPECT_THAT(TakeLog(), ElementsAre("I asked", "I asked"));
    // At half speed 100ms take 200ms: 190ms count as 95, and one more 10ms frame completes them.
    RunFor(190ms);
    EXPECT_THAT(TakeLog(), IsEmpty());
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I 42"));
}

TEST_F(Async, AnExceptionReachesTheAwaiterOrElseIsReported) {
    for (const auto delay : {0ms, 10ms}) {
        Ask(delay, true).Forget();
        RunFrame();
        EXPECT_THAT(TakeLog(), ElementsAre("I asked", "I caught no answer"));
        Answer(delay, true).Forget();
        RunFrame();
        EXPECT_THAT(TakeLog(), ElementsAre("I asked", "E no answer"));
    }
}

TEST_F(Async, ACompletionCallbacksExceptionLeavesNobodyWaiting) {
    const Operation<> operation;
    // Registered before Hold waits. Its exception is logged and Hold still resumes, without an
    // exception from the failed operation.
    operation.OnCompleted([](const auto&) { throw std::runtime_error("broken"); });
    Hold(operation, nullptr).Forget();
    operation.Fail("");
    EXPECT_THAT(TakeLog(), ElementsAre("E broken", "I resumed"));
}

TEST_F(Async, StoppingARoutineLeavesItsTaskRunning) {
    const Routine routine = SceneObject::Create("worker")->AddComponent<Worker>()->Tick();
    RunFor(20ms);
    routine.Stop();
    RunFor(50ms);
    // Stopping twice is allowed.
    routine.Stop();
    EXPECT_THAT(TakeLog(), ElementsAre("I asked", "I tick", "I tick", "I 42"));
}

TEST_F(Async, ADestroyedComponentsRoutineEndsButItsTaskKeepsItInMemory) {
    auto worker = SceneObject::Create("worker")->AddComponent<Worker>();
    worker->Tick();
    // Worker and task now hold each other. The cycle ends when the task does, at 30ms, one frame
    // after the check at 20ms.
    worker->kept = worker->SayNameLater();
    worker->Owner()->Destroy();
    const std::weak_ptr memory = std::exchange(worker, nullptr).Shared();

    RunFor(20ms);
    EXPECT_FALSE(memory.expired());
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("I asked", "I tick", StartsWith("I a name")));
    EXPECT_TRUE(memory.expired());
}

TEST_F(Async, ShuttingDownFreesWaitingTasksWithoutResumingThem) {
    const Operation<> operation;
    const auto resource = std::make_shared<int>();
    Hold(operation, resource).Forget();
    Ask(10ms).Forget();
    TakeLog();

    FrameLoop::Shutdown();
    // Only the test's own pointer is left, so the waiting coroutine is gone and Succeed has nobody
    // to resume.
    EXPECT_EQ(resource.use_count(), 1);
    operation.Succeed();
    RunFrame();
    EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
