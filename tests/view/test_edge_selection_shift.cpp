// Edge selection flags after points were inserted into a slab edge or an opening: the later
// flags move up by the count and the new edges start selected, in every view of that floor.
#include <gtest/gtest.h>

#include <vector>

#include "view/edge_selection_shift.h"

namespace {

TEST(EdgeSelectionShift, FlagsMoveUpAndNewEdgesAreSelected)
{
    struct row {
        std::vector<uint8_t> before;
        int32_t edges, position, count;
        std::vector<uint8_t> after;
    } rows[] = {
        // Two points inserted at 1 into a polygon that now has 6 edges.
        {{0, 2, 0, 2, 9, 9}, 6, 1, 2, {0, 1, 1, 2, 0, 2}},
        // Inserted at the end.
        {{0, 2, 0, 9, 9, 9}, 4, 3, 1, {0, 2, 0, 1, 9, 9}},
        // The block ends before the polygon does: nothing written beyond it.
        {{2, 0, 2, 0}, 9, 2, 3, {2, 0, 1, 1}},
        // Nothing inserted.
        {{2, 0, 2, 0}, 4, 1, 0, {2, 0, 2, 0}},
    };
    for (row& r : rows) {
        std::vector<uint8_t> block = r.before;
        shift_edge_flag_block(block.data(), static_cast<int32_t>(block.size()), r.edges, r.position, r.count);
        EXPECT_EQ(block, r.after) << r.position << " " << r.count;
    }
}

}  // namespace
