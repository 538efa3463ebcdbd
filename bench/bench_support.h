#pragma once
// What the benchmarks share: the times of repeated rounds, and their best and median.
#include <algorithm>
#include <vector>

namespace bench {

struct Mesure {
    const char* nom;
    std::vector<double> ms;

    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

} // namespace bench
