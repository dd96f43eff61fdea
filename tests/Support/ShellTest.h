#pragma once

#include <set>

#include "Engine/Services/Application.h"
#include "Engine/Services/AttributionSdk.h"
#include "Engine/Services/Preferences.h"
#include "Support/FakeJava.h"
#include "Support/NativeMessages.h"

struct FakeApplication final : Engine::Application {
    FakeApplication() : Application({"1.2.0", "installed.package", "/app/assets"}) {}

    bool CanRead(const std::string& path) const override { return everyFileExists || files.contains(path); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { hasQuit = true; }

    using Application::info;
    std::set<std::string> files;
    bool everyFileExists = false;
    Lines openedUrls;
    bool hasQuit = false;
};

struct FakePreferences final : Engine::Preferences {
    Text GetString(const std::string& key) const override { return values.at(key); }
    void SetString(const std::string& key, std::string value) override { values[key] = std::move(value); }
    void Save() override { saved = values; }

    std::map<std::string, std::string> values, saved;
};

struct FakeAttribution final : Engine::AttributionSdk {
    void SetDebug(bool enabled) override { calls.push_back(Engine::format("debug {}", enabled)); }
    void Init(const Text& devKey, const Text& appId, std::shared_ptr<Listener> given) override {
        calls.push_back("init " + Show(devKey) + ' ' + Show(appId));
        listener = std::move(given);
    }
    void SetCustomerUserId(const Text& id) override { calls.push_back("customer " + Show(id)); }
    void Start() override { calls.emplace_back("start"); }
    void SendEvent(const Text& name, const Engine::TextMap& values) override {
        calls.push_back("event " + Show(name));
        for (const auto& [key, value] : values)
            calls.back() += ' ' + key + '=' + Show(value);
    }
    Text DeviceId() const override { return deviceId; }
    void WriteLog(std::string_view tag, const Text& text) const override {
        Engine::Log::Info(Engine::format("{}: {}", tag, text));
    }

    Lines calls;
    Text deviceId = "device id";
    std::shared_ptr<Listener> listener;
};

/// The engine with a fake for each service that the managers use.
class ShellTest : public EngineTest {
protected:
    FakeJava java;
    FakeApplication app;
    FakePreferences preferences;
    FakeAttribution attribution;
};
