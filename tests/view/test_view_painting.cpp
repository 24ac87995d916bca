// Painting a foundation view: a tiny model drawn into a picture, checked at the pixels the
// projection gives, on screen and on a printer page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/product_variant.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/drawing_grids.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "settings/plot_options_file.h"
#include "tests/platform/test_print_support.h"
#include "tests/support/program/fnd_state.h"
#include "tests/view/picture_canvas.h"
#include "view/drawing_primitives.h"
#include "view/view_colours.h"
#include "view/view_painting.h"
#include "view/view_projection.h"
#include "view/view_record.h"
#include "view/view_state.h"

namespace {

constexpr COLORREF grey_page = 0x808080;

class ViewPainting : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        saved_variant = product_variant;
        product_variant = 3;
        init_plot_options();
        // Points at plan (X 0, Z 0), (X 20, Z 0) and (X 20, Z 10); a beam from the first to the second.
        const double at[3][2] = {{0, 0}, {20, 0}, {20, 10}};
        for (int32_t i = 0; i < 3; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = at[i][0];
            fnd_points[i].z = at[i][1];
        }
        fnd_point_count = 3;
        init_fnd_member(&fnd_beams[0]);
        fnd_beams[0].start_point = 1;
        fnd_beams[0].end_point = 2;
        fnd_beam_count = 1;
        view = new view_record{};
        view_state_init(view, 0, 0, 400, 300);
        current_view = view;
    }
    void TearDown() override
    {
        current_view = nullptr;
        view_state_free(view);
        report_to_printer = 0;
        print_line_scale = 1.0;
        product_variant = saved_variant;
        fnd_state_test::TearDown();
    }
    // The picture pixel of plan point (X, Z).
    static void pixel(double x, double z, int* px, int* py)
    {
        double fx, fy, depth;
        view_picture_pixel(*current_view, x, 0.0, z, &fx, &fy, &depth);
        *px = static_cast<int>(fx);
        *py = static_cast<int>(fy);
    }
    view_record* view = nullptr;
    int32_t saved_variant = 0;
};

TEST_F(ViewPainting, TheBeamAndPointsLieWhereTheProjectionPutsThem)
{
    picture_canvas c(picture_side, picture_side);
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    int bx, by, px, py, qx, qy;
    pixel(10, 0, &bx, &by);  // the beam's middle
    pixel(20, 10, &px, &py); // the point without a beam
    pixel(10, 5, &qx, &qy);  // empty plan
    EXPECT_EQ(GetPixel(c.dc, bx, by), clr_member);
    EXPECT_EQ(GetPixel(c.dc, px, py), clr_node_fill);  // inside its node circle
    EXPECT_EQ(GetPixel(c.dc, qx, qy), white);
    // The painted area is restored afterwards.
    EXPECT_EQ(view->draw_right, 400);

    // Unselected items are grey; items locked out by the unselection lock are not drawn.
    view->member_selection[0] = 0;
    view->joint_selection[2] = item_selected | item_hidden;
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    EXPECT_EQ(GetPixel(c.dc, bx, by), clr_member_unselected);
    EXPECT_EQ(GetPixel(c.dc, px, py), white);

    // Rendered slabs take the rendered pass, with or without a deflected shape to show.
    view->member_selection[0] = 1;
    view->display_options.plate_draw = 3;
    view->display_options.deflected_kind = 1;
    view->display_options.undeflected_shadow = 1;
    fnd_results_available = 1;
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    EXPECT_EQ(GetPixel(c.dc, bx, by), clr_member);
    fnd_results_available = 0;
    view->display_options.plate_draw = 1;

    // Black background on screen; beams hidden by their option.
    view->display_options.black_background = 1;
    view->display_options.member_draw = 0;
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    EXPECT_EQ(GetPixel(c.dc, bx, by), 0x000000u);
    EXPECT_EQ(GetPixel(c.dc, qx, qy), 0x000000u);
}

// Project grid lines run across the other direction's lines and on past them by the bubble size.
TEST_F(ViewPainting, ProjectGridLinesCrossThePlan)
{
    pg_h_count = 2;
    pg_h_location[0] = 0.0;
    pg_h_location[1] = 10.0;
    pg_v_count = 2;
    pg_v_location[0] = 0.0;
    pg_v_location[1] = 20.0;
    view->display_options.project_grid = 1;  // solid
    view->grid_line_color = 0x00C000;
    picture_canvas c(picture_side, picture_side);
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    int mx, my, ex, ey, ox, oy;
    pixel(5, 10, &mx, &my);  // on the line Z = 10, clear of the points
    pixel(20, 10, &ex, &ey); // its end at the last vertical line
    pixel(0, 10, &ox, &oy);
    EXPECT_EQ(GetPixel(c.dc, mx, my), 0x00C000u);
    // Extended by the bubble size (16 pixels) beyond the last vertical line.
    const double length = std::hypot(ex - ox, ey - oy);
    auto beyond = [&](double pixels) {
        return GetPixel(c.dc, ex + static_cast<int>(std::lround(pixels * (ex - ox) / length)),
                        ey + static_cast<int>(std::lround(pixels * (ey - oy) / length)));
    };
    EXPECT_EQ(beyond(12), 0x00C000u);
    EXPECT_EQ(beyond(20), white);
    // A horizontal line does not run on before the first vertical line.
    EXPECT_EQ(beyond(-length - 8), white);
    pg_h_count = pg_v_count = 0;
}

