#include "Engine/Async/Wait.h"

#include <map>

namespace Engine {
namespace {

std::chrono::nanoseconds now;
std::multimap<std::chrono::nanoseconds, Coroutine> waiting;

}  // namespace

void Wait::Begin(Coroutine waiter) const {
    waiting.emplace(now + length, waiter);
}

std::vector<Coroutine> Wait::AdvanceClock(std::chrono::nanoseconds gameTime) {
    now += gameTime;
    std::vector<Coroutine> due;
    while (!waiting.empty() && waiting.begin()->first <= now)
        due.push_back(waiting.extract(waiting.begin()).mapped());
    return due;
}

}  // namespace Engine
