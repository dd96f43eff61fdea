// A one-float broadcast by text id among 100 ids, beside the least that any string-keyed bus must do.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <thread>
#include <unordered_map>

#include "Boot/Tools/EventCenter.h"

namespace {

std::size_t allocations = 0;
float total = 0;

void Add(float value) {
    total += value;
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids(100);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = "INIT_LOADPRO_" + std::to_string(i);
    return ids;
}

template <class Send>
void Measure(benchmark::State& state, const Send& send) {
    const auto ids = Ids();
    const std::size_t before = allocations;
    while (state.KeepRunningBatch(std::ssize(ids))) {
        for (const auto& id : ids)
            send(id);
    }
    const auto made = static_cast<double>(allocations - before);
    state.counters["allocations"] = made;
    benchmark::DoNotOptimize(total);
}

void BareMap(benchmark::State& state) {
    std::unordered_map<std::string, std::function<void(float)>> map;
    for (const auto& id : Ids())
        map[id] = Add;
    Measure(state, [&](const std::string& id) { map.find(id)->second(0.5f); });
}
BENCHMARK(BareMap);

void Broadcast(benchmark::State& state) {
    EventCenter::Clear();
    for (const auto& id : Ids())
        EventCenter::RegistEvent(id, Add);
    Measure(state, [](const std::string& id) { EventCenter::Boardcast(id, 0.5f); });
}
BENCHMARK(Broadcast);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    // The app has threads, and the standard library takes short cuts in a process that never had one.
    std::thread([] {}).join();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
