// The footing, pile, pedestal, soil region and retaining wall layers as the painting of a
// foundation view calls them: only at selected points, the walls of the rendered model left to
// the model pass, and the whole plan printed to a PDF page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "platform/print.h"
#include "platform/testing.h"
#include "platform/testing_record.h"
#include "tests/platform/test_print_support.h"
#include "tests/view/fnd_layer_fixture.h"
#include "units/unit_factors.h"
#include "view/view_orientation.h"
#include "view/view_painting.h"

namespace {

class SupportLayersPainting : public fnd_layer_test {
protected:
    void SetUp() override
    {
        fnd_layer_test::SetUp();
        feet_and_inches();
        // Points: a footing at (0, 0), a pile cap at (20, 0), a single pile at (0, 20), wall ends
        // (10, 30) and (30, 30).
        const double at[5][2] = {{0, 0}, {20, 0}, {0, 20}, {10, 30}, {30, 30}};
        for (int32_t i = 0; i < 5; ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = at[i][0];
            fnd_points[i].z = at[i][1];
        }
        fnd_point_count = 5;
        fnd_footing_def_count = 1;
        init_footing(&fnd_footing_defs[0]);
        fnd_footing_defs[0].max_length = fnd_footing_defs[0].min_length = 6;
        fnd_footing_defs[0].max_width = fnd_footing_defs[0].min_width = 6;
        fnd_footing_defs[0].max_thickness = fnd_footing_defs[0].min_thickness = 18;
        define_four_pile_cap();  // pile definition 0, cap definition 0
        fnd_point_supports[0] = {1, 0, 0.0, 0, 0.0};
        fnd_point_supports[1] = {2, 0, 0.0, 2, 30.0};  // after one footing and one pile definition
        fnd_point_supports[2] = {3, 0, 0.0, 1, 0.0};
        fnd_point_support_count = 3;
        init_fnd_pedestal(&fnd_pedestals[0]);
        fnd_pedestals[0].point = 1;
        std::strcpy(fnd_pedestals[0].shape, "CRECT16X16");
        fnd_pedestals[0].height = 24;
        fnd_pedestal_count = 1;
        init_soil_region(&fnd_soil_regions[0]);
        const int32_t corners[4] = {1, 2, 5, 4};
        std::copy(corners, corners + 4, fnd_soil_regions[0].points);
        fnd_soil_regions[0].point_count = 4;
        fnd_soil_region_count = 1;
        init_retaining_wall(&fnd_retainwall_defs[0]);
        fnd_retainwall_def_count = 1;
        init_fnd_retaining_wall(&fnd_retainingwall_values[0]);
        fnd_retainingwall_values[0].start_point = 4;
        fnd_retainingwall_values[0].end_point = 5;
        fnd_retainingwall_values[0].definition = 0;
        fnd_retaining_wall_count = 1;
        display_options_block& o = view->display_options;
        o.show_footings = o.show_piles = o.show_pile_caps = o.show_pedestals = 1;
        o.show_soil_regions = o.show_retaining_walls = 1;
        o.show_joints = 1;
        reset_view_isometric(view);
        view->scale = 10.0;
        place(15, 0, 15, picture_side / 2, picture_side / 2);
    }
    std::shared_ptr<const plat_dc_record> paint(plat_recording_dc& rec)
    {
        rec = plat_create_recording_dc(picture_side, picture_side);
        paint_model_view(rec.dc, nullptr, 0, 0, picture_side - 1, picture_side - 1);
        return rec.record;
    }
    static size_t lines_in(const plat_dc_record& r, COLORREF colour)
    {
        return static_cast<size_t>(
            std::count_if(r.lines.begin(), r.lines.end(), [&](const plat_line_run& l) { return l.colour == colour; }));
    }
};

// Every layer shows up in the wireframe plan; an unselected point shows neither its pile nor its
// footing.
TEST_F(SupportLayersPainting, LayersAtSelectedPointsOnly)
{
    plat_recording_dc all;
    auto r = paint(all);
    EXPECT_GT(lines_in(*r, legend_palette[0]), 0u);        // the footing's lines
    EXPECT_GT(lines_in(*r, RGB(204, 102, 0)), 0u);         // the soil region
    EXPECT_GT(lines_in(*r, wall_colours[0]), 0u);          // the retaining wall
    const size_t pile_lines = lines_in(*r, pile_colours[0]);
    EXPECT_GT(pile_lines, 0u);                             // the single pile and the cap's piles
    plat_delete_recording_dc(all);

    view->joint_selection[0] = 0;  // the footing's point
    view->joint_selection[2] = 0;  // the single pile's point
    plat_recording_dc some;
    r = paint(some);
    EXPECT_EQ(lines_in(*r, legend_palette[0]), 0u);
    EXPECT_LT(lines_in(*r, pile_colours[0]), pile_lines);
    plat_delete_recording_dc(some);
}

// Walls shown rendered in the rendered pass belong to the model pass, not to the wall layer:
// they are shaded once, as the wall layer alone shades them in the wireframe pass.
TEST_F(SupportLayersPainting, RenderedWallsAreLeftToTheModelPass)
{
    view->display_options.show_retaining_walls = 3;
    view->display_options.member_transparency = 0;
    auto wall_fills = [](const std::shared_ptr<const plat_dc_record>& r) {
        return std::count_if(r->fills.begin(), r->fills.end(),
                             [](const plat_fill_run& f) { return f.colour == wall_colours[0]; });
    };
    plat_recording_dc wire;
    const auto once = wall_fills(paint(wire));
    EXPECT_GT(once, 0);  // wireframe pass: the wall layer shades it
    plat_delete_recording_dc(wire);
    view->display_options.plate_draw = 3;
    view->display_options.show_footings = view->display_options.show_pile_caps = 1;
    plat_recording_dc rendered;
    EXPECT_EQ(wall_fills(paint(rendered)), once);
    plat_delete_recording_dc(rendered);
}

// The whole plan with shaded footings and walls and a numbered pile cap prints to a PDF page a reader opens.
TEST_F(SupportLayersPainting, PrintsToAPdfPage)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    display_options_block& o = view->display_options;
    o.show_footings = o.show_piles = o.show_pedestals = 3;
    o.show_pile_caps = 1 | 8;
    o.show_retaining_walls = 3;
    o.soil_region_labels = 2;
    scratch_folder folder;
    plat_set_printer_folder(folder.path().c_str());
    HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    DOCINFO info{};
    info.cbSize = sizeof info;
    info.lpszDocName = "Foundation plan";
    ASSERT_GT(StartDoc(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    const int width = GetDeviceCaps(dc, HORZRES), height = GetDeviceCaps(dc, VERTRES);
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
    EXPECT_NE(text.find('4'), std::string::npos) << text;  // a pile number of the cap
}

}  // namespace
