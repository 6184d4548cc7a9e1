#pragma once
// A road of a city's neighbour list: the neighbour's city id and the road's cost.

#include <vector>

namespace fh {

struct 路 {
    int id = 0;
    float d = 0;

    路() = default;
    路(int num, float dis) : id(num), d(dis) {}

    // Cost of the first road to `num`, -1 when none.
    static float C(const std::vector<路>& l, int num) {
        for (const auto& r : l)
            if (r.id == num) return r.d;
        return -1;
    }
    // Rebuilds every city's list (defined with the roads, roads.cpp).
    static void 初始化();
};

}  // namespace fh
