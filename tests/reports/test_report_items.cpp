#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "analysis/frame_solution_state.h"
#include "core/product_variant.h"
#include "reports/report_items.h"
#include "settings/global_params.h"
#include "sheets/result_tables.h"

namespace {

bool holds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

TEST(report_items, each_program_has_its_item_list_with_unique_ids)
{
    struct case_ { int32_t variant; int32_t count; int32_t inputs; };
    for (const case_ c : {case_{3, 75, 36}, case_{0, 102, 52}, case_{1, 116, 65}, case_{2, 116, 65}}) {
        EXPECT_EQ(report_item_count(c.variant), c.count) << c.variant;
        std::set<int32_t> ids;
        int32_t inputs = 0;
        for (const report_item* item = report_item_table(c.variant); item->id != -1; ++item) {
            ids.insert(item->id);
            inputs += item->kind;
            EXPECT_GE(item->width, static_cast<int32_t>(std::strlen(item->name))) << item->id;
        }
        EXPECT_EQ(static_cast<int32_t>(ids.size()), c.count) << c.variant;
        EXPECT_EQ(inputs, c.inputs) << c.variant;
    }
}

TEST(report_items, the_foundation_items_print_their_tables)
{
    product_variant_guard variant{3};
    struct case_ { int32_t item; int32_t table; };
    for (const case_ c : {case_{10000, 160}, case_{10024, 30124}, case_{10100, 30110}, case_{10111, 900},
                          case_{10132, 30147}, case_{10128, 30142}, case_{10139, 0}, case_{7604, 0}})
        EXPECT_EQ(report_item_sheet(c.item), c.table) << c.item;
    // Every output item names a result table that has a definition.
    for (const report_item* item = report_item_table(3); item->id != -1; ++item)
        if (item->kind == 0)
            EXPECT_NE(browser_table_for_id(report_item_sheet(item->id)), nullptr) << item->id;
    clear_result_tables();
}

TEST(report_items, frame_items_follow_envelope_results_and_the_steel_code)
{
    product_variant_guard variant{2};
    const int32_t saved_code = global_params.steel_code;
    struct case_ { int32_t envelope; int32_t steel; int32_t item; int32_t table; };
    const case_ cases[] = {
        {0, 9, 7604, 720},  {1, 9, 7604, 881},  {0, 9, 7617, 808},   {1, 9, 7617, 0},  {1, 9, 7618, 0},
        {0, 9, 7601, -1},   {0, 9, 7656, -1},   {0, 404, 7612, 802}, {1, 404, 7612, 888},
        {0, 5, 7612, 712},  {1, 302, 7612, 899}, {0, 12345, 7612, 801}, {1, 12345, 7612, 887},
        {0, 9, 10000, 0},
    };
    for (const case_& c : cases) {
        envelope_solution_done = c.envelope;
        global_params.steel_code = c.steel;
        EXPECT_EQ(report_item_sheet(c.item), c.table) << c.item << " envelope " << c.envelope;
    }
    envelope_solution_done = 0;
    global_params.steel_code = saved_code;

    product_variant_guard floor{0};
    EXPECT_EQ(report_item_sheet(9922), 12061);
    EXPECT_EQ(report_item_sheet(7661), 534);
    EXPECT_EQ(report_item_sheet(7652), 902);
    EXPECT_EQ(report_item_sheet(7604), 0);
}

TEST(report_items, each_program_has_four_built_in_named_reports)
{
    const std::vector<named_report> fnd = builtin_named_reports(3);
    ASSERT_EQ(fnd.size(), 4u);
    EXPECT_EQ(fnd[0].name, "All Input");
    EXPECT_EQ(fnd[0].items.size(), 35u);
    EXPECT_FALSE(holds(fnd[0].items, 10010));  // "Point Coordinates" is added by hand
    EXPECT_EQ(fnd[1].name, "All Output");
    EXPECT_EQ(fnd[1].items.size(), 34u);
    for (int32_t left_out : {10100, 10101, 10102, 10109, 10110, 10139})
        EXPECT_FALSE(holds(fnd[1].items, left_out)) << left_out;
    EXPECT_EQ(fnd[2].name, "All Input and Output");
    EXPECT_EQ(fnd[2].items.size(), 69u);
    EXPECT_EQ(fnd[3].name, "None");
    EXPECT_TRUE(fnd[3].items.empty());

    // The 2D program's fixed lists skip the ids its item table does not hold.
    const std::vector<named_report> two_d = builtin_named_reports(1);
    EXPECT_EQ(two_d[0].items.size(), 52u);
    EXPECT_FALSE(holds(two_d[0].items, 7594));
    EXPECT_EQ(two_d[1].items.size(), 37u);
    EXPECT_EQ(two_d[2].items.size(), 89u);

    const std::vector<named_report> floor = builtin_named_reports(0);
    EXPECT_EQ(floor[0].items.size(), 52u);
    EXPECT_EQ(floor[1].items.size(), 50u);
    EXPECT_EQ(floor[2].items.size(), 102u);
    EXPECT_EQ(floor[2].items.front(), 9800);
}
