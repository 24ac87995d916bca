// A fresh footing record holds its starting values whatever the memory held before.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "design/footing_solution.h"
#include "model/result_records.h"

namespace {

static_assert(std::is_trivially_copyable_v<footing_solution>, "records copy byte for byte");

TEST(footing_record, init_writes_starting_values_over_any_memory)
{
    auto* record = static_cast<footing_solution*>(std::malloc(sizeof(footing_solution)));
    ASSERT_NE(nullptr, record);
    std::memset(record, 0xA5, sizeof(footing_solution));
    init_footing_result(record);

    EXPECT_EQ('\0', record->label[0]);
    EXPECT_EQ(-1, record->support_index);
    EXPECT_EQ(-1, record->footing_number);
    EXPECT_EQ(0, record->designed);
    EXPECT_EQ(0.0, record->status);
    EXPECT_EQ(0.0, record->length);
    EXPECT_EQ(-1, record->punching_comb);
    EXPECT_EQ(-1, record->pedestal_governing_comb);
    EXPECT_EQ(-1, record->pedestal_shear_comb);
    // Every per-combination entry up to the last one of the list.
    for (int32_t k : {0, footing_combination_capacity - 1}) {
        EXPECT_EQ(1, record->max_bearing_corner[k]);
        EXPECT_EQ(999.0, record->osf_xx[k]);
        EXPECT_EQ(999.0, record->osf_zz[k]);
        EXPECT_EQ(0.0, record->max_bearing[k]);
        EXPECT_EQ(0.0, record->vr_zz[k]);
        EXPECT_EQ(0.0, record->combination_loads[k].p);
    }
    for (const category_load& load : record->category_loads) {
        EXPECT_EQ(-1, load.category);
        EXPECT_EQ(0.0, load.m2);
    }
    EXPECT_EQ(0.0, record->phi_mn_x);
    std::free(record);

    init_footing_result(nullptr);  // ignored
}

}  // namespace
