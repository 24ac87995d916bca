// The control strip above a sheet: the load case, load category and floor selectors with their
// buttons, as the user works them in an open sheet, and the lists they hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_fields.h"
#include "core/number_format.h"
#include "floor/floor_plans.h"
#include "floor/project_grid_settings.h"
#include "model/drawing_grids.h"
#include "model/frame_tables.h"
#include "model/program_links.h"
#include "platform/testing_answers.h"
#include "model/load_lists.h"
#include "platform/controls.h"
#include "platform/edit_controls.h"
#include "sheets/control_strip.h"
#include "tests/sheets/grid_test_fixture.h"

namespace {

std::vector<std::string> items(HWND combo)
{
    std::vector<std::string> out;
    const auto n = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char text[128] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

void click(HWND window, int32_t id)
{
    SendMessage(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void choose(HWND window, int32_t id, int32_t position)
{
    HWND combo = GetDlgItem(window, id);
    SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendMessage(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

void add_floor(const char* label, int32_t level)
{
    floor_plan* plan = create_floor_plan(nullptr);
    set_padded_text(plan->label, label, label_size - 1);
    plan->level = level;
    floor_plan_table[floor_count++] = plan;
}

} // namespace

class control_strip_test : public grid_window_test {
protected:
    void TearDown() override
    {
        clear_floor_plans();
        grid_window_test::TearDown();
    }
    // A bare child of the frame to carry a strip without a sheet's own behaviour.
    HWND plain_window()
    {
        WNDCLASS c{};
        c.lpfnWndProc = DefWindowProc;
        c.lpszClassName = "Strip Test Window";
        RegisterClass(&c);
        return CreateWindowEx(0, "Strip Test Window", "", WS_CHILD | WS_VISIBLE, 0, 0, 600, 300, main_window,
                              nullptr, nullptr, nullptr);
    }
};

// The buttons step one case and stop at 1 and 1000; a new case writes the working list back into
// its own case first, so that a load typed in case 2 is there again when case 2 comes back.
TEST_F(control_strip_test, load_case_buttons_and_list_keep_each_cases_loads)
{
    product_variant_guard frame{2};
    joint_count = 5;
    init_node_load(&all_node_loads[0]);
    all_node_loads[0].joint = 1;
    blc_load_counts[blc_joint_loads][1] = 1;
    cur_node_load_case = 1;
    load_current_blc_loads(0);
    HWND sheet = open(610);
    ASSERT_NE(sheet, nullptr);
    HWND list = GetDlgItem(sheet, strip_load_selector_id);
    ASSERT_NE(list, nullptr);
    const std::vector<std::string> cases = items(list);
    // Case 1 is in use: the list runs 10 cases past it, and one more.
    ASSERT_EQ(cases.size(), 12u);
    EXPECT_EQ(cases[0].rfind("BLC 1:", 0), 0u);
    EXPECT_EQ(cases[11].rfind("BLC 12:", 0), 0u);
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0);

    click(sheet, strip_previous_id);  // already at 1
    EXPECT_EQ(cur_node_load_case, 1);
    EXPECT_EQ(cur_node_load_count, 1);

    click(sheet, strip_next_id);
    EXPECT_EQ(cur_node_load_case, 2);
    EXPECT_EQ(cur_node_load_count, 0);
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 1);
    init_node_load(&cur_node_loads[0]);
    cur_node_loads[cur_node_load_count++].joint = 5;

    choose(sheet, strip_load_selector_id, 0);
    EXPECT_EQ(cur_node_load_case, 1);
    ASSERT_EQ(cur_node_load_count, 1);
    EXPECT_EQ(cur_node_loads[0].joint, 1);
    click(sheet, strip_next_id);
    ASSERT_EQ(cur_node_load_count, 1);
    EXPECT_EQ(cur_node_loads[0].joint, 5);

    cur_node_load_case = 1000;
    EXPECT_EQ(grid_selector_changed(sheet, def(610), strip_next_id), 0);
    EXPECT_EQ(cur_node_load_case, 1000);
    EXPECT_EQ(grid_selector_changed(sheet, def(610), 320), 0);  // not a strip command
}

// The foundation category buttons wrap round at both ends and refill the working list.
TEST_F(control_strip_test, load_category_buttons_wrap_round)
{
    product_variant_guard foundation{3};
    grid_test::add_points(1);
    add_fnd_point_load(load_category_count - 1, 1, 'Y', 4.0);
    cur_point_load_category = 0;
    load_current_blc_loads(0);
    HWND sheet = open(30004);
    ASSERT_NE(sheet, nullptr);
    HWND list = GetDlgItem(sheet, strip_load_selector_id);
    const std::vector<std::string> categories = items(list);
    ASSERT_EQ(static_cast<int32_t>(categories.size()), load_category_count);
    EXPECT_EQ(categories[0].rfind("DL (", 0), 0u);
    EXPECT_EQ(cur_FNDpoint_load_count, 0);

    click(sheet, strip_previous_id);
    EXPECT_EQ(cur_point_load_category, load_category_count - 1);
    EXPECT_EQ(cur_FNDpoint_load_count, 1);
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), load_category_count - 1);
    click(sheet, strip_next_id);
    EXPECT_EQ(cur_point_load_category, 0);
    EXPECT_EQ(cur_FNDpoint_load_count, 0);
    choose(sheet, strip_load_selector_id, 0);  // the same category changes nothing
    EXPECT_EQ(cur_point_load_category, 0);
}

// A floor chosen in one sheet of a group becomes the floor of the whole group and of no other.
TEST_F(control_strip_test, a_floor_chosen_in_one_sheet_is_the_floor_of_its_group)
{
    product_variant_guard floor{0};
    HWND window = plain_window();
    grid_toolbar_strip(window, -1, 642, 50);
    EXPECT_EQ(GetDlgItem(window, strip_floor_selector_id), nullptr);  // no floors, no selector

    add_floor("A", -1);
    add_floor("B", -1);
    grid_toolbar_strip(window, -1, 642, 50);
    HWND list = GetDlgItem(window, strip_floor_selector_id);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(items(list), (std::vector<std::string>{"1: A" + std::string(31, ' '), "2: B" + std::string(31, ' ')}));
    SendMessage(list, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(grid_selector_changed(window, def(642), strip_floor_selector_id), 1);
    for (int32_t id : {642, 669, 670, 671, 672, 673, 679})
        EXPECT_EQ(def(id).floor_index, 1) << id;
    EXPECT_EQ(def(661).floor_index, 0);
    EXPECT_EQ(def(698).floor_index, 0);
    EXPECT_EQ(grid_selector_changed(window, def(642), strip_floor_selector_id), 0);  // unchanged
}

// The result browsers list the floors of the lateral model in floor order, each with its level
// as item data; the force tables list their seven components.
TEST_F(control_strip_test, result_selectors_list_leveled_floors_and_force_components)
{
    product_variant_guard floor{0};
    add_floor("Roof", 1);
    add_floor("Mezzanine", -1);  // not part of the lateral model
    add_floor("Second", 0);
    HWND window = plain_window();
    HWND list = CreateWindowEx(0, "ComboBox", "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 200, 200, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(strip_floor_selector_id)), nullptr, nullptr);
    fill_force_selector(window, 12121, 2);
    const std::vector<std::string> floors = items(list);
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0].rfind("1: Roof", 0), 0u);
    EXPECT_EQ(floors[1].rfind("3: Second", 0), 0u);
    EXPECT_EQ(SendMessage(list, CB_GETITEMDATA, 0, 0), 1);
    EXPECT_EQ(SendMessage(list, CB_GETITEMDATA, 1, 0), 0);
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 1);
    fill_force_selector(window, 12121, 1);  // a floor that is not listed selects the first item
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0);

    fill_force_selector(window, 12057, 0);
    EXPECT_EQ(items(list), (std::vector<std::string>{"Axial Force", "Shear z-z", "Shear y-y", "Moment z-z (Top)",
                                                     "Moment y-y (Top)", "Moment z-z (Bot)", "Moment y-y (Bot)"}));
}

