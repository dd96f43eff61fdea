/*
 * Exercises an event registry in which handlers are registered under an id and a broadcast calls
 * them if its arguments fit their parameters. Handlers write log lines, and these lines are the
 * evidence in nearly all tests. Most tests broadcast through the fixture's Send, which also takes
 * the log, so an expectation sees what was written since the previous take. Registrations stay in
 * force until they are removed or the registry is cleared, so the steps within a test build on
 * each other.
 */
#include "Boot/Tools/EventCenter.h"

#include "Engine/Scene/SceneObject.h"
#include "Support/EngineTest.h"

using namespace Engine;

// Uses both ends of its underlying type, 0 and 255, and leaves 7 without a name for the id test.
enum class Plain : unsigned char { First, Last = 255 };

namespace Game {
// C++ lets the values be written without the enumeration's name, but the id still contains it:
// Game.Unscoped.Low.
enum Unscoped { Low = -3, High = 2000 };
enum class Far { Away = 50'001 };
struct Shop {
    enum class Event { Opened };
};
}  // namespace Game

// Names the class around Event, which the id then shows before a plus sign:
// Game.Shop+Event.Opened.
template <>
struct Engine::NestedIn<Game::Shop::Event> : std::type_identity<Game::Shop> {};

// The bounds enclose Away, 50'001. A specialization like this must be declared before the first
// use that would instantiate the general template.
template <>
struct Engine::EnumRange<Game::Far> {
    static constexpr long long first = 50'000;
    static constexpr long long last = 50'100;
};

namespace {

void One() {
    Log::Info("1");
}

void Two() {
    Log::Info("2");
}

// Two methods with the same parameters, so that handlers on one target can differ by method alone.
// Echo also shows that a const noexcept method can be bound.
struct Listener : Component {
    std::string name;
    void Hear(float) { Log::Info(name); }
    void Echo(float) const noexcept { Log::Info("echo " + name); }
};

struct Ledger : Singleton<Ledger> {
    void Note() { Log::Info("noted"); }
};

struct Padding {
    virtual ~Padding() = default;
    int padding = 1;
};
struct Base {
    int value = 7;
};
// With Padding in front and Base virtual, the Base part does not start at the address of the whole
// object. A cast that kept the address unchanged would not read the 7.
struct Derived : Padding, virtual Base {};

// Turns a call that would not compile into false, so a test can assert that an argument is
// refused.
template <class F>
concept Removable = requires(F handler) {
    EventCenter::RemoveEvent("id", handler);
};

template <class... Arguments>
concept Sendable = requires(Arguments... arguments) {
    EventCenter::Boardcast("id", arguments...);
};

class Bus : public EngineTest {
protected:
    // Returns everything logged since the last take, including errors from registrations made
    // before the call.
    template <class... Arguments>
    Lines Send(const Arguments&... arguments) {
        EventCenter::Boardcast("id", arguments...);
        return TakeLog();
    }

