// The detail window in the frame and floor programs: the combination or category selector, the
// envelope of concrete members, titles, stepping, the LC/Cat toggle with its category factors and
// the expanded-diagram cells of each program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "app/frame_commands_solution_parts.h"
#include "core/product_variant.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "platform/testing_core.h"
#include "platform/testing_dialogs.h"
#include "reports/detail_request.h"
#include "reports/detail_window.h"
#include "reports/detail_window_programs.h"
#include "tests/reports/report_print_fixture.h"
#include "tests/support/program/floor_builders.h"
#include "tests/support/program/fnd_state.h"

namespace {

constexpr int32_t concrete = 5;
constexpr int32_t hot_rolled = 1;

void set_text(char* field, size_t size, const char* text)
{
    std::memset(field, ' ', size - 1);
    std::memcpy(field, text, std::strlen(text));
    field[size - 1] = '\0';
}

class detail_window_programs : public fnd_state_test {
protected:
    plat_test_session session_;
    int32_t saved_variant_ = product_variant;
    print_environment* environment_ = nullptr;
    HWND window_ = nullptr;

    void SetUp() override
    {
        fnd_state_test::SetUp();
        environment_ = new print_environment();
    }
    void TearDown() override
    {
        if (window_ && IsWindow(window_))
            SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window_), 0);
        delete environment_;
        product_variant = saved_variant_;
        fnd_state_test::TearDown();
    }
    std::string title() const
    {
        char text[300] = "";
        GetWindowText(window_, text, sizeof text);
        return text;
    }
    detail_request& record() { return *detail_request_of(window_); }
    std::vector<std::string> selector_items() const
    {
        HWND box = GetDlgItem(window_, detail_selector_id);
        std::vector<std::string> items;
        if (!box)
            return items;
        const int32_t n = static_cast<int32_t>(SendMessage(box, CB_GETCOUNT, 0, 0));
        for (int32_t k = 0; k < n; ++k) {
            char text[200] = "";
            SendMessage(box, CB_GETLBTEXT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    int32_t selected_item() const
    {
        return static_cast<int32_t>(SendDlgItemMessage(window_, detail_selector_id, CB_GETCURSEL, 0, 0));
    }
    void choose(int32_t item)
    {
        SendDlgItemMessage(window_, detail_selector_id, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessage(window_, WM_COMMAND, MAKEWPARAM(detail_selector_id, CBN_SELCHANGE), 0);
    }
    void command(int32_t id) { SendMessage(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    HWND open(int32_t kind, int32_t index, int32_t floor, int32_t preferred)
    {
        detail_target.member_kind = kind;
        detail_target.index = index;
        detail_target.floor = floor;
        detail_target.preferred_lc = preferred;
        set_detail_page_renderer([](HDC, int32_t* height, int32_t, int32_t, int32_t) {
            *height = 100;
            return 100;
        });
        window_ = open_detail_window();
        set_detail_page_renderer(nullptr);
        return window_;
    }

    // Frame members M1 (steel), M2 (not included), M3 (steel), M4 (concrete); combinations 1 and 3
    // have results.
    void frame_model()
    {
        product_variant = 2;
        const char* labels[] = {"M1", "M2", "M3", "M4"};
        for (int32_t m = 0; m < 4; ++m) {
            init_bm_data(&bm_data[m]);
            init_aisc_parms(&aisc_parms[m]);
            set_text(bm_data[m].label, sizeof bm_data[m].label, labels[m]);
            bm_data[m].member_flags = m == 1 ? 0x02 : 0x12;
            bm_data[m].material_type = m == 3 ? concrete : hot_rolled;
        }
        member_count = 4;
        const char* combinations[] = {"DL", "DL+LL", "Wind"};
        for (int32_t j = 0; j < 3; ++j) {
            set_text(LC_data[j].label, sizeof LC_data[j].label, combinations[j]);
            LC_data[j].solved = j != 1;
        }
        LC_count = 3;
    }

    // Floor "Level 2" with beam B1 and columns C1 (steel), C2 (marked 2, skipped), C3 (concrete);
    // floor combinations "Comb A" and "Comb B".
    int32_t floor_model()
    {
        product_variant = 0;
        const int32_t f = add_test_floor(120.0);
        floor_plan& plan = *floor_plan_table[f];
        set_text(plan.label, sizeof plan.label, "Level 2");
        init_floor_beam(&plan.beams[0]);
        set_text(plan.beams[0].label, sizeof plan.beams[0].label, "B1");
        plan.beams[0].material_type = hot_rolled;
        plan.beam_count = 1;
        const char* columns[] = {"C1", "C2", "C3"};
        for (int32_t c = 0; c < 3; ++c) {
            init_floor_column(&plan.columns[c]);
            set_text(plan.columns[c].label, sizeof plan.columns[c].label, columns[c]);
            plan.columns[c].material_type = c == 2 ? concrete : hot_rolled;
            plan.columns[c].mark = c == 1 ? 2 : 0;
        }
        plan.column_count = 3;
        for (int32_t j = 0; j < 2; ++j) {
            init_kz_load_combination(&kz_LC_data[j]);
            set_text(kz_LC_data[j].label, sizeof kz_LC_data[j].label, j == 0 ? "Comb A" : "Comb B");
        }
        kz_LC_count = 2;
        return f;
    }
};

TEST_F(detail_window_programs, a_frame_member_lists_the_combinations_with_results_and_steps_over_included_members)
{
    frame_model();
    ASSERT_NE(open(0, 0, 0, 1), nullptr);
    EXPECT_EQ(title(), "Detail Report for M1");
    // The preferred combination has no results: the first with results is taken.
    EXPECT_EQ(record().lc, 0);
    EXPECT_EQ(selector_items(), (std::vector<std::string>{"LC 1: DL", "LC 3: Wind"}));
    EXPECT_EQ(selected_item(), 0);
    EXPECT_NE(GetDlgItem(window_, detail_frame_options_id), nullptr);
    EXPECT_EQ(GetDlgItem(window_, detail_lc_category_id), nullptr);
    choose(1);
    EXPECT_EQ(record().lc, 2);

    // M2 is not included; M4 is concrete and shows only its envelope.
    command(detail_next_id);
    EXPECT_EQ(title(), "Detail Report for M3");
    command(detail_next_id);
    EXPECT_EQ(title(), "Detail Report for M4");
    EXPECT_EQ(selector_items(), (std::vector<std::string>{"Envelope"}));
    choose(0);
    EXPECT_EQ(record().lc, 2);  // ignored
    command(detail_next_id);
    EXPECT_EQ(title(), "Detail Report for M1");
    command(detail_previous_id);
    EXPECT_EQ(title(), "Detail Report for M4");
}

TEST_F(detail_window_programs, the_member_detail_command_opens_the_window_of_the_typed_member)
{
    frame_model();
    const int32_t saved_done = frame_solution_done;
    frame_solution_done = 1;
    plat_when_dialog("DETAILDLG", [](HWND dialog) {
        SetDlgItemText(dialog, 203, "M3");
        SendMessage(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    on_member_detail_command(main_window);
    frame_solution_done = saved_done;
    window_ = reinterpret_cast<HWND>(SendMessage(mdi_client_window, WM_MDIGETACTIVE, 0, 0));
    ASSERT_NE(detail_request_of(window_), nullptr);
    EXPECT_EQ(title(), "Detail Report for M3");
    EXPECT_EQ(record().lc, 0);
}

TEST_F(detail_window_programs, a_frame_member_opens_on_its_preferred_combination_when_it_has_results)
{
    frame_model();
    ASSERT_NE(open(0, 2, 0, 2), nullptr);
    EXPECT_EQ(record().lc, 2);
    EXPECT_EQ(selected_item(), 1);
    EXPECT_EQ(frame_detail_start_combination(-1), 0);
    LC_data[0].solved = LC_data[2].solved = 0;
    EXPECT_EQ(frame_detail_start_combination(2), 0);  // nothing has results
}

TEST_F(detail_window_programs, a_floor_beam_switches_between_categories_and_combinations)
{
    const int32_t f = floor_model();
    ASSERT_NE(open(0, 0, f, -1), nullptr);
    EXPECT_EQ(title(), "Detail Report for Level 2, Member B1 : Load Category (DLPre)");
    const std::vector<std::string> items = selector_items();
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(items[0].size(), 58u);  // blank-padded as stored
    EXPECT_EQ(items[5].substr(0, 25), "Live Load Special (public");
    EXPECT_NE(GetDlgItem(window_, detail_lc_category_id), nullptr);
    EXPECT_NE(GetDlgItem(window_, detail_floor_options_id), nullptr);

    // Category 0 (mask 0x27) and category 3, Dead Load (mask 0x63), in the 22 slots.
    auto ones = [this] {
        std::vector<int32_t> slots;
        for (int32_t k = 0; k < 22; ++k)
            if (record().category_factors[k] == 1.0)
                slots.push_back(k);
        return slots;
    };
    EXPECT_EQ(ones(), (std::vector<int32_t>{0, 1, 2, 5}));
    choose(3);
    EXPECT_EQ(record().category, 3);
    EXPECT_EQ(ones(), (std::vector<int32_t>{0, 1, 5, 6}));
    EXPECT_EQ(title(), "Detail Report for Level 2, Member B1 : Load Category (DL)");

    command(detail_lc_category_id);
    EXPECT_EQ(record().by_combination, 1);
    EXPECT_EQ(selector_items(), (std::vector<std::string>{"Comb A", "Comb B"}));
    choose(1);
    EXPECT_EQ(record().lc, 1);
    EXPECT_EQ(title(), "Detail Report for Level 2, Member B1 : Load Combination (Comb B)");
    command(detail_lc_category_id);
    EXPECT_EQ(record().by_combination, 0);
    EXPECT_EQ(selected_item(), 3);  // back on the category it left
}

TEST_F(detail_window_programs, floor_columns_skip_marked_columns_and_a_concrete_one_shows_its_envelope)
{
    const int32_t f = floor_model();
    ASSERT_NE(open(1, 0, f, -1), nullptr);
    EXPECT_EQ(title(), "Detail Report for Level 2, Column C1 : Load Category (DLPre)");
    command(detail_next_id);
    EXPECT_EQ(record().index, 2);
    EXPECT_EQ(title(), "Detail Report for Level 2, Column C3 : Envelope of Load Combinations");
    EXPECT_EQ(selector_items(), (std::vector<std::string>{"Envelope"}));
    command(detail_lc_category_id);  // no toggle on a concrete column
    EXPECT_EQ(record().by_combination, 0);
    command(detail_next_id);
    EXPECT_EQ(record().index, 0);
    EXPECT_EQ(selector_items().size(), 14u);
}

TEST_F(detail_window_programs, each_program_maps_the_diagram_cells_to_its_own_codes)
{
    detail_request r;
    struct row {
        int32_t variant, kind, column, row, code;
    };
    const row cases[] = {
        {3, 0, 1, 2, 3}, {3, 0, 3, 3, 8}, {3, 0, 1, 1, 0},     // foundation
        {2, 0, 2, 1, 1}, {2, 0, 3, 4, 11}, {2, 0, 1, 1, 0},    // 3D frame
        {1, 0, 2, 1, 1}, {1, 0, 1, 4, 7}, {1, 0, 3, 1, 0},     // 2D frame
        {0, 1, 1, 1, 1}, {0, 1, 2, 2, 5}, {0, 1, 3, 2, 6},     // floor column with the shear diagram
        {0, 0, 1, 1, 0},                                       // floor beams open nothing
    };
    for (const row& c : cases) {
        product_variant = c.variant;
        r.kind = c.kind;
        EXPECT_EQ(detail_expand_code(r, c.column, c.row), c.code)
            << c.variant << " (" << c.column << ", " << c.row << ")";
    }
    product_variant = 0;
    r.kind = 1;
    r.kz_detail_options.shear_diagram = 0;
    EXPECT_EQ(detail_expand_code(r, 2, 1), 5);
    EXPECT_EQ(detail_expand_code(r, 2, 2), 0);
}

TEST_F(detail_window_programs, a_concrete_2d_member_designed_as_a_beam_uses_the_short_diagram_grid)
{
    frame_model();
    product_variant = 1;
    detail_request r;
    r.index = 3;  // concrete
    aisc_parms[3].int_first = 1;
    EXPECT_TRUE(concrete_frame_member_rows_limited(r));
    EXPECT_EQ(detail_expand_code(r, 1, 2), 1);
    EXPECT_EQ(detail_expand_code(r, 1, 3), 4);
    for (int32_t k = 0; k < 4; ++k)
        r.diagram_x[k] = 100 * k;
    for (int32_t k = 0; k < 5; ++k)
        r.diagram_y[k] = 100 * k;
    int32_t column = 0, row = 0;
    detail_diagram_cell(r, 50, 50, &column, &row);
    EXPECT_EQ(row, 0);  // row 1 does not count
    detail_diagram_cell(r, 50, 150, &column, &row);
    EXPECT_EQ(row, 2);
    aisc_parms[3].int_first = 3;
    detail_diagram_cell(r, 50, 50, &column, &row);
    EXPECT_EQ(row, 1);
    // Diagrams open only for a combination with results that designs the member's material.
    EXPECT_TRUE(detail_click_opens_diagrams(r));
    for (int32_t j = 0; j < 3; ++j)
        LC_data[j].design_concrete = 0;
    EXPECT_FALSE(detail_click_opens_diagrams(r));
    r.tlr_detail_options.diagrams = 0;
    r.index = 0;  // steel
    EXPECT_FALSE(detail_click_opens_diagrams(r));
}

TEST_F(detail_window_programs, the_buttons_move_the_focus_with_tab_and_close_the_window_with_escape)
{
    frame_model();
    ASSERT_NE(open(0, 0, 0, -1), nullptr);
    HWND previous = GetDlgItem(window_, detail_previous_id);
    HWND next = GetDlgItem(window_, detail_next_id);
    ASSERT_TRUE(previous && next);
    SetFocus(previous);
    SendMessage(previous, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), next);
    SendMessage(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindow(window_));
}

}  // namespace
