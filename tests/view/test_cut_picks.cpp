// Labels of new free design cuts and the cleaning of picked polygon chains.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "core/product_variant.h"
#include "results/design_cut_list.h"
#include "core/text_fields.h"
#include "platform/testing_answers.h"
#include "settings/settings_values.h"
#include "tests/view/selection_fixture.h"
#include "tests/view/view_window_fixture.h"
#include "analysis/plate_element_forces.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "results/contour_cut.h"
#include "results/strip_design_cuts.h"
#include "view/drawing_feedback.h"
#include "units/unit_factors.h"
#include "view/cut_picks.h"
#include "view/view_projection.h"

namespace {

void set_free_cuts(std::vector<const char*> labels)
{
    free_design_cuts.clear();
    for (const char* label : labels) {
        design_cut cut{};
        init_design_cut(&cut);
        std::snprintf(cut.label, sizeof cut.label, "%-32s", label);
        free_design_cuts.push_back(cut);
    }
}

}  // namespace

TEST(cut_picks, a_new_free_cut_takes_the_next_number_no_cut_carries)
{
    struct row {
        std::vector<const char*> labels;
        const char* next;
    };
    const row rows[] = {{{}, "X1"}, {{"X1", "X2"}, "X3"}, {{"X1", "X3"}, "X4"}, {{"x3", "X4"}, "X5"}, {{"A", "B"}, "X3"}};
    for (const row& r : rows) {
        set_free_cuts(r.labels);
        EXPECT_EQ(next_free_cut_label("X"), r.next);
    }
    free_design_cuts.clear();
}

TEST(cut_picks, a_polygon_chain_drops_its_closing_and_repeated_points)
{
    const plan_pick a{1, 0, 0}, b{2, 10, 0}, c{3, 10, 10};
    std::vector<plan_pick> cleaned = clean_polygon_picks({a, b, b, c, a});
    ASSERT_EQ(cleaned.size(), 3u);
    EXPECT_EQ(cleaned[0].point, 1);
    EXPECT_EQ(cleaned[1].point, 2);
    EXPECT_EQ(cleaned[2].point, 3);
    // Too few points left: nothing.
    EXPECT_TRUE(clean_polygon_picks({a, b, b, a}).empty());
    EXPECT_TRUE(clean_polygon_picks({a, b}).empty());
}

namespace {

// A plan view of three points on a line: 0, 5 and 100 inches from the first.
class free_cut_picks : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        for (double inches : {0.0, 5.0, 100.0})
            add_point(inches / length_unit_factor, 0.0);
        view = open_view(0, 0, 600, 400);
        current_view = record_of(view);
        std::snprintf(program_settings.fnd_designsecprefix, sizeof program_settings.fnd_designsecprefix, "X");
        free_design_cuts.clear();
    }
    void TearDown() override
    {
        free_design_cuts.clear();
        view_window_test::TearDown();
    }
    POINT pixel(int32_t n) const
    {
        double px, py;
        world_to_client(fnd_points[n - 1].x, 0.0, fnd_points[n - 1].z, &px, &py);
        return {static_cast<LONG>(std::lround(px)), static_cast<LONG>(std::lround(py))};
    }
    void pick(int32_t from, int32_t to)
    {
        const POINT a = pixel(from), b = pixel(to);
        design_cut_results(a.x, a.y, b.x, b.y, b.x, b.y);
    }
    HWND view = nullptr;
};

}  // namespace

TEST_F(free_cut_picks, a_cut_shorter_than_six_inches_is_refused_with_the_message)
{
    ASSERT_GT(std::hypot(pixel(2).x - pixel(1).x, pixel(2).y - pixel(1).y), 12.0);  // the two points pick apart
    plat_answer_message_box({IDOK, plat_box_key::none, "Program does not design Design Cuts < 6.00", "Design Warning"});
    pick(1, 2);
    EXPECT_TRUE(free_design_cuts.empty());
    EXPECT_EQ(plat_message_box_log().size(), 1u);
}

TEST_F(free_cut_picks, two_points_make_a_labelled_cut_in_plan_order_and_one_point_makes_nothing)
{
    pick(3, 1);
    ASSERT_EQ(free_design_cuts.size(), 1u);
    const design_cut& cut = free_design_cuts[0];
    EXPECT_NEAR(cut.end_1[0], 0.0, 1e-9);  // ordered by x
    EXPECT_NEAR(cut.end_2[0], 100.0, 1e-9);
    EXPECT_TRUE(labels_equal(cut.label, "X1"));
    pick(1, 1);
    EXPECT_EQ(free_design_cuts.size(), 1u);
    EXPECT_TRUE(plat_message_box_log().empty());
}

