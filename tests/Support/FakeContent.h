#pragma once

#include <set>

#include "Engine/Async/Task.h"
#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Services/ContentSystem.h"
#include "Engine/Services/ModuleRuntime.h"
#include "Support/EngineTest.h"

/// Records what it is asked. An operation ends on the next frame and a download after 300 ms, half done from the
/// start. An asset's bytes are its address.
class FakeContent final : public Engine::ContentSystem {
    template <class T = std::monostate>
    using Operation = Engine::Operation<T>;

public:
    Keys changedCatalogs;
    std::int64_t downloadSize = 0;
    int downloadsToFail = 0;
    /// Addresses, or "catalog".
    std::set<std::string> unavailable;
    Lines calls;

    using ContentSystem::held;
    using ContentSystem::PassThroughHook;

    Operation<Keys> CheckForCatalogUpdates() override { return Hold(Begin("check", "catalog", changedCatalogs)); }
    Operation<> UpdateCatalogs(const Keys& ids) override { return Begin("update " + List(ids), "", std::monostate()); }
    Operation<std::int64_t> GetDownloadSize(const Keys& keys) override {
        return Hold(Begin("size " + List(keys), "", downloadSize));
    }
    Operation<> DownloadDependencies(const Keys& keys) override {
        calls.push_back("download " + List(keys));
        const Operation<> download;
        End(download, 300ms, downloadsToFail-- > 0, {}).Forget();
        return Hold(download);
    }
    Operation<std::string> LoadBytes(const std::string& key) override { return Hold(Begin("load " + key, key, key)); }
    Operation<Engine::ObjectTemplate> LoadTemplate(const std::string& key) override {
        return Hold(Begin("template " + key, key, Engine::ObjectTemplate()));
    }
    Operation<Engine::Ref<Engine::SceneObject>> Instantiate(const std::string& key) override {
        return Hold(Begin("instantiate " + key, key, Engine::Ref<Engine::SceneObject>()));
    }

private:
    static std::string List(const Keys& keys) { return Engine::format("{}", Engine::join(keys, ",")); }

    template <class T>
    Operation<T> Begin(std::string call, const std::string& key, T result) {
        calls.push_back(std::move(call));
        const Operation<T> operation;
        End(operation, 0ms, unavailable.contains(key), std::move(result)).Forget();
        return operation;
    }

    template <class T>
    static Engine::Task<> End(Operation<T> operation, std::chrono::milliseconds delay, bool fails, T result) {
        operation.SetProgress(0.5f);
        co_await Engine::Wait(delay);
        fails ? operation.Fail("no route") : operation.Succeed(std::move(result));
    }
};

struct FakeModules final : Engine::ModuleRuntime {
    Engine::MetadataResult RegisterMetadata(std::string_view record, Engine::MetadataMode mode) override {
        EXPECT_EQ(mode, Engine::MetadataMode::Superset);
        records.emplace_back(record);
        return records.size() == 1 ? Engine::MetadataResult::BadRecord : Engine::MetadataResult::Ok;
    }
    std::shared_ptr<const Engine::CodeModule> LoadModule(std::string_view bytes) override {
        if (refuses)
            throw std::runtime_error("no module");
        loaded.emplace_back(bytes);
        return std::make_shared<Engine::CodeModule>();
    }
    Engine::Ref<Engine::Component> CreateComponent(std::string_view) const override { return nullptr; }

    Lines records, loaded;
    bool refuses = false;
};
