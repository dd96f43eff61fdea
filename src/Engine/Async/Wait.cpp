#include "Engine/Async/Wait.h"

#include <cmath>
#include <map>

namespace Engine {
namespace {

std::chrono::nanoseconds now;
std::multimap<std::chrono::nanoseconds, Coroutine> waiting;

}  // namespace

Wait::Wait(std::chrono::duration<double> gameTime) {
    // A century is as good as for ever, and still fits the clock.
    constexpr double century = 100 * 365.25 * 24 * 60 * 60;
    const std::chrono::duration<double> bounded(std::fmin(std::fmax(gameTime.count(), 0), century));
    // Rounded, so that 0.1f is a tenth of a second and not a hair more.
    length = std::chrono::round<std::chrono::microseconds>(bounded);
}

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
