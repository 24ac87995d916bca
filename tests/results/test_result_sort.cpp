#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "results/result_sort.h"
#include "tests/results/browser_results_fixture.h"

namespace {

std::vector<result_cell> row_texts(int32_t table_id, int32_t row)
{
    std::vector<result_cell> cells(result_row_cells);
    clear_result_row(cells.data(), result_row_cells);
    results_cell_dispatch(table_id, row, 0, cells.data());
    return cells;
}

struct index_sort_case {
    const char* name;
    std::vector<double> keys;
    int32_t kind;
    int32_t direction;
    std::vector<int32_t> order;  // the carried row numbers afterwards
};

TEST(index_sort, sorts_stably_in_either_direction_and_ignores_bad_arguments)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const index_sort_case cases[] = {
        // Absolute values of 3, -5, 3, 1 largest first: 5, then the two 3s in their order, then 1.
        {"abs keys largest first", {3, 5, 3, 1}, 1, 1, {2, 1, 3, 4}},
        {"smallest first keeps equal keys in order", {2, 1, 2, 1}, 1, 2, {2, 4, 1, 3}},
        {"integer keys", {30, 10, 20, 10}, 2, 2, {2, 4, 3, 1}},
        {"a value that is not a number goes last", {1, nan, 3}, 1, 1, {3, 1, 2}},
        {"unknown kind", {1, 2, 3}, 3, 1, {1, 2, 3}},
        {"unknown direction", {1, 2, 3}, 1, 0, {1, 2, 3}},
    };
    for (const index_sort_case& c : cases) {
        std::vector<double> keys = c.keys;
        std::vector<int32_t> ints(keys.begin(), keys.end());
        std::vector<int32_t> rows(keys.size());
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<int32_t>(i) + 1;
        index_sort(static_cast<int32_t>(keys.size()), keys.data(), ints.data(), rows.data(), c.kind, c.direction);
        EXPECT_EQ(rows, c.order) << c.name;
        if (c.kind == 2)
            EXPECT_TRUE(std::is_sorted(ints.begin(), ints.end())) << c.name;
    }
}

} // namespace

class result_sort_test : public browser_results_test {
protected:
    void SetUp() override
    {
        browser_results_test::SetUp();
        forget_result_orders();
        result_sort_mode = 1;
    }
    void TearDown() override
    {
        forget_result_orders();
        result_sort_mode = 1;
        browser_results_test::TearDown();
    }
    static void sort(int32_t table_id, int32_t column, int32_t mode)
    {
        result_sort_mode = mode;
        res_sort(table_id, column);
    }
    // Plates "Q1" .. in every combination, with their plate forces Mx (value 2) and the MZ of
    // their four corners (value 6 c + 5).
    static void add_plates(const std::vector<std::vector<double>>& mx)
    {
        for (size_t p = 0; p < mx[0].size(); ++p) {
            plate_record& plate = fnd_plate_data[fnd_plate_count++];
            std::snprintf(plate.label, sizeof plate.label, "Q%zu", p + 1);
            pad_text(plate.label, 32);
        }
        for (size_t k = 0; k < mx.size(); ++k) {
            fnd_combination_results& lc = fnd_results.combinations[k];
            lc.elements.assign(mx[k].size(), plate_element_result{});
            lc.corner_forces.assign(mx[k].size(), corner_forces_result{});
            for (size_t p = 0; p < mx[k].size(); ++p) {
                lc.elements[p].header = {static_cast<int32_t>(p), 1, -1};
                lc.elements[p].values[2] = mx[k][p];
                lc.corner_forces[p].header = {static_cast<int32_t>(p), 1, -1};
            }
        }
    }
    static void corner_mz(int32_t k, int32_t plate, std::vector<double> mz)
    {
        for (int32_t c = 0; c < 4; ++c)
            fnd_results.combinations[static_cast<size_t>(k)].corner_forces[static_cast<size_t>(plate)].values[6 * c + 5] =
                mz[static_cast<size_t>(c)];
    }
};

