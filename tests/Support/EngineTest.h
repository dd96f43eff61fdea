#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Engine/FrameLoop.h"
#include "Engine/Log.h"
#include "Engine/Text.h"

using namespace std::chrono_literals;
using Engine::Text;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using Lines = std::vector<std::string>;

/// How tests spell a text: in quotes, or the word null.
inline std::string Show(const Text& text) {
    return text.IsNull() ? "null" : '\'' + text.Str() + '\'';
}

/// Stepped time and a recorded log.
class EngineTest : public testing::Test {
protected:
    static constexpr auto kFrame = 10ms;

    EngineTest() {
        Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
            constexpr const char* prefixes[] = {"I ", "W ", "E "};
            log.push_back(prefixes[static_cast<int>(level)] + std::string(line));
        });
    }
    ~EngineTest() override { Engine::Log::SetSink(nullptr); }

    // Here and not in the destructor, which runs after a derived fixture's services have gone.
    void TearDown() override { Engine::FrameLoop::Shutdown(); }

    static void RunFrame() { Engine::FrameLoop::Step(kFrame); }
    static void RunFor(std::chrono::milliseconds time) {
        for (; time > 0ms; time -= kFrame)
            RunFrame();
    }

    /// The lines written since the last call, each behind the initial of its level.
    Lines TakeLog() { return std::exchange(log, {}); }

private:
    Lines log;
};