// The overhang is a number of pixels: at twice the zoom the lines still run 16 pixels past the
// last crossing line (horizontal lines) or start 16 pixels before the first (vertical lines).
// Without vertical lines nothing is drawn.
TEST_F(ViewPainting, ProjectGridOverhangIsPixelsAtEveryZoom)
{
    pg_h_count = 2;
    pg_h_location[0] = 0.0;
    pg_h_location[1] = 10.0;
    pg_v_count = 2;
    pg_v_location[0] = 0.0;
    pg_v_location[1] = 20.0;
    view->display_options.project_grid = 1;
    view->display_options.bubble_size = 16;
    view->grid_line_color = 0x00C000;
    for (double zoom : {1.0, 2.0}) {
        view->scale *= zoom;
        picture_canvas c(picture_side, picture_side);
        paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
        int ex, ey, fx, fy, ox, oy;
        pixel(20, 10, &ex, &ey);  // the horizontal line Z = 10 at the last vertical line
        pixel(0, 10, &ox, &oy);   // and at the first
        pixel(20, 0, &fx, &fy);   // the vertical line X = 20 at the first horizontal line
        const double length = std::hypot(ex - ox, ey - oy);
        const double ux = (ex - ox) / length, uy = (ey - oy) / length;
        EXPECT_EQ(GetPixel(c.dc, ex + static_cast<int>(std::lround(14 * ux)), ey + static_cast<int>(std::lround(14 * uy))),
                  0x00C000u) << zoom;
        EXPECT_EQ(GetPixel(c.dc, ex + static_cast<int>(std::lround(19 * ux)), ey + static_cast<int>(std::lround(19 * uy))),
                  white) << zoom;
        // The vertical line runs on before Z = 0, away from Z = 10.
        const double vlength = std::hypot(fx - ex, fy - ey);
        const double vx = (fx - ex) / vlength, vy = (fy - ey) / vlength;
        EXPECT_EQ(GetPixel(c.dc, fx + static_cast<int>(std::lround(14 * vx)), fy + static_cast<int>(std::lround(14 * vy))),
                  0x00C000u) << zoom;
        EXPECT_EQ(GetPixel(c.dc, fx + static_cast<int>(std::lround(19 * vx)), fy + static_cast<int>(std::lround(19 * vy))),
                  white) << zoom;
    }
    pg_v_count = 0;
    picture_canvas empty(picture_side, picture_side);
    paint_model_view(empty.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    int mx, my;
    pixel(5, 10, &mx, &my);
    EXPECT_EQ(GetPixel(empty.dc, mx, my), white);
    pg_h_count = 0;
}

// Every paint loads the colour set of its background; paper always takes the white set.
TEST_F(ViewPainting, EachPaintLoadsTheColoursOfItsBackground)
{
    picture_canvas c(picture_side, picture_side);
    view->display_options.black_background = 1;
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    EXPECT_EQ(legend_palette[0], RGB(0, 255, 255));
    EXPECT_EQ(legend_palette[11], RGB(255, 255, 255));
    report_to_printer = 1;
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    EXPECT_EQ(legend_palette[0], RGB(0, 0, 255));
    EXPECT_EQ(legend_palette[11], RGB(255, 192, 203));
}

// On paper the page keeps what it has (no background fill, white whatever the screen shows), and
// the axes triad sits framed in the corner of the printed area.
TEST_F(ViewPainting, APrintedViewLeavesThePageAndFramesTheAxes)
{
    picture_canvas c(picture_side, picture_side);
    RECT all{0, 0, picture_side, picture_side};
    HBRUSH brush = CreateSolidBrush(grey_page);
    FillRect(c.dc, &all, brush);
    DeleteObject(brush);
    view->display_options.black_background = 1;
    view->display_options.show_axes = 1;
    report_to_printer = 1;
    print_line_scale = 1.0;
    int bx, by, qx, qy;
    pixel(10, 0, &bx, &by);
    pixel(10, 5, &qx, &qy);
    paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
    EXPECT_EQ(GetPixel(c.dc, qx, qy), grey_page);
    EXPECT_EQ(GetPixel(c.dc, bx, by), clr_member);
    // The frame of side axes_window_size from the area's top-left corner, white inside.
    EXPECT_EQ(GetPixel(c.dc, 0, 0), 0x000000u);
    EXPECT_EQ(GetPixel(c.dc, axes_window_size - 1, 10), 0x000000u);
    EXPECT_EQ(GetPixel(c.dc, 3, axes_window_size - 10), white);
    EXPECT_EQ(GetPixel(c.dc, axes_window_size + 5, 10), grey_page);
}

// Reactions of the shown combination: a force pushes on its point, the largest reaction_scale
// pixels long; nothing without the mask or without a solution.
TEST_F(ViewPainting, ReactionsPushOnTheirPoints)
{
    fnd_results_for_combination(0).reactions.assign(1, reaction_result{});
    reaction_result& r = fnd_results.combinations[0].reactions[0];
    r.item = 1;  // the point at plan (0, 0)
    r.assembled = 0;
    r.values[0] = 50.0;  // along +X: the tail stands on the -X side
    view->results_combination = 0;
    view->reaction_scale = 80;
    int tx, ty, wx, wy;
    pixel(0, 0, &tx, &ty);
    pixel(-1, 0, &wx, &wy);
    const double length = std::hypot(wx - tx, wy - ty);
    auto along = [&](double pixels) {
        return std::pair<int, int>{tx + static_cast<int>(std::lround(pixels * (wx - tx) / length)),
                                   ty + static_cast<int>(std::lround(pixels * (wy - ty) / length))};
    };
    const auto shaft = along(50), past_tail = along(90);
    struct {
        int32_t mask, solved;
        bool drawn;
    } cases[] = {{1, 1, true}, {0, 1, false}, {4, 1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        view->display_options.reaction_mask = c.mask;
        fnd_results_available = c.solved;
        picture_canvas canvas(picture_side, picture_side);
        paint_model_view(canvas.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
        EXPECT_EQ(GetPixel(canvas.dc, shaft.first, shaft.second) == clr_reaction, c.drawn) << c.mask << c.solved;
        EXPECT_EQ(GetPixel(canvas.dc, past_tail.first, past_tail.second), white) << c.mask << c.solved;
    }
    fnd_results_available = 0;
    clear_fnd_results_store();
}

// The frame programs draw unselected members in the unselected pass, thin and grey, and leave the
// selected ones to the main pass.
TEST_F(ViewPainting, FrameMembersLeftUnselectedAreDrawnGrey)
{
    product_variant = 2;
    init_node(&joint_data[0]);
    init_node(&joint_data[1]);
    joint_data[1].x = 20.0;
    joint_count = 2;
    init_bm_data(&bm_data[0]);
    bm_data[0].i_joint = 1;
    bm_data[0].j_joint = 2;
    member_count = 1;
    view_state_free(view);
    view = new view_record{};
    view_state_init(view, 0, 0, 400, 300);
    current_view = view;
    view->display_options.member_draw = 1;
    double fx, fy, depth;
    view_picture_pixel(*view, 10.0, 0.0, 0.0, &fx, &fy, &depth);
    const int mx = static_cast<int>(fx), my = static_cast<int>(fy);
    for (const uint8_t flags : {uint8_t{0}, item_selected}) {
        view->member_selection[0] = flags;
        picture_canvas c(picture_side, picture_side);
        paint_model_view(c.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
        EXPECT_EQ(GetPixel(c.dc, mx, my), flags ? 0xC80000u : clr_member_unselected) << int(flags);
    }
}

// A view printed on the PDF printer: one page that a PDF reader opens, carrying the triad's
// axis labels as text.
TEST_F(ViewPainting, APrintedViewIsAPdfPage)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    scratch_folder folder;
    plat_set_printer_folder(folder.path().c_str());
    HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Plan view";
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
    view->display_options.show_axes = 1;
    report_to_printer = 1;
    print_line_scale = std::min(height / 300.0, width / 400.0) * 0.5;
    paint_model_view(dc, nullptr, 0, 0, width - 1, height - 1);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);
    DeleteDC(dc);
    const std::vector<std::string> files = plat_printed_files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(pdf_info(files[0], "Pages:"), "Pages: 1");
    const std::string text = command_output("pdftotext '" + files[0] + "' -");
    EXPECT_NE(text.find('X'), std::string::npos) << text;
    EXPECT_NE(text.find('Z'), std::string::npos) << text;
    EXPECT_EQ(text.find('Y'), std::string::npos) << text;  // the foundation triad has no Y axis
}

}  // namespace

namespace {

// The black set leaves the vibration bands as the white set loaded them; a set other than 0 or 1
// changes nothing.
TEST(ViewColours, OnlyTheWhiteSetLoadsTheVibrationBands)
{
    set_view_colours(0);
    vibration_accel_colours[1] = RGB(1, 2, 3);
    set_view_colours(1);
    EXPECT_EQ(vibration_accel_colours[1], RGB(1, 2, 3));
    EXPECT_EQ(clr_member, RGB(255, 255, 255));
    EXPECT_EQ(ratio_band_colours[0], RGB(255, 255, 255));
    set_view_colours(2);
    EXPECT_EQ(clr_member, RGB(255, 255, 255));
    set_view_colours(0);
    EXPECT_EQ(vibration_accel_colours[1], RGB(255, 0, 0));
    EXPECT_EQ(clr_member, RGB(0, 0, 0));
    EXPECT_EQ(ratio_band_colours[0], RGB(0, 0, 0));
}

}  // namespace