TEST_F(result_sort_test, plate_forces_sort_within_each_combination_and_input_order_restores_them)
{
    add_points(1);
    add_combination(false, true);
    add_combination(false, true);
    add_plates({{2, -5, 5}, {1, 1, -1}});
    fnd_results_available = 1;

    // |Mx| largest first: -5 and 5 tie and keep their order; the second combination's equal
    // magnitudes do not move.
    sort(30114, 4, 3);
    EXPECT_EQ(rows_of(30114).row_key2, (std::vector<int32_t>{1, 2, 0, 0, 1, 2}));
    EXPECT_EQ(trim_copy(row_texts(30114, 0)[1].text, 2), std::string("Q2"));
    EXPECT_EQ(trim_copy(row_texts(30114, 2)[1].text, 2), std::string("Q1"));

    sort(30114, 4, 2);  // smallest first
    EXPECT_EQ(rows_of(30114).row_key2, (std::vector<int32_t>{1, 0, 2, 2, 0, 1}));
    sort(30114, 4, 4);
    EXPECT_EQ(rows_of(30114).row_key2, (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));

    // A column without a key leaves the order; the records themselves never move.
    sort(30114, 1, 1);
    EXPECT_EQ(rows_of(30114).row_key2, (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(fnd_results.combinations[0].elements[1].values[2], -5.0);
    // Tables without a sort change nothing.
    sort(30105, 1, 1);
    EXPECT_EQ(display_order(30105, 0, 3), nullptr);
}

TEST_F(result_sort_test, corner_forces_key_each_plate_by_its_corners_folded_in_the_mode)
{
    add_points(1);
    add_combination(false, true);
    add_plates({{0, 0}});
    corner_mz(0, 0, {3, 1, 4, 6});
    corner_mz(0, 1, {5, 0.5, 2, 2});
    fnd_results_available = 1;

    sort(30115, 5, 2);  // smallest corner MZ first: 0.5 before 1
    const result_grid_def& def = rows_of(30115);
    EXPECT_EQ(def.row_key2, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(def.row_key3, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3}));
    sort(30115, 5, 1);  // largest corner MZ first: 6 before 5
    EXPECT_EQ(rows_of(30115).row_key2, (std::vector<int32_t>{0, 0, 0, 0, 1, 1, 1, 1}));
}

TEST_F(result_sort_test, soil_pressures_and_reactions_share_one_order_and_the_totals_stay_last)
{
    add_points(3);
    add_combination(true, true);
    fnd_results_available = 1;

    // FY 10, 11, 12 largest first; the totals row stays at the end.
    sort(30110, 3, 1);
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{2, 1, 0, 3}));
    sort(30110, 3, 2);
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{0, 1, 2, 3}));

    // UC = p / allowable = (1 + point / 10) / 4, largest first: the reactions follow.
    sort(30103, 2, 1);
    EXPECT_EQ(rows_of(30103).row_key2, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{2, 1, 0, 3}));
}

TEST_F(result_sort_test, by_item_a_sort_only_ranks_the_combinations_of_each_item)
{
    add_points(2);
    for (int32_t k = 0; k < 3; ++k)
        add_combination(true, true);
    fnd_results_available = 1;
    results_listed_by_item = 1;

    // FY = 10 (k + 1) + point: the last combination first for every point; the totals group,
    // which is no item, last in combination order.
    sort(30110, 3, 1);
    const result_grid_def& def = rows_of(30110);
    EXPECT_EQ(def.row_key1, (std::vector<int32_t>{2, 1, 0, 2, 1, 0, 0, 1, 2}));
    EXPECT_EQ(def.row_key2, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(def.row_group_start[0], 1);
    EXPECT_EQ(fnd_results.combinations[2].reactions[0].rank, 0);
    // Listed by combination nothing moved.
    results_listed_by_item = 0;
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0, 1, 2}));

    // Input order gives every item its combinations back in order.
    results_listed_by_item = 1;
    sort(30110, 3, 4);
    EXPECT_EQ(rows_of(30110).row_key1, (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0, 1, 2}));

    // The soil pressures keep their own ranks: the reactions' stay as they were.
    sort(30103, 3, 2);
    EXPECT_EQ(rows_of(30103).row_key1, (std::vector<int32_t>{0, 1, 2, 0, 1, 2}));
    sort(30103, 3, 1);
    EXPECT_EQ(rows_of(30103).row_key1, (std::vector<int32_t>{2, 1, 0, 2, 1, 0}));
    EXPECT_EQ(rows_of(30110).row_key1, (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0, 1, 2}));
}

