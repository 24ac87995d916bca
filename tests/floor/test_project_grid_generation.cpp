#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "floor/project_grid_generation.h"
#include "floor/project_grid_settings.h"
#include "model/drawing_grids.h"

namespace {

class project_grid_generation : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        pg_h_count = pg_v_count = 0;
        reset_project_grid_settings();
        error_id = 0;
    }
    static void add_vertical(const char* label, double location)
    {
        std::snprintf(pg_v_label[pg_v_count], label_size, "%s", label);
        pad_text(pg_v_label[pg_v_count], label_size - 1);
        pg_v_location[pg_v_count++] = location;
    }
    static std::vector<std::string> labels(int32_t count, char (*list)[label_size])
    {
        std::vector<std::string> out;
        for (int32_t k = 0; k < count; ++k)
            out.emplace_back(trim_copy(list[k], 2));
        return out;
    }
};

struct label_case {
    const char* from;
    int32_t order;
    const char* to;
    int32_t status;
};

} // namespace

TEST_F(project_grid_generation, labels_step_by_their_digits_or_letters_and_skip_used_ones)
{
    add_vertical("B", 0.0);
    const label_case cases[] = {
        {"C9", 1, "C10", -1},
        {"A-3", 1, "A4", -1},   // the minus sign does not lead: it goes
        {"-3", 1, "-2", -1},
        {"az", 1, "BA", -1},
        {"ZZ", 1, "AAA", -1},
        {"Z", 1, "AA", -1},
        {"ZAZ", 1, "ZAZ", 0},   // no counter after it: the label is kept
        {"A", 1, "C", -1},      // B is taken in sheet 812
        {"A", -1, "ZZ", -1},
        {"BA", -1, "AZ", -1},
        {"AA", -1, "ZZZ", -1},
        {"BBA", -1, "BAZ", -1},
        {"ABA", -1, "ABA", 0},
        {"2147483642", 1, "2147483642", 0},
        {"", 1, "", -1},
    };
    for (const label_case& c : cases) {
        grid_label_order = c.order;
        char label[label_size + 8];
        std::snprintf(label, label_size, "%s", c.from);
        int32_t status = 7;
        next_grid_label(812, label, &status);
        EXPECT_EQ(trim_copy(label, 2), std::string(c.to)) << c.from;
        EXPECT_EQ(status, c.status) << c.from;
    }
}

TEST_F(project_grid_generation, a_run_continues_where_the_last_one_ended)
{
    // Start label 1 (a blank one starts there), "10@10" from 0 on an empty list: 1 to 11 at 0,
    // 10, ... 100.
    ASSERT_EQ(pg_generate(811), 1);
    ASSERT_EQ(pg_h_count, 11);
    EXPECT_EQ(trim_copy(pg_h_label[0], 2), std::string("1"));
    EXPECT_EQ(trim_copy(pg_h_label[10], 2), std::string("11"));
    EXPECT_EQ(pg_h_location[10], 100.0);
    EXPECT_EQ(pg_h_increment[0], 0.0);
    EXPECT_EQ(pg_h_increment[5], 10.0);
    EXPECT_EQ(trim_copy(grid_start_labels[0], 2), std::string("12"));
    EXPECT_EQ(grid_start_locations[0], 110.0);

    // A start label that is taken adds nothing and leaves error 1008 for the dialog.
    std::snprintf(grid_start_labels[0], label_size, "5");
    EXPECT_EQ(pg_generate(811), 0);
    EXPECT_EQ(error_id, 1008);
    EXPECT_EQ(pg_h_count, 11);
    EXPECT_EQ(pg_generate(811), 0);  // still pending
    error_id = 0;
}

TEST_F(project_grid_generation, a_line_already_at_a_location_takes_a_label_but_no_place)
{
    // Down from A with B taken: A at 0, then ZZ at 5 is skipped (a line lies there), ZY at 10.
    add_vertical("B", 5.0);
    grid_label_order = -1;
    std::snprintf(grid_start_labels[1], label_size, "A");
    std::snprintf(grid_generation_increments[1], grid_increment_text_size, "2@5");
    ASSERT_EQ(pg_generate(812), 1);
    EXPECT_EQ(labels(pg_v_count, pg_v_label), (std::vector<std::string>{"A", "B", "ZY"}));
    EXPECT_EQ(pg_v_increment[1], 5.0);
    EXPECT_EQ(pg_v_increment[2], 5.0);
    EXPECT_EQ(trim_copy(grid_start_labels[1], 2), std::string("ZX"));
    EXPECT_EQ(grid_start_locations[1], 15.0);
    // Any other sheet only sorts.
    EXPECT_EQ(pg_generate(30000), 1);
}
