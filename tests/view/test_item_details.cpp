// Information sheets and detail windows opened from a model view: a small model is clicked
// headlessly and the window or sheet that opens is checked.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/frame_solution_state.h"
#include "design/design_all_footings.h"
#include "files/fnd_results_file.h"
#include "floor/floor_plans.h"
#include "model/floor_tables.h"
#include "model/fnd_definitions.h"
#include "model/frame_tables.h"
#include "platform/commctrl.h"
#include "platform/property_sheet.h"
#include "reports/detail_request.h"
#include "reports/detail_window.h"
#include "results/design_cut_list.h"
#include "results/solution_flags.h"
#include "tests/view/view_window_fixture.h"
#include "units/unit_factors.h"
#include "view/item_details.h"
#include "view/view_pick.h"
#include "view/view_projection.h"

namespace {

int32_t blank_page(HDC, int32_t* height, int32_t, int32_t, int32_t)
{
    *height = 100;
    return 1;
}

struct sheet_seen {
    std::string caption;
    int32_t pages = -1;
    int32_t shown = -1;  // the page it opened on
};

class ItemDetails : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        saved_renderer = set_detail_page_renderer(blank_page);
        joint_info_page = member_info_page = plate_info_page = solid_info_page = 0;
    }
    void TearDown() override
    {
        set_detail_page_renderer(saved_renderer);
        free_footing_solutions(fnd_footing_solutions, &fnd_footing_solution_count);
        free_footing_solutions(frame_footing_solutions, &frame_footing_solution_count);
        free_design_cuts.clear();
        frame_solution_done = envelope_solution_done = 0;
        fnd_results_available = 0;
        floor_solution_state = 0;
        view_window_test::TearDown();
    }

    POINT pixel_of(double x, double y, double z)
    {
        double px, py;
        world_to_client(x, y, z, &px, &py);
        return {static_cast<LONG>(px), static_cast<LONG>(py)};
    }
    void double_click(HWND view, POINT p)
    {
        plat_advance_clock(1000);
        plat_double_click(client_of(view), p.x, p.y);
        plat_run_pending();
    }
    void click(HWND view, POINT p)
    {
        plat_advance_clock(1000);
        plat_click(client_of(view), p.x, p.y);
        plat_run_pending();
    }
    // Expects the next modal dialog to be an information sheet: notes it, optionally shows page
    // `show`, and cancels it.
    void expect_sheet(sheet_seen* seen, int32_t show = -1)
    {
        plat_when_dialog("", [seen, show](HWND sheet) {
            char text[100] = "";
            GetWindowText(sheet, text, sizeof text);
            seen->caption = text;
            HWND tabs = PropSheet_GetTabControl(sheet);
            seen->pages = static_cast<int32_t>(SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0));
            seen->shown = static_cast<int32_t>(SendMessage(tabs, TCM_GETCURSEL, 0, 0));
            if (show >= 0)
                PropSheet_SetCurSel(sheet, nullptr, show);
            SendMessage(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        });
    }
    HWND window_of(const char* window_class) { return FindWindowEx(mdi_client_window, nullptr, window_class, nullptr); }
    void close(HWND child)
    {
        SendMessage(mdi_client_window, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
        plat_run_pending();
    }
    void label_point(int32_t row, const char* label)
    {
        std::snprintf(fnd_points[row].label, sizeof fnd_points[row].label, "%s", label);
    }
    int32_t add_joint(double x, double y, double z)
    {
        joint_record& j = joint_data[joint_count];
        init_node(&j);
        j.x = x;
        j.y = y;
        j.z = z;
        return ++joint_count;
    }
    int32_t add_member(int32_t from, int32_t to, const char* label, int32_t flags)
    {
        member_record& m = bm_data[member_count];
        init_bm_data(&m);
        m.i_joint = from;
        m.j_joint = to;
        m.member_flags = flags;
        std::snprintf(m.label, sizeof m.label, "%s", label);
        return member_count++;
    }

    detail_page_renderer saved_renderer = nullptr;
};

TEST_F(ItemDetails, DoubleClickOpensThePointSheetAndNothingElse)
{
    add_point(0, 0);
    add_point(0, 40);
    add_point(30, 40);
    label_point(0, "P1   ");
    label_point(1, "P2");
    add_beam(2, 3);
    HWND view = open_view(0, 0, 640, 480);
    view_record& v = *record_of(view);

    sheet_seen seen;
    expect_sheet(&seen);
    double_click(view, pixel_of(0, 0, 40));
    EXPECT_EQ(seen.caption, " Information for Point P2 ");
    EXPECT_EQ(seen.pages, 1);
    EXPECT_EQ(info_joint, 1);
    expect_sheet(&seen);
    double_click(view, pixel_of(0, 0, 0));
    EXPECT_EQ(seen.caption, " Information for Point P1 ");  // trailing blanks removed
    EXPECT_EQ(info_joint, 0);
    EXPECT_EQ(plat_dialog_log().size(), 2u);

    // Empty space and a beam (no sheet in this program) open nothing; the empty click leaves the
    // selection as it was.
    const uint8_t before[3] = {v.joint_selection[0], v.joint_selection[1], v.joint_selection[2]};
    const uint8_t beam_before = v.member_selection[0];
    double_click(view, pixel_of(15, 0, 15));
    EXPECT_EQ(v.joint_selection[0], before[0]);
    EXPECT_EQ(v.joint_selection[1], before[1]);
    EXPECT_EQ(v.joint_selection[2], before[2]);
    EXPECT_EQ(v.member_selection[0], beam_before);
    double_click(view, pixel_of(15, 0, 40));
    EXPECT_EQ(plat_dialog_log().size(), 2u);
    EXPECT_EQ(current_view, &v);
}

