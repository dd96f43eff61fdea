#pragma once

#include <map>

#include "Engine/Format.h"
#include "Engine/Services/Java.h"
#include "Support/EngineTest.h"

/// Records calls as `logString('k', null)`. A member that has no scripted result gives an object named after it, which
/// shows as `<getPackageManager>` when it is passed on.
class FakeJava final : public Engine::JavaBridge {
public:
    std::map<std::string, Engine::JavaValue, std::less<>> results{
        {"getOpenId", Text("open id")},
        {"getUserId", Text("user id")},
        {"getCustomerId", Text("customer id")},
        {"initSDK", Text("")},
        {"isRewardReady", true},
        {"isInterstitialReady", true},
        {"getPackageName", Text("name")},
        {"versionCode", 37},
        {"myPid", 4711},
    };
    /// The member that throws.
    std::string failing;
    Lines opened;

    Lines TakeCalls() { return std::exchange(calls, {}); }

    /// The keys of the bare events among the calls.
    Lines TakeEvents() {
        Lines events;
        for (const auto& call : TakeCalls()) {
            if (call.starts_with("logKey('"))
                events.push_back(call.substr(8, call.size() - 10));
        }
        return events;
    }

    std::shared_ptr<Engine::JavaReference> OpenClass(std::string_view name) override {
        opened.emplace_back(name);
        return std::make_shared<Reference>(*this, name);
    }

private:
    struct Reference final : Engine::JavaReference {
        Reference(FakeJava& java, std::string_view name) : java(java), name(name) {}

        Engine::JavaValue Call(std::string_view method, std::span<const Engine::JavaValue> arguments) const override {
            Lines spelled;
            for (const auto& argument : arguments)
                spelled.push_back(Spell(argument));
            java.calls.push_back(Engine::format("{}({})", method, Engine::join(spelled, ", ")));
            return Get(method);
        }

        Engine::JavaValue Get(std::string_view member) const override {
            if (member == java.failing)
                throw Engine::JavaError(java.failing + " failed");
            const auto found = java.results.find(member);
            return found != java.results.end() ? found->second
                                               : Engine::JavaObject(std::make_shared<Reference>(java, member));
        }

        FakeJava& java;
        std::string name;
    };

    static std::string Spell(const Engine::JavaValue& value) {
        if (const auto* flag = std::get_if<bool>(&value))
            return *flag ? "true" : "false";
        if (const auto* number = std::get_if<std::int32_t>(&value))
            return std::to_string(*number);
        if (const auto* text = std::get_if<Text>(&value))
            return Show(*text);
        return '<' + static_cast<const Reference*>(std::get<Engine::JavaObject>(value).Reference())->name + '>';
    }

    Lines calls;
};
