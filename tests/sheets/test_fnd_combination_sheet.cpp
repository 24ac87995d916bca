// The foundation load combination sheet: commits that raise factors below their minimum, category
// codes typed in any case or chosen from the list, and the default combinations file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/load_category_order.h"
#include "core/error_state.h"
#include "model/fnd_definitions.h"
#include "results/combination_expansion.h"
#include "settings/product_setup.h"
#include "sheets/grid_definitions.h"
#include "sheets/sheet_cells.h"
#include "sheets/sheet_columns.h"
#include "sheets/sheet_defaults.h"
#include "tests/sheets/grid_test_fixture.h"
#include "tests/support/program/fnd_state.h"

namespace {

constexpr int32_t combinations = 696;

int32_t category_of(const char* code)
{
    for (int32_t c = 0; c < load_category_count; ++c)
        if (std::strncmp(load_category_codes[c + 1], code, std::strlen(code)) == 0 &&
            (load_category_codes[c + 1][std::strlen(code)] == ' ' || !load_category_codes[c + 1][std::strlen(code)]))
            return c;
    return -1;
}

class combination_sheet : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].categories[0] = category_of("DL");
        fnd_LC_data[0].factors[0] = 1.2;
    }
    void commit(int32_t column, const char* typed)
    {
        int32_t repaint = 0;
        store_cell_value(grid_definition_of(combinations), 0, column, &repaint, typed);
    }
    static std::string cell(int32_t column) { return grid_test::input_cell(combinations, 0, column); }
};

TEST_F(combination_sheet, factors_below_their_minimum_are_raised_and_categories_match_any_case)
{
    ASSERT_GE(category_of("LL"), 0);
    struct case_ {
        int32_t column;
        const char* typed;
        const char* shown;
    } cases[] = {
        {3, "0.5", ""},      // ABIF below 1 is 1, shown empty
        {3, "1.33", "1.33"},
        {4, "-2", ""},       // SF of 0 or less is 1
        {4, "1.5", "1.5"},
        {7, "ll", "LL"},     // a code in lower case names its category
        {7, "nonsense", ""}, // no category, no message
        {0, "   Wind", "Wind"},
    };
    for (const case_& c : cases) {
        commit(c.column, c.typed);
        EXPECT_EQ(error_id, 0) << c.typed;
        EXPECT_EQ(cell(c.column), c.shown) << c.column << " " << c.typed;
    }
    EXPECT_EQ(fnd_LC_data[0].abif, 1.33);
    EXPECT_EQ(fnd_LC_data[0].categories[1], -1);
    // A factor of 0 shows empty but keeps its category.
    commit(6, "0");
    EXPECT_EQ(cell(6), "");
    EXPECT_EQ(cell(5), "DL");
    EXPECT_EQ(fnd_LC_data[0].categories[0], category_of("DL"));
}

TEST_F(combination_sheet, the_category_list_starts_blank_and_selects_the_entry)
{
    const sheet_definition* s = find_sheet_definition(combinations);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->column_count, 21);
    EXPECT_STREQ(s->title, "Load Combinations ");
    cell_choices choices;
    s->columns[5].choices(0, &choices);
    ASSERT_EQ(choices.items.size(), static_cast<size_t>(load_category_count + 1));
    EXPECT_EQ(choices.items[0], "  ");
    const int32_t dl = category_of("DL");
    EXPECT_EQ(choices.selected, category_list_position(dl) + 1);
    EXPECT_EQ(choices.items[static_cast<size_t>(choices.selected)].substr(0, 11), std::string("DL").append(9, ' '));
    // Choosing the blank item clears the entry.
    commit(5, choices.items[0].c_str());
    EXPECT_EQ(fnd_LC_data[0].categories[0], -1);
}

TEST_F(combination_sheet, the_default_file_holds_eight_entry_pairs_per_combination)
{
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("lc_defaults_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    char saved_folder[sizeof data_folder];
    std::memcpy(saved_folder, data_folder, sizeof data_folder);
    std::snprintf(data_folder, sizeof data_folder, "%s/", folder.string().c_str());
    fnd_LC_data[0].solve = 1;
    fnd_LC_data[0].service = 0;
    fnd_LC_data[0].sf = 1.5;
    commit(0, "Dead");  // stored blank-padded to 80
    EXPECT_EQ(save_grid_defaults(combinations), 1);
    std::ifstream in(folder / "_LC_fnd.def");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());  // written with CR LF
    std::memcpy(data_folder, saved_folder, sizeof data_folder);
    std::filesystem::remove_all(folder);
    ASSERT_NE(text.find("[LOAD_COMBINATIONS] <1>\n"), std::string::npos) << text;
    const size_t row = text.find("\n\"") + 1;
    const std::string line = text.substr(row, text.find(";\n", row) - row);
    EXPECT_EQ(std::count(line.begin(), line.end(), '|'), 8) << line;
    char expected[64];
    std::snprintf(expected, sizeof expected, " 1 %f 0 %f | %d %f | -1 %f", fnd_LC_data[0].abif, 1.5,
                  category_of("DL"), 1.2, 0.0);
    EXPECT_NE(line.find(expected), std::string::npos) << line;
    EXPECT_EQ(line.substr(0, 1 + fnd_combination_label_size), "\"" + std::string(fnd_LC_data[0].label, 80) + "\"");
    EXPECT_EQ(text.substr(text.size() - 23), "[END_LOAD_COMBINATIONS]");
}

}  // namespace
