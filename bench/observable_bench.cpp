// Cost of publishing a view state to the screens that render it.
#include "platform/observable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Only the step is published, and the equality operator compares it alone.
struct ViewState {
    int step = 0;
    bool operator==(const ViewState&) const = default;
};

// state.range(0) is the number of listeners, one and ten from the Arg calls.
void publishToListeners(benchmark::State& state)
{
    tavrinex::Observable<ViewState> observable;
    std::vector<tavrinex::Subscription> subscriptions;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i)
        subscriptions.push_back(observable.subscribe([&sum](const ViewState& value) { sum += value.step; }));
    int step = 0;
    for (auto _ : state)
        observable.set(ViewState{++step});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(publishToListeners)->Arg(1)->Arg(10);

}  // namespace