TEST_F(ItemDetails, MemberSheetHasFourPagesIn2DFiveIn3DAndReopensOnTheLastPage)
{
    product_variant = 2;
    const int32_t a = add_joint(0, 0, 0), b = add_joint(40, 0, 0), c = add_joint(40, 30, 0);
    add_member(a, b, "M7", 0x13);
    add_member(b, c, "M8", 0x13);
    HWND view = open_view(0, 0, 640, 480);
    const POINT middle = pixel_of(20, 0, 0);

    sheet_seen seen;
    expect_sheet(&seen, 3);
    double_click(view, middle);
    EXPECT_EQ(seen.caption, " Information for Member M7 ");
    EXPECT_EQ(seen.pages, 5);
    EXPECT_EQ(seen.shown, 0);
    EXPECT_EQ(info_member, 0);
    EXPECT_EQ(member_info_page, 3);  // "Design" was shown last
    expect_sheet(&seen, 4);
    double_click(view, pixel_of(40, 15, 0));
    EXPECT_EQ(seen.caption, " Information for Member M8 ");
    EXPECT_EQ(seen.shown, 3);
    EXPECT_EQ(member_info_page, 4);

    // The 2D sheet has no "Detailing": a remembered fifth page opens on the first.
    product_variant = 1;
    expect_sheet(&seen);
    double_click(view, middle);
    EXPECT_EQ(seen.pages, 4);
    EXPECT_EQ(seen.shown, 0);

    // A joint's sheet in either program.
    std::snprintf(node_label[0], sizeof node_label[0], "J1");
    expect_sheet(&seen);
    double_click(view, pixel_of(0, 0, 0));
    EXPECT_EQ(seen.caption, " Information for Joint J1 ");
    EXPECT_EQ(seen.pages, 1);
}

TEST_F(ItemDetails, FoundationDetailClickOpensTheReportOfEachKind)
{
    // Points 1-4 on a square, a beam 1-2, a pedestal on 3, a pile cap on 4, a retaining wall 3-4
    // and a free design cut across the square's middle.
    add_point(0, 0);
    add_point(0, 40);
    add_point(40, 40);
    add_point(40, 0);
    add_beam(1, 2);
    fnd_pedestal& pedestal = fnd_pedestals[fnd_pedestal_count++];
    init_fnd_pedestal(&pedestal);
    pedestal.point = 3;
    define_four_pile_cap();
    fnd_point_support& cap = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
    cap.point = 4;
    cap.definition = fnd_footing_def_count + fnd_pile_def_count;
    fnd_retaining_wall_count = 1;
    fnd_retainingwall_values[0] = fnd_retaining_wall{};
    fnd_retainingwall_values[0].start_point = 3;
    fnd_retainingwall_values[0].end_point = 4;
    design_cut cut = {};
    std::snprintf(cut.label, sizeof cut.label, "DC2");
    cut.end_1[0] = 20 * length_unit_factor;
    cut.end_1[2] = 0;
    cut.end_2[0] = 20 * length_unit_factor;
    cut.end_2[2] = 40 * length_unit_factor;
    free_design_cuts.push_back(cut);
    HWND view = open_view(0, 0, 640, 480);
    view_record& v = *record_of(view);
    v.display_options.show_design_cuts = 1;
    v.display_options.show_retaining_walls = 1;
    fnd_results_available = 1;
    v.detail_click_mode = 1;

    const struct {
        double x, z;
        int32_t kind, index;
    } cases[] = {
        {0, 20, detail_kind_fnd_beam_alt, 0},       // the beam
        {40, 40, detail_kind_pedestal, 0},          // the pedestal's point
        {40, 0, detail_kind_pile_cap, 0},           // the pile cap's support row
        {40, 20, detail_kind_retaining_wall, 0},    // the wall
        {20, 10, detail_kind_free_cut, 0},          // the cut, known by its label
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        click(view, pixel_of(c.x, 0, c.z));
        HWND detail = window_of("Beam Detail");
        ASSERT_NE(detail, nullptr);
        const detail_request* request = detail_request_of(detail);
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->kind, c.kind);
        EXPECT_EQ(detail_kind, c.kind);
        if (c.kind == detail_kind_free_cut)
            EXPECT_STREQ(current_cut_label, "DC2");
        else
            EXPECT_EQ(request->index, c.index);
        close(detail);
    }
    // Nothing toggled under the detail clicks.
    EXPECT_EQ(v.member_selection[0], item_selected);
    EXPECT_EQ(v.fndretainwallselect[0], item_selected);
    EXPECT_EQ(v.designcut_select[0], item_selected);
    EXPECT_EQ(current_view, &v);
}

