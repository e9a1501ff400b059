#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// The median wall time of REPETITIONS runs of RUN, in seconds.
template <typename F> double medianSeconds(F&& run, int repetitions)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        run();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
