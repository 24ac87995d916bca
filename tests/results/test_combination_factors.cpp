// Load combinations turned into category and case factors.
#include <gtest/gtest.h>

#include <cstring>

#include "connections/seismic_factors.h"
#include "core/error_state.h"
#include "model/frame_load_state.h"
#include "model/frame_tables.h"
#include "results/combination_expansion.h"
#include "results/combination_factors.h"
#include "tests/support/program/fnd_state.h"

namespace {

class combination_factors : public fnd_state_test {
protected:
    void TearDown() override
    {
        seismic_vertical_factor = 0.0;
        moving_load_count = 0;
        for (int32_t k = 0; k < 4; ++k)
            blc_category[k] = -1, blc_gravity_y[k] = 0.0;
        fnd_state_test::TearDown();
    }
    // Combination row n (0-based) with the given entries.
    void frame_combination(int32_t n, std::initializer_list<std::pair<const char*, double>> entries)
    {
        init_load_combination(&LC_data[n]);
        int32_t i = 0;
        for (const auto& [text, factor] : entries) {
            std::memset(LC_data[n].entry_labels[i], ' ', label_size - 1);
            std::memcpy(LC_data[n].entry_labels[i], text, std::strlen(text));
            LC_data[n].entry_labels[i][label_size - 1] = '\0';
            LC_data[n].factors[i++] = factor;
        }
        LC_count = std::max(LC_count, n + 1);
    }
    combination_expansion out{};
};

TEST_F(combination_factors, foundation_pairs_add_by_category)
{
    fnd_LC_count = 1;
    init_fnd_load_combination(&fnd_LC_data[0]);
    const int32_t categories[8] = {0, 1, 0, -1, 3, -1, -1, -1};
    const double factors[8] = {1.2, 1.6, 0.3, 5.0, 0.0, 0, 0, 0};
    for (int32_t i = 0; i < 8; ++i) {
        fnd_LC_data[0].categories[i] = categories[i];
        fnd_LC_data[0].factors[i] = factors[i];
    }
    double v[fnd_load_category_count];
    fnd_combination_factors(0, v);
    EXPECT_DOUBLE_EQ(v[0], 1.2 + 0.3);
    EXPECT_DOUBLE_EQ(v[1], 1.6);
    for (int32_t c = 2; c < fnd_load_category_count; ++c)
        EXPECT_EQ(v[c], 0.0) << c;
}

TEST_F(combination_factors, frame_entries_expand_into_cases_gravity_and_moving_loads)
{
    // Case 1 is DL with gravity 1 along Y, case 2 LL.
    blc_category[0] = 1;
    blc_gravity_y[0] = -1.0;
    blc_category[1] = 2;
    frame_combination(1, {{"DL", 1.0}, {"LL", 1.0}});

    struct row {
        std::vector<std::pair<const char*, double>> entries;
        double dl, ll, gravity_y;
        int32_t error;
    };
    seismic_vertical_factor = 0.2;
    moving_load_count = 3;
    const row rows[] = {
        {{{"L2", 0.5}}, 0.5, 0.5, -0.5, 0},            // nested: each entry times 0.5
        {{{"dl", 1.0}}, 1.0, 0.0, -1.0, 0},            // category codes ignore case
        {{{"Sds*DL", 2.0}}, 2.0 * 0.2, 0.0, -2.0, 0},  // 2 x 0.2 on the case, 2 alone on gravity
        {{{"sds*DL", 2.0}}, 0.0, 0.0, 0.0, 0},         // prefixes are case-sensitive
        {{{"1", 3.0}, {"Y", 0.25}}, 3.0, 0.0, -3.0 + 0.25, 0},
        {{{"1001", 3.0}}, 0.0, 0.0, 0.0, 0},           // not a case number: text naming nothing
        {{{"L9999", 1.0}}, 0.0, 0.0, 0.0, 2060},
        {{{"M4", 1.0}, {"DL", 1.0}}, 0.0, 0.0, 0.0, 2074},  // stops before the DL entry
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.entries[0].first);
        error_id = 0;
        LC_data[0] = LC_data[1];
        frame_combination(0, {});
        int32_t i = 0;
        for (const auto& [text, factor] : r.entries) {
            std::strcpy(LC_data[0].entry_labels[i], text);
            LC_data[0].factors[i++] = factor;
        }
        out = combination_expansion{};
        expand_load_combination(0, &out);
        EXPECT_DOUBLE_EQ(out.case_factors[1], r.dl);
        EXPECT_DOUBLE_EQ(out.case_factors[2], r.ll);
        EXPECT_DOUBLE_EQ(out.gravity[1], r.gravity_y);
        EXPECT_EQ(error_id, r.error);
    }
    error_id = 0;
}

TEST_F(combination_factors, nesting_is_one_level_deep_and_moving_loads_are_listed)
{
    moving_load_count = 3;
    frame_combination(1, {{"L3", 1.0}, {"M3", 0.0}});
    frame_combination(0, {{"L2", 2.0}, {"M2", 1.5}});
    expand_load_combination(0, &out);
    EXPECT_EQ(error_id, 2058);
    EXPECT_STREQ(error_args.first, "2");
    // The nested zero-factor moving load still counts.
    ASSERT_EQ(moving_load_term_count, 2);
    EXPECT_EQ(moving_load_terms[0].number, 2);
    EXPECT_DOUBLE_EQ(moving_load_terms[0].factor, 1.5);
    EXPECT_EQ(moving_load_terms[1].number, 3);
    EXPECT_DOUBLE_EQ(moving_load_terms[1].factor, 0.0);
    EXPECT_EQ(out.has_moving_loads, 1);
    EXPECT_EQ(lc_has_moving_loads, 1);
    error_id = 0;
}

TEST_F(combination_factors, spectral_entries_take_their_slot_and_scale)
{
    frame_combination(0, {{"SX", 1.0}, {"SZ*SF", 2.0}, {"SX+Z*SF", 4.0}});
    expand_load_combination(0, &out);
    EXPECT_DOUBLE_EQ(out.spectral[spectral_sx], 1.0 + 4.0);  // outside floor-link mode SX+Z is SX
    EXPECT_DOUBLE_EQ(out.spectral[spectral_sz], 2.0);
    EXPECT_EQ(out.spectral[spectral_sx_pz], 0.0);
}

}  // namespace