TEST_F(ItemDetails, FootingDetailOpensOnlyForAFootingWithASolution)
{
    add_point(0, 0);
    add_point(0, 40);
    fnd_footing_def_count = 1;
    fnd_point_support& support = *init_point_support(&fnd_point_supports[fnd_point_support_count++]);
    support.point = 2;
    support.definition = 0;
    HWND view = open_view(0, 0, 640, 480);
    view_record& v = *record_of(view);
    fnd_results_available = 1;
    v.detail_click_mode = 1;

    // No footing design yet: nothing opens.
    click(view, pixel_of(0, 0, 40));
    EXPECT_EQ(window_of("Footing Detail"), nullptr);
    EXPECT_EQ(window_of("Beam Detail"), nullptr);

    auto* record = static_cast<footing_solution*>(std::calloc(1, sizeof(footing_solution)));
    record->support_index = 1;
    fnd_footing_solutions[fnd_footing_solution_count++] = record;
    click(view, pixel_of(0, 0, 40));
    EXPECT_NE(window_of("Footing Detail"), nullptr);
    EXPECT_EQ(window_of("Beam Detail"), nullptr);
    EXPECT_EQ(footing_solution_at(fnd_footing_solutions, fnd_footing_solution_count, 0), nullptr);
}

TEST_F(ItemDetails, FrameMemberDetailNeedsAStaticSolutionAndAnIncludedMember)
{
    product_variant = 2;
    const int32_t a = add_joint(0, 0, 0), b = add_joint(40, 0, 0), c = add_joint(40, 30, 0);
    add_member(a, b, "M1  ", 0x03);  // active, excluded
    add_member(b, c, "M2", 0x13);    // active, included
    HWND view = open_view(0, 0, 640, 480);
    view_record& v = *record_of(view);
    v.detail_click_mode = 1;

    // No solution, or an envelope solution: no report, no message.
    click(view, pixel_of(40, 15, 0));
    frame_solution_done = envelope_solution_done = 1;
    click(view, pixel_of(40, 15, 0));
    EXPECT_EQ(window_of("Beam Detail"), nullptr);
    EXPECT_TRUE(plat_message_box_log().empty());

    envelope_solution_done = 0;
    v.detail_click_mode = 1;  // the moves before the clicks without a solution switched it off
    plat_box_answer refusal;
    refusal.result = IDOK;
    refusal.text_contains = "Member M1 is Excluded.  The Detail Report cannot be Displayed";
    refusal.caption_contains = "Detail Report";
    plat_answer_message_box(refusal);
    click(view, pixel_of(20, 0, 0));
    EXPECT_EQ(window_of("Beam Detail"), nullptr);
    EXPECT_EQ(v.member_selection[0], item_selected);

    click(view, pixel_of(40, 15, 0));
    HWND detail = window_of("Beam Detail");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail_request_of(detail)->index, 1);
    EXPECT_EQ(detail_item, 1);
    RECT r;
    GetWindowRect(detail, &r);
    EXPECT_EQ(r.right - r.left, detail_window_width);
    EXPECT_EQ(r.bottom - r.top, detail_window_height);
}

}  // namespace

TEST_F(ItemDetails, FloorBeamDetailCarriesTheViewsFloor)
{
    product_variant = 0;
    floor_plan_table[0] = create_floor_plan(nullptr);
    floor_plan_table[1] = create_floor_plan(nullptr);
    floor_count = 2;
    floor_plan& floor = *floor_plan_table[1];
    for (const double x : {0.0, 40.0}) {
        floor_point& p = floor.points[floor.point_count++];
        init_floor_point(&p);
        p.x = x;
    }
    floor_beam& beam = floor.beams[floor.beam_count++];
    init_floor_beam(&beam);
    beam.i_point = 1;
    beam.j_point = 2;
    HWND view = open_view(0, 0, 640, 480);
    view_record& v = *record_of(view);
    v.floor_index = 1;
    floor_solution_state = 1;
    v.detail_click_mode = 1;

    click(view, pixel_of(20, 0, 0));
    HWND detail = window_of("Beam Detail");
    ASSERT_NE(detail, nullptr);
    const detail_request& request = *detail_request_of(detail);
    EXPECT_EQ(request.index, 0);
    EXPECT_EQ(request.floor, 1);
    EXPECT_EQ(request.kind, 0);  // a beam, not a column
    EXPECT_EQ(detail_is_column, 0);
    close(detail);

    // A view whose floor is gone opens nothing, by click or double click.
    v.floor_index = 3;
    click(view, pixel_of(20, 0, 0));
    double_click(view, pixel_of(20, 0, 0));
    EXPECT_EQ(window_of("Beam Detail"), nullptr);
    EXPECT_TRUE(plat_dialog_log().empty());
}
