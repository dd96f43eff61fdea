/*
 * Loads shared objects from bytes and checks that their components live in the app's own world.
 * The runtime takes a module's bytes, runs its entry, which logs "entered", and can then create
 * its components by type name. The tests edit the bytes of one probe module to get a newer release
 * or a broken one, and read from the log which code ran.
 */
#include "Boot/Tools/AdManager.h"
#include "Boot/Tools/EventCenter.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Strings.h"
#include "Host/Modules/SharedObjectRuntime.h"
#include "Host/System/File.h"
#include "Support/EngineTest.h"

using namespace Engine;
using testing::ThrowsMessage;

namespace {

class Modules : public EngineTest {
protected:
    // The runtime only creates the component; adding it to an object is what makes it wake.
    Ref<Component> Make(const char* type) {
        auto component = runtime.CreateComponent(type);
        SceneObject::Create(type)->AddComponent(component);
        return component;
    }

    Host::SharedObjectRuntime runtime;
    const std::string probe = Host::ReadFile(PROBE_MODULE);
};

TEST_F(Modules, AModuleSharesTheAppsBusLogAndSingletons) {
    EXPECT_FALSE(runtime.CreateComponent("Probe.Greeter"));
    runtime.LoadModule(probe);
    EXPECT_FALSE(runtime.CreateComponent("Probe.Unknown"));

    Ref<Component> theirs;
    // Registered before the Greeter is made, because its waking sends the event. The module passes
    // the manager it sees, so equality shows that both sides use one singleton.
    EventCenter::RegistEvent("Probe.Event.Hello", [&](Ref<Component> manager) { theirs = std::move(manager); });
    const Ref<Component> ours = AdManager::Inst();
    Make("Probe.Greeter");
    EXPECT_EQ(theirs, ours);
    EXPECT_THAT(TakeLog(), ElementsAre("I entered", "I greetings from release A"));
}

TEST_F(Modules, LoadingAgainGivesTheSameModuleAndNewBytesANewOne) {
    const auto first = runtime.LoadModule(probe);
    // The same bytes do not run the entry again: the log below has one "entered" for each release.
    EXPECT_EQ(runtime.LoadModule(probe), first);
    Make("Probe.Greeter");
    // The new text has the same length, so every offset inside the file still holds.
    runtime.LoadModule(ReplaceAll(probe, "release A", "release B"));
    const auto newer = Make("Probe.Greeter");
    EXPECT_THAT(TakeLog(), ElementsAre("I entered", HasSubstr("release A"), "I entered", HasSubstr("release B")));

    // Destroyed objects go at the end of a frame, so the check has to come after one.
    Scene::EndFrame();
    EXPECT_TRUE(newer) << "it is no duplicate of the older module's singleton";
}

TEST_F(Modules, RefusesWhatItCannotRunBeforeRunningAnyOfIt) {
    // Swaps such as EventCenter for EventCentre keep the length, so the file stays well formed and
    // fails for the reason named beside it.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no shared object"},
        {"<html>", "no shared object"},
        {probe.substr(0, 10), "cut short"},
        {probe.substr(0, 5000), "cut short"},
        {ReplaceAll(probe, "ruvuvude module", "a plain library"), "no entry point"},
        {ReplaceAll(probe, "RuvuvudeModuleEntry", "RuvuvudeModuleOther"), "no entry point"},
        {ReplaceAll(probe, RUVUVUDE_INTERFACE_STAMP, "ruvuvude module interface 0"), "another version"},
        {ReplaceAll(probe, "EventCenter", "EventCentre"), "undefined symbol"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { runtime.LoadModule(row.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(row.second)));
    // An empty log shows that no refused module got as far as its entry.
    EXPECT_THAT(TakeLog(), IsEmpty());
    runtime.LoadModule(probe);
    EXPECT_TRUE(runtime.CreateComponent("Probe.Greeter"));
}

TEST_F(Modules, MetadataGetsANamedResult) {
    using enum MetadataMode;
    using enum MetadataResult;
    // The rows share one runtime, so their order matters. Consistent refuses interface 999 and
    // registers nothing, Superset then accepts the same record, and the repeat finds it
    // registered. Interface 0 is refused even by Superset.
    const std::tuple<const char*, MetadataMode, MetadataResult> cases[] = {
        {"<html>", Superset, BadRecord},
        {R"({"module":"a.dll"})", Superset, BadRecord},
        {R"({"module":"a.dll","interface":0})", Superset, WrongInterface},
        {R"({"module":"a.dll","interface":999})", Consistent, WrongInterface},
        {R"({"module":"a.dll","interface":999})", Superset, Ok},
        {R"({"module":"a.dll","interface":999})", Superset, AlreadyRegistered},
    };
    for (const auto& [record, mode, result] : cases)
        EXPECT_EQ(runtime.RegisterMetadata(record, mode), result) << record;
}

}  // namespace
