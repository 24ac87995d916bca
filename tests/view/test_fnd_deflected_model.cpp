// Foundation beams as thin deflected lines: each piece between the points on a beam at its
// points' deflected elevations, pieces wholly inside the start support's footprint left out and
// a piece reaching into it pulled back to the footprint's edge; painted in the wireframe pass
// only when the shown combination has results.
#include <gtest/gtest.h>

#include <cstring>

#include "files/fnd_results_file.h"
#include "files/fnd_results_file_store.h"
#include "model/fnd_definitions.h"
#include "tests/view/layer_view_fixture.h"
#include "tests/view/picture_canvas.h"
#include "view/deflected_points.h"
#include "view/fnd_deflected_model.h"

namespace {

class FndDeflectedBeams : public layer_view_test {
protected:
    void SetUp() override
    {
        layer_view_test::SetUp();
        // Points along X at 0, 10, 20 and 30, one beam from the first to the last.
        for (int32_t n = 1; n <= 4; ++n)
            point(n, 10.0 * (n - 1), 0.0);
        fnd_beam& beam = fnd_beams[0];
        init_fnd_member(&beam);
        beam.start_point = 1, beam.end_point = 4;
        beam.member_flags |= item_active_bit;
        fnd_beam_count = 1;
        // A 24-wide footing at the first point: it reaches 12 along the beam.
        footing_def& d = fnd_footing_defs[0];
        init_footing(&d);
        d.min_width = d.max_width = 24.0;
        d.min_length = d.max_length = 24.0;
        fnd_footing_def_count = 1;
        init_point_support(&fnd_point_supports[0]);
        fnd_point_supports[0].point = 1;
        fnd_point_supports[0].definition = 0;
        fnd_point_support_count = 1;

        fnd_LC_count = 1;
        init_fnd_load_combination(&fnd_LC_data[0]);
        fnd_LC_data[0].solve = fnd_LC_data[0].solved = 1;
        fnd_combination_results& lc = fnd_results_for_combination(0);
        lc.deflections.assign(4, force_result{});
        for (int32_t n = 0; n < 4; ++n) {
            lc.deflections[n].header.item = n;
            lc.deflections[n].values[1] = 2.0;
        }
        fnd_results_available = 1;
        view->results_combination = 0;
        view->deflection_scale = 1.0;
        view->display_options.deflected_kind = 1;
        view->display_options.member_draw = 1;
        centre_on(15, 0, 0);
    }
    void TearDown() override
    {
        clear_fnd_results_store();
        fnd_results_available = 0;
        layer_view_test::TearDown();
    }
    // The deflected elevation every point stands at.
    double sunk() const { return -2.0 * deflection_source().factor(); }
    bool lit_at(const picture_canvas& c, double x) const
    {
        const auto [px, py] = at(x, sunk(), 0.0);
        return GetPixel(c.dc, px, py) == clr_deflected;
    }
};

// The piece from 0 to 10 lies wholly inside the footing's reach of 12 and is left out; the piece
// from 10 to 20 starts at 12; the rest runs to the beam's end, all at the deflected elevation.
TEST_F(FndDeflectedBeams, PiecesInsideTheFootprintAreLeftOut)
{
    ASSERT_NE(sunk(), 0.0);
    picture_canvas c(side, side);
    draw_fnd_deflected_beam_lines(c.dc);
    for (double x : {2.0, 6.0, 11.0})
        EXPECT_FALSE(lit_at(c, x)) << x;
    for (double x : {13.0, 17.0, 25.0, 29.5})
        EXPECT_TRUE(lit_at(c, x)) << x;
    // Nothing at the undeflected beam line.
    const auto [px, py] = at(25.0, 0.0, 0.0);
    EXPECT_NE(GetPixel(c.dc, px, py), clr_deflected);
}

// Only the line display draws them; painting a wireframe view draws them while the combination
// has results and not without.
TEST_F(FndDeflectedBeams, DrawnByTheWireframePassWithResultsOnly)
{
    view->display_options.member_draw = 2;
    picture_canvas shaded(side, side);
    draw_fnd_deflected_beam_lines(shaded.dc);
    EXPECT_FALSE(lit_at(shaded, 25.0));
    view->display_options.member_draw = 1;
    view->display_options.plate_draw = 1;
    picture_canvas painted(side, side);
    paint_model_view(painted.dc, nullptr, 0, 0, side - 1, side - 1);
    EXPECT_TRUE(lit_at(painted, 25.0));
    fnd_results_available = 0;
    picture_canvas bare(side, side);
    paint_model_view(bare.dc, nullptr, 0, 0, side - 1, side - 1);
    EXPECT_FALSE(lit_at(bare, 25.0));
}

}  // namespace

namespace {

// The rendered beam hangs from its deflected points; nothing stays at the undeflected position.
// The call clears the view's slab transparency and value size.
TEST_F(FndDeflectedBeams, RenderedModelStandsAtTheDeflectedPosition)
{
    const char shape[] = "CRECT12X24";
    std::memset(fnd_beams[0].shape, ' ', sizeof fnd_beams[0].shape);
    std::memcpy(fnd_beams[0].shape, shape, std::strlen(shape));
    view->deflection_scale = 60.0;
    const double drop = sunk();
    ASSERT_LT(drop, -4.0);
    view->display_options.member_draw = 2;
    view->display_options.plate_transparency = 40;
    view->display_options.plate_value_size = 3;
    picture_canvas c(side, side);
    render_fnd_deflected_model(c.dc, nullptr);
    auto lit = [&](double x, double y) {
        const auto [px, py] = at(x, y, 0.0);
        return c.lit(px, py);
    };
    EXPECT_TRUE(lit(25.0, drop - 0.5));
    EXPECT_FALSE(lit(25.0, -0.5));
    EXPECT_EQ(view->display_options.plate_transparency, 0);
    EXPECT_EQ(view->display_options.plate_value_size, 0);
}

// Nothing with no deflected shape chosen, or with a combination shape but no results.
TEST_F(FndDeflectedBeams, RenderedModelNeedsResults)
{
    view->display_options.member_draw = 1;
    for (int32_t kind : {0, 1}) {
        view->display_options.deflected_kind = kind;
        fnd_results_available = kind == 0 ? 1 : 0;
        picture_canvas c(side, side);
        render_fnd_deflected_model(c.dc, nullptr);
        EXPECT_FALSE(lit_at(c, 25.0)) << kind;
    }
    fnd_results_available = 1;
    view->display_options.deflected_kind = 1;
    picture_canvas c(side, side);
    render_fnd_deflected_model(c.dc, nullptr);
    EXPECT_TRUE(lit_at(c, 25.0));
}

}  // namespace
