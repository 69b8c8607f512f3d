/*
 * Orders line strips by sorting indices, which leaves the frame's own list as it was filled.
 */
#include "engine/render/RenderFrame.h"

#include <algorithm>
#include <numeric>

namespace engine {

std::vector<uint32_t> LineDrawOrder(const std::vector<LineStrip>& lines) {
    std::vector<uint32_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0u);
    // Stability keeps list order between equal keys: (0,1), (0,0), (1,-5), (0,0) gives 1, 3, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&lines](uint32_t a, uint32_t b) {
        const LineStrip& x = lines[a];
        const LineStrip& y = lines[b];
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        return x.sortingOrder < y.sortingOrder;
    });
    return order;
}

}  // namespace engine