TEST_F(result_sort_test, a_single_combination_by_item_ranks_everything_zero)
{
    add_points(3);
    add_combination(true, true);
    fnd_results_available = 1;
    results_listed_by_item = 1;
    sort(30109, 2, 1);
    for (const force_result& d : fnd_results.combinations[0].deflections)
        EXPECT_EQ(d.header.rank, 0);
    EXPECT_EQ(rows_of(30109).row_key2, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(result_sort_test, beam_sections_sort_by_the_merged_displayed_sections_and_move_as_a_block)
{
    fnd_beam_count = 2;
    for (int32_t b = 0; b < 2; ++b)
        fnd_beams[b].member_flags = 0x12;
    fnd_results.num_sections = 5;
    fnd_results.num_sections_display = 3;
    fnd_results.num_sections_between = 1;
    add_combination(false, true);
    auto& forces = fnd_results.combinations[0].beam_forces;
    forces.assign(10, force_result{});
    for (int32_t b = 0; b < 2; ++b)
        forces[static_cast<size_t>(5 * b)].header = {b, 1, -1};
    // z-z moment (value 5) at the displayed sections 0, 2, 4: beam 0 -50, 0, 30 (section 1,
    // not displayed, holds 99); beam 1 40, 10, 20.
    const double mz[2][5] = {{-50, 99, 0, 0, 30}, {40, 0, 10, 0, 20}};
    for (int32_t b = 0; b < 2; ++b)
        for (int32_t s = 0; s < 5; ++s)
            forces[static_cast<size_t>(5 * b + s)].values[5] = mz[b][s];
    fnd_results_available = 1;

    sort(30104, 5, 3);  // |M| largest: beam 0 (50) first
    EXPECT_EQ(rows_of(30104).row_key2, (std::vector<int32_t>{0, 0, 0, 1, 1, 1}));
    sort(30104, 5, 1);  // largest: beam 1 (40) before beam 0 (30); section 1's 99 is not shown
    const result_grid_def& def = rows_of(30104);
    EXPECT_EQ(def.row_key2, (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(def.row_key3, (std::vector<int32_t>{0, 2, 4, 0, 2, 4}));
}

TEST_F(result_sort_test, new_results_show_in_input_order_and_exclude_after_follows_the_shown_order)
{
    add_points(3);
    add_combination(true, true);
    add_combination(true, true);
    fnd_results_available = 1;
    sort(30109, 2, 1);  // Y is 0 everywhere: nothing moves
    EXPECT_EQ(display_order(30109, 0, 3), nullptr);

    sort(30110, 3, 1);
    ASSERT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{2, 1, 0, 3, 2, 1, 0, 3}));
    // Exclude after row 1 (point 2 of the first combination): point 1 and the totals go from it,
    // and the whole second combination.
    exclude_rows_after(30110, 1);
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{2, 1}));
    unexclude_table_results(30110);

    // A new solution rewrites the values: the old order no longer holds.
    fnd_results.combinations[0].reactions[0].values[1] = 100.0;
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{0, 1, 2, 3, 2, 1, 0, 3}));

    // Putting every sheet back into input order lists the excluded rows again.
    exclude_rows_after(30110, 0);
    sort_results_menu();
    EXPECT_EQ(rows_of(30110).row_key2, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(result_sort_mode, 1);
}
