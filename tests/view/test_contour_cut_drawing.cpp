// A contour cut picked over a solved slab mesh whose soil pressure equals plan X, then drawn:
// the stations carry the pressure, the integral is the area under it, and drawing the diagram a
// second time over the same picture takes it off again.

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/plate_element_forces.h"
#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "results/contour_cut.h"
#include "tests/platform/test_print_support.h"
#include "tests/view/deflected_view_fixture.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "view/contour_cut_drawing.h"
#include "view/cut_picks.h"

namespace {

class contour_cut_view : public deflected_view_test {
protected:
    void SetUp() override
    {
        deflected_view_test::SetUp();
        solved_slab_with_pressure_as_x();
        open_view(3);
        view->display_options.plate_draw = 1;
        view->display_options.plate_contours = 1;
        view->display_options.contour_value = 16;
        view->display_options.deflected_kind = 0;
    }
    // The picks arrive in window pixels: the picture's less the window's place in it.
    void client_pixel(double x, double z, int* px, int* py) const
    {
        pixel(x, 0, z, px, py);
        *px -= view->blit_x;
        *py -= view->blit_y;
    }
    void TearDown() override
    {
        current_view = view;
        view->contour_cut = free_view_object(static_cast<contour_cut*>(view->contour_cut));
        deflected_view_test::TearDown();
    }
};

TEST_F(contour_cut_view, a_picked_cut_samples_the_pressure_and_its_diagram_draws_and_erases)
{
    int x1, y1, x2, y2;
    client_pixel(1, 5, &x1, &y1);
    client_pixel(19, 5, &x2, &y2);
    ContourCut(nullptr, x1, y1, x2, y2);
    ASSERT_NE(view->contour_cut, nullptr);
    contour_cut& cut = *static_cast<contour_cut*>(view->contour_cut);
    ASSERT_GE(cut.station_count, 2);
    const double pressure = unit_factor_or_one(factor_slot_area_loads);
    for (int32_t i = 0; i < cut.station_count; ++i) {
        const double x = cut.stations[i].point[0] / length_unit_factor;
        EXPECT_EQ(cut.stations[i].plate, x < 10.0 ? 0 : 1) << i;
        // p = X across each plate; a station within the 0.05 band between two sub-triangles takes
        // the first, off by at most a twentieth of the plate's range of 10.
        EXPECT_NEAR(cut_station_value(cut, i, 16, 0), x * pressure, 0.5 * pressure) << i;
    }

    picture_canvas c(picture_side, picture_side);
    draw_contour_cut(c.dc);
    // The area under p = X between the two ends picked, about 180 = (19^2 - 1^2) / 2.
    const double a = cut.stations[0].point[0] / length_unit_factor;
    const double b = cut.stations[cut.station_count - 1].point[0] / length_unit_factor;
    EXPECT_NEAR(cut.total_integral, (b * b - a * a) / 2.0, 1.0);
    EXPECT_NEAR(cut.total_integral, 180.0, 5.0);
    EXPECT_DOUBLE_EQ(cut.negative_integral, 0.0);
    // Half way along, clear of the value texts at the ends, the base line is drawn ...
    int mx, my;
    pixel(10, 0, 5, &mx, &my);
    EXPECT_NE(GetPixel(c.dc, mx, my), RGB(255, 255, 255));
    // ... and drawing again over the same picture takes it off.
    draw_contour_cut(c.dc);
    EXPECT_EQ(GetPixel(c.dc, mx, my), RGB(255, 255, 255));
}

TEST_F(contour_cut_view, no_cut_is_made_while_the_plates_show_no_contours)
{
    view->display_options.plate_contours = 0;
    int x1, y1, x2, y2;
    client_pixel(1, 5, &x1, &y1);
    client_pixel(19, 5, &x2, &y2);
    ContourCut(nullptr, x1, y1, x2, y2);
    EXPECT_EQ(view->contour_cut, nullptr);
}

}  // namespace