// The project grid strip shows the settings of its direction and stores an edited field when it
// loses the focus and a label order when a radio button is clicked.
TEST_F(control_strip_test, project_grid_fields_show_and_store_the_settings_of_their_direction)
{
    product_variant_guard frame{2};
    reset_project_grid_settings();
    grid_start_locations[1] = 12.5;
    set_padded_text(grid_start_labels[1], "A", label_size - 1);
    grid_label_order = -1;
    HWND window = plain_window();
    grid_toolbar_strip(window, -1, 812, 50);
    char text[64] = {};
    GetWindowText(GetDlgItem(window, 368), text, sizeof text);
    EXPECT_STREQ(text, format_spread_number(12.5));
    GetWindowText(GetDlgItem(window, 367), text, sizeof text);
    EXPECT_EQ(grid_test::trimmed(text), "A");
    GetWindowText(GetDlgItem(window, 369), text, sizeof text);
    EXPECT_STREQ(text, "10@10");
    EXPECT_EQ(GetDlgItem(window, 343), nullptr);  // the other direction's fields are not there
    EXPECT_EQ(SendMessage(GetDlgItem(window, strip_z_to_a_id), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_NE(GetDlgItem(window, strip_elevation_id), nullptr);  // frame programs only

    grid_def& d = def(812);
    HWND location = GetDlgItem(window, 368);
    SetWindowText(location, "30");
    EXPECT_TRUE(grid_strip_command(window, d, MAKEWPARAM(368, EN_KILLFOCUS), reinterpret_cast<LPARAM>(location)));
    EXPECT_EQ(grid_start_locations[1], 30.0);
    HWND a_to_z = GetDlgItem(window, strip_a_to_z_id);
    SendMessage(a_to_z, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_TRUE(grid_strip_command(window, d, MAKEWPARAM(strip_a_to_z_id, BN_CLICKED), reinterpret_cast<LPARAM>(a_to_z)));
    EXPECT_EQ(grid_label_order, 1);
    // A menu command of the same number is no strip command.
    EXPECT_FALSE(grid_strip_command(window, d, MAKEWPARAM(strip_next_id, 0), 0));
    reset_project_grid_settings();
}

TEST_F(control_strip_test, generate_adds_a_run_of_grid_lines_unless_the_model_is_linked)
{
    reset_project_grid_settings();
    pg_h_count = 0;
    set_padded_text(grid_start_labels[0], "1", label_size - 1);
    std::snprintf(grid_generation_increments[0], grid_increment_text_size, "2@12");
    HWND window = plain_window();
    grid_toolbar_strip(window, -1, 811, 50);
    grid_def& d = def(811);
    HWND generate = GetDlgItem(window, strip_generate_id);
    ASSERT_NE(generate, nullptr);
    EXPECT_TRUE(grid_strip_command(window, d, MAKEWPARAM(strip_generate_id, BN_CLICKED), reinterpret_cast<LPARAM>(generate)));
    ASSERT_EQ(pg_h_count, 3);
    EXPECT_EQ(pg_h_location[2], 24.0);
    EXPECT_EQ(grid_test::trimmed(pg_h_label[2]), "3");

    // Linked with the 3D program the foundation program refuses.
    product_variant_guard foundation{3};
    fnd_linked_to_3d = 1;
    plat_answer_message_box(IDOK);
    grid_strip_command(window, d, MAKEWPARAM(strip_generate_id, BN_CLICKED), reinterpret_cast<LPARAM>(generate));
    ASSERT_FALSE(plat_message_box_log().empty());
    EXPECT_EQ(plat_message_box_log().back().text, "Can't change the project grid while linked with Tellar.");
    EXPECT_EQ(pg_h_count, 3);
    fnd_linked_to_3d = 0;
    pg_h_count = 0;
    reset_project_grid_settings();
}