// The cutting tools driven through the view's window procedure: arm from the view's commands,
// pick with the mouse at the pixels of model points, and find the cut made and drawn.
namespace {

class cut_pick_clicks : public selection_view_test {
protected:
    void SetUp() override
    {
        selection_view_test::SetUp();
        // Two plates over plan X 0..20, Z 0..10, soil pressure equal to X; points 7 and 8 lie
        // inside at Z = 5, 20 apart.
        const double at[8][2] = {{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}, {0, 5}, {20, 5}};
        for (const auto& p : at)
            add_point(p[0], p[1]);
        const int32_t corners[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
        for (int32_t p = 0; p < 2; ++p) {
            init_plate(&fnd_plate_data[p]);
            fnd_plate_data[p].plate_flags = 3;
            for (int32_t k = 0; k < 4; ++k)
                fnd_plate_data[p].corners[k] = corners[p][k];
        }
        fnd_plate_count = 2;
        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solve = fnd_LC_data[0].solved = 1;
        fnd_combination_results& lc = fnd_results_for_combination(0);
        for (int32_t i = 0; i < 6; ++i) {
            lc.deflections[static_cast<size_t>(i)].header = {i, 1, -1};
            lc.node_stresses[static_cast<size_t>(i)].values[fnd_ns_soil_pressure] = at[i][0];
        }
        std::snprintf(program_settings.fnd_designsecprefix, sizeof program_settings.fnd_designsecprefix, "X");
        free_design_cuts.clear();
        view = open_active_view();
        v = record_of(view);
        client = client_of(view);
        current_view = v;
        v->display_options.plate_draw = 1;
        v->display_options.plate_contours = 1;
        v->display_options.contour_value = 16;
        v->display_options.deflected_kind = 0;
    }
    void TearDown() override
    {
        current_view = v;
        if (current_contour_cut == v->contour_cut)
            current_contour_cut = nullptr;
        v->contour_cut = free_view_object(static_cast<contour_cut*>(v->contour_cut));
        free_design_cuts.clear();
        for (auto& cuts : fnd_strip_cuts)
            cuts.clear();
        clear_fnd_results_store();
        selection_view_test::TearDown();
    }
    POINT point_pixel(int32_t n) const
    {
        return pixel_of(fnd_points[n - 1].x, fnd_points[n - 1].z);
    }
    void click(POINT p)
    {
        plat_advance_clock(1000);
        plat_click(client, p.x, p.y);
        plat_run_pending();
    }
    void move(POINT p)
    {
        plat_mouse_move(client, p.x, p.y);
        plat_run_pending();
    }
    // The view's picture along the straight line between two client pixels.
    std::vector<COLORREF> picture_along(POINT a, POINT b) const
    {
        std::vector<COLORREF> line;
        for (int32_t i = 1; i < 40; ++i) {
            const double t = i / 40.0;
            line.push_back(GetPixel(v->mem_dc, v->blit_x + static_cast<int>(a.x + t * (b.x - a.x)),
                                    v->blit_y + static_cast<int>(a.y + t * (b.y - a.y))));
        }
        return line;
    }

    HWND view = nullptr, client = nullptr;
    view_record* v = nullptr;
};

}  // namespace

TEST_F(cut_pick_clicks, a_contour_cut_is_picked_with_a_rubber_line_made_and_drawn_and_the_tool_stays_armed)
{
    fnd_results_available = 1;
    SendMessage(view, WM_COMMAND, 220, 0);
    plat_run_pending();
    ASSERT_EQ(v->contour_cut_state, 1);
    const POINT a = point_pixel(7), b = point_pixel(8);
    const std::vector<COLORREF> before = picture_along(a, b);

    click({a.x, a.y - 40});  // no point there: the tool waits
    EXPECT_EQ(v->contour_cut_state, 1);
    click(a);
    EXPECT_EQ(v->contour_cut_state, 2);
    EXPECT_EQ(status(0), "Pick the Second Cutting Point ...");
    // The rubber line runs through the first pick and the cursor across the whole window: it
    // shows beyond the first pick too, and stays there while the cursor moves along the line.
    const POINT beyond = {a.x + (a.x - b.x) / 10, a.y + (a.y - b.y) / 10};
    const POINT mid = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    const COLORREF plain = plat_read_window_pixel(client, beyond.x, beyond.y);
    move(mid);
    EXPECT_NE(plat_read_window_pixel(client, beyond.x, beyond.y), plain);
    move({mid.x + (b.x - a.x) / 10, mid.y + (b.y - a.y) / 10});
    EXPECT_NE(plat_read_window_pixel(client, beyond.x, beyond.y), plain);

    click(b);
    EXPECT_EQ(v->contour_cut_state, 1);  // ready for the next cut
    ASSERT_NE(v->contour_cut, nullptr);
    const contour_cut& cut = *static_cast<const contour_cut*>(v->contour_cut);
    // One station every 3 inches between the picks 20 units apart, both ends included.
    const double length = 20.0 * length_unit_factor;
    EXPECT_EQ(cut.station_count, static_cast<int32_t>(std::floor(length / 3.0)) + 1);
    const double pressure = unit_factor_or_one(factor_slot_area_loads);
    const int32_t middle = cut.station_count / 2;
    EXPECT_NEAR(cut_station_value(cut, middle, 16, 0), cut.stations[middle].point[0] / length_unit_factor * pressure,
                0.5 * pressure);
    // The refreshed picture carries the cut's diagram.
    EXPECT_NE(picture_along(a, b), before);
}

TEST_F(cut_pick_clicks, a_two_point_design_cut_is_picked_made_once_and_drawn)
{
    SendMessage(view, WM_COMMAND, 228, 0);
    plat_run_pending();
    ASSERT_EQ(v->cut2_state, 1);
    const POINT a = point_pixel(7), b = point_pixel(8);
    const std::vector<COLORREF> before = picture_along(a, b);
    click(b);
    EXPECT_EQ(v->cut2_state, 2);
    move({(a.x + b.x) / 2 + 30, (a.y + b.y) / 2});
    click({a.x, a.y - 40});  // no point: still waiting for the second
    EXPECT_EQ(v->cut2_state, 2);
    EXPECT_TRUE(free_design_cuts.empty());
    click(a);
    EXPECT_EQ(v->cut2_state, 1);
    ASSERT_EQ(free_design_cuts.size(), 1u);
    const design_cut& cut = free_design_cuts[0];
    // Ordered by plan x whatever the pick order; through the first pick.
    const double f = length_unit_factor;
    EXPECT_NEAR(cut.end_1[0], 0.0, 1e-9);
    EXPECT_NEAR(cut.end_2[0], 20.0 * f, 1e-9);
    EXPECT_NEAR(cut.end_1[2], 5.0 * f, 1e-9);
    EXPECT_NEAR(std::fabs(cut.plane_constant), 5.0 * f, 1e-9);
    EXPECT_TRUE(labels_equal(cut.label, "X1"));
    EXPECT_NE(picture_along(a, b), before);
}

// A design strip drawn point by point and ended with a double click is added once, at the
// picked corners.
TEST_F(cut_pick_clicks, a_strip_ended_by_a_double_click_is_added_once_at_its_corners)
{
    v->poly_draw_count = 1;
    v->poly_draw_kind = polygon_design_strip;
    click(point_pixel(1));
    click(point_pixel(3));
    click(point_pixel(6));
    const POINT last = point_pixel(4);
    plat_advance_clock(1000);
    plat_double_click(client, last.x, last.y);
    plat_run_pending();
    ASSERT_EQ(fnd_strip_count, 1);
    const fnd_strip& strip = fnd_strips[0];
    ASSERT_EQ(strip.point_count, 4);
    const double corners[4][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(strip.vertex_x[strip.points[i]], corners[i][0], 1e-9) << i;
        EXPECT_NEAR(strip.vertex_z[strip.points[i]], corners[i][1], 1e-9) << i;
    }
    EXPECT_EQ(v->poly_draw_count, 1);  // the tool stays armed
}

namespace {

// A 2D frame view with joints at (0, 0), (40, 0) and (40, 30) and no members.
class frame_cut_picks : public selection_view_test {
protected:
    void SetUp() override
    {
        selection_view_test::SetUp();
        product_variant = 2;
        for (const auto& at : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, 30.0}}) {
            joint_record& j = joint_data[joint_count++];
            init_node(&j);
            j.x = at.first;
            j.y = at.second;
        }
        view = open_active_view();
        v = record_of(view);
        client = client_of(view);
        current_view = v;
        frame_solution_done = 1;
    }
    POINT joint_pixel(int32_t n) const
    {
        double px, py;
        world_to_client(joint_data[n - 1].x, joint_data[n - 1].y, joint_data[n - 1].z, &px, &py);
        return {static_cast<LONG>(px), static_cast<LONG>(py)};
    }
    void click(POINT p)
    {
        plat_advance_clock(1000);
        plat_click(client, p.x, p.y);
        plat_run_pending();
    }
    void arm_and_pick_two()
    {
        SendMessage(view, WM_COMMAND, 209, 0);
        plat_run_pending();
        ASSERT_EQ(v->cut3_state, 1);
        click(joint_pixel(1));
        EXPECT_EQ(v->cut3_state, 2);
        EXPECT_EQ(status(0), "Pick the Second Cutting Point ...");
        click(joint_pixel(2));
        EXPECT_EQ(v->cut3_state, 3);
        EXPECT_EQ(status(0), "Pick the Third Cutting Point ...");
    }

    HWND view = nullptr, client = nullptr;
    view_record* v = nullptr;
};

}  // namespace

TEST_F(frame_cut_picks, the_third_pick_sums_the_forces_and_ends_the_tool)
{
    arm_and_pick_two();
    // No member lies in the cutting plane through joint 3: the summation says so.
    plat_answer_message_box(IDOK);
    click(joint_pixel(3));
    EXPECT_EQ(v->cut3_state, 0);
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].caption, "ERROR");
}

TEST_F(frame_cut_picks, losing_the_solution_while_the_third_point_follows_the_mouse_ends_the_tool)
{
    arm_and_pick_two();
    frame_solution_done = 0;
    const POINT p = joint_pixel(3);
    plat_mouse_move(client, p.x, p.y);
    plat_run_pending();
    EXPECT_EQ(v->cut3_state, 0);
    EXPECT_EQ(status(0), "");
    EXPECT_TRUE(plat_message_box_log().empty());
}