    // Clears first, so the lambda is the sole handler and any line it logs means that the argument
    // got through. Parameter has to be spelled out, while Argument is deduced and keeps its static
    // type.
    template <class Parameter, class Argument>
    bool Reaches(const Argument& argument) {
        EventCenter::Clear();
        EventCenter::RegistEvent("id", [](Parameter) { One(); });
        return !Send(argument).empty();
    }
};

TEST_F(Bus, CallsInOrderOfRegistrationAndRemovesTheLastEqualHandler) {
    for (const auto handler : {One, Two, One})
        EventCenter::RegistEvent("id", handler);
    EXPECT_THAT(Send(), ElementsAre("I 1", "I 2", "I 1"));
    // One is registered first and third; the third goes, which leaves 1, 2. Removing the first
    // would have left 2, 1.
    EventCenter::RemoveEvent("id", One);
    // An id in other letter case and a handler that was not registered both leave the list as it
    // is.
    EventCenter::RemoveEvent("ID", Two);
    EventCenter::RemoveEvent("id", [](int) {});
    EXPECT_THAT(Send(), ElementsAre("I 1", "I 2"));
}

TEST_F(Bus, AnIdIsBoundToOneHandlerTypeWhileItHasHandlers) {
    const auto takesFloat = [](float) { One(); };
    const auto takesText = [](const Text&) { Two(); };
    EventCenter::RegistEvent("id", takesFloat);
    // The first handler has fixed the id to void(float), so this one is refused with an error and
    // is not added.
    EventCenter::RegistEvent("id", takesText);
    EXPECT_THAT(TakeLog(), ElementsAre("E Event [id] already regited another type of event [void(float)]"));

    // Empty handlers are ignored before their type matters: even the empty void(int) logs no
    // error, which the next Send would return.
    EventCenter::RegistEvent("id", nullptr);
    EventCenter::RegistEvent("id", std::function<void(int)>());
    EventCenter::RegistEvent("id", static_cast<void (*)(float)>(nullptr));
    EventCenter::RemoveEvent("id", nullptr);
    EXPECT_THAT(Send("text"), IsEmpty());
    EXPECT_THAT(Send(), IsEmpty());
    EXPECT_THAT(Send(1.f, 2.f), IsEmpty());
    EXPECT_THAT(Send(1.f), ElementsAre("I 1"));

    // Removing the last handler frees the id for another type.
    EventCenter::RemoveEvent("id", takesFloat);
    EventCenter::RegistEvent("id", takesText);
    EXPECT_THAT(Send("text"), ElementsAre("I 2"));
}

TEST_F(Bus, AHandlerMadeAnewEqualsOneOfTheSameMethodAndTarget) {
    const auto a = Make<Listener>();
    const auto b = Make<Listener>();
    a->name = "a";
    b->name = "b";
    EventCenter::RegistEvent("id", {a, &Listener::Hear});
    EventCenter::RegistEvent("id", {a, &Listener::Echo});
    EventCenter::RegistEvent("id", {b, &Listener::Hear});
    // The handler is built again, from a plain pointer instead of a Ref, and still matches. Echo
    // on the same target and Hear on the other one stay.
    EventCenter::RemoveEvent("id", {a.Get(), &Listener::Hear});
    EXPECT_THAT(Send(0.f), ElementsAre("I echo a", "I b"));

    EventCenter::Clear();
    // The target need not be a component; here it is a plain pointer to a singleton.
    EventCenter::RegistEvent("id", {&Ledger::Inst(), &Ledger::Note});
    EXPECT_THAT(Send(), ElementsAre("I noted"));
}

TEST_F(Bus, ALambdaWithCapturesIsRemovedThroughItsHandler) {
    const auto say = [](std::string line) { return [line] { Log::Info(line); }; };
    // Closures with captures have no equality, so removal refuses them at compile time. Wrapping
    // one in an EventHandler and keeping that gives something to compare with.
    static_assert(!Removable<decltype(say(""))> && Removable<EventHandler>);
    const EventHandler kept = say("a");
    EventCenter::RegistEvent("id", kept);
    EventCenter::RegistEvent("id", say("b"));
    EventCenter::RemoveEvent("id", kept);
    EXPECT_THAT(Send(), ElementsAre("I b"));
}

TEST_F(Bus, KeepsADestroyedTargetInMemoryUntilItsHandlerIsRemoved) {
    auto listener = SceneObject::Create("listener")->AddComponent<Listener>();
    listener->name = "still here";
    // Clears the registry in mid-broadcast. The listener's handler after it must still run, so the
    // broadcast has to hold on to the handlers it started with.
    EventCenter::RegistEvent("id", [](float) { EventCenter::Clear(); });
    EventCenter::RegistEvent("id", {listener, &Listener::Hear});
    listener->Owner()->Destroy();
    // The exchange empties the test's own reference, so from here on only the registered handler
    // can keep the listener in memory.
    const std::weak_ptr memory = std::exchange(listener, nullptr).Shared();
    RunFrame();

    EXPECT_THAT(Send(0.f), ElementsAre("I still here"));
    // Clear dropped the registered handler and the broadcast has ended, so nothing holds the
    // listener now.
    EXPECT_TRUE(memory.expired());
}

TEST_F(Bus, ArgumentsReachTheirOwnTypeABaseOrTheRootAndNothingElse) {
    Derived derived;
    const Base& base = derived;
    EXPECT_TRUE(Reaches<const float&>(1.f));
    // Numbers are not converted: a double does not reach float, nor a bool int, nor an enumeration
    // its underlying type.
    EXPECT_FALSE(Reaches<float>(1.0));
    EXPECT_FALSE(Reaches<int>(true));
    EXPECT_FALSE(Reaches<unsigned char>(Plain::First));

    EXPECT_TRUE(Reaches<const Base&>(derived));
    // The static type decides. The object is a Derived, but it is passed as a Base.
    EXPECT_FALSE(Reaches<const Derived&>(base));
    EXPECT_TRUE(Reaches<const Base*>(&derived));
    EXPECT_FALSE(Reaches<Base*>(&base));
    EXPECT_TRUE(Reaches<Ref<Component>>(Make<Listener>()));
    EXPECT_TRUE(Reaches<Ref<Component>>(Ref<Listener>()));
    EXPECT_FALSE(Reaches<Ref<Listener>>(Ref<Component>(Make<Listener>())));

    const auto listener = Make<Listener>();
    EXPECT_TRUE(Reaches<Component*>(listener));
    EXPECT_TRUE(Reaches<const Component&>(listener));
    EXPECT_TRUE(Reaches<Ref<Component>>(listener.Get()));
    // A reference needs an object, so an empty Ref does not reach it, although it does reach a Ref
    // parameter.
    EXPECT_FALSE(Reaches<const Component&>(Ref<Listener>()));
    // A plain pointer to Derived cannot become a shared_ptr, not even when it is null.
    EXPECT_FALSE(Reaches<std::shared_ptr<Base>>(&derived));
    EXPECT_FALSE(Reaches<std::shared_ptr<Base>>(static_cast<Derived*>(nullptr)));
    EXPECT_FALSE(Reaches<Ref<Listener>>(static_cast<Component*>(nullptr)));

    EXPECT_TRUE(Reaches<AnyObject>(derived));
    EXPECT_TRUE(Reaches<const AnyObject&>("text"));
    EXPECT_FALSE(Reaches<AnyObject>(1));
}

TEST_F(Bus, AHandlerGetsTheRightPartOfADerivedObject) {
    // The same object arrives by reference, pointer, shared_ptr and root type. Each path must find
    // the Base part with its 7, and 4 * 7 gives 28.
    EventCenter::RegistEvent("id", [](const Base& a, Base* b, std::shared_ptr<Base> c, AnyObject d) {
        EXPECT_EQ(d.As<Text>(), nullptr);
        Log::Info(std::to_string(a.value + b->value + c->value + d.As<Base>()->value));
    });
    const auto derived = std::make_shared<Derived>();
    EXPECT_THAT(Send(*derived, derived.get(), derived, *derived), ElementsAre("I 28"));
}

TEST_F(Bus, ANullPointerArrivesAsNullAtEveryKindOfHandle) {
    // Unlike Derived above, a component pointer does reach a shared_ptr parameter.
    EventCenter::RegistEvent("id", [](Listener* a, Component* b, std::shared_ptr<Component> c, Ref<Listener> d) {
        Log::Info(a || b || c || d.Get() ? "something" : "null");
    });
    Listener* const none = nullptr;
    EXPECT_THAT(Send(none, none, none, none), ElementsAre("I null"));
    // A null needs a static type, as Listener* has. A bare nullptr has none to match and is
    // refused at compile time.
    static_assert(Sendable<int, Listener*> && !Sendable<int, std::nullptr_t> && !Sendable<std::nullptr_t>);
}

TEST_F(Bus, EverySpellingOfAStringIsOneType) {
    // Four spellings under one id would log type errors if they counted as different types; the
    // exact line counts below rule that out.
    EventCenter::RegistEvent("id", [](const Text& text) { Log::Info(Show(text)); });
    EventCenter::RegistEvent("id", [](std::string text) { Log::Info(Show(text)); });
    EventCenter::RegistEvent("id", [](std::string_view text) { Log::Info(Show(text)); });
    EventCenter::RegistEvent("id", [](const char* text) { Log::Info(Show(text)); });
    for (const auto& lines : {Send("a"), Send(std::string("a")), Send(std::string_view("a")), Send(Text("a"))})
        EXPECT_EQ(lines, Lines(4, "I 'a'"));
    // Text and const char* can carry a null, while std::string and string_view receive an empty
    // string instead.
    for (const auto& lines : {Send(Text()), Send(static_cast<const char*>(nullptr))})
        EXPECT_THAT(lines, ElementsAre("I null", "I ''", "I ''", "I null"));
}

TEST_F(Bus, AnEnumerationValueIsTheIdOfItsFullName) {
    const std::pair<EventId, const char*> ids[] = {
        {Plain::First, "Plain.First"},
        {Plain::Last, "Plain.Last"},
        {static_cast<Plain>(7), "Plain.7"},
        {Game::Low, "Game.Unscoped.Low"},
        {Game::High, "Game.Unscoped.High"},
        {Game::Far::Away, "Game.Far.Away"},
        {Game::Shop::Event::Opened, "Game.Shop+Event.Opened"},
    };
    for (const auto& [value, text] : ids) {
        // Registers by value and broadcasts by text, so One runs only if both give the same id. A
        // value without a name, such as 7, uses its number.
        EventCenter::RegistEvent(value, One);
        EventCenter::Boardcast(text);
        EXPECT_THAT(TakeLog(), ElementsAre("I 1")) << value.View() << " is not " << text;
    }
}

TEST_F(Bus, ABroadcastRunsOnTheHandlersAndArgumentsThatItFound) {
    // Static, so that the lambdas below can use both variables without captures.
    static Text argument = "first";
    static const EventHandler last = [](const Text& text) { Log::Info(text.Str()); };
    EventCenter::RegistEvent("nested", One);
    EventCenter::RegistEvent("id", [](const Text&) {
        argument = "changed";
        EventCenter::RemoveEvent("id", last);
        EventCenter::Boardcast("nested");
    });
    EventCenter::RegistEvent("id", last);
    // The nested broadcast runs at once and logs 1. The removed handler still gets its turn, with
    // the argument's old text.
    EXPECT_THAT(Send(argument), ElementsAre("I 1", "I first"));
    EXPECT_THAT(Send(argument), ElementsAre("I 1"));
}

TEST_F(Bus, AHandlersExceptionEndsTheBroadcastAndReachesTheCaller) {
    const auto fails = [] { throw std::runtime_error("broken"); };
    EventCenter::RegistEvent("id", One);
    EventCenter::RegistEvent("id", fails);
    EventCenter::RegistEvent("id", Two);
    // One has run by then, while Two, behind the throwing handler, is not called.
    EXPECT_THROW(EventCenter::Boardcast("id"), std::runtime_error);
    EXPECT_THAT(TakeLog(), ElementsAre("I 1"));
    EventCenter::RemoveEvent("id", fails);
    EXPECT_THAT(Send(), ElementsAre("I 1", "I 2"));
}

}  // namespace
