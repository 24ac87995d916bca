// The design strip plans: which strips each command takes, where a strip's number stands, and
// the schedule rows.
#include <gtest/gtest.h>

#include <cmath>

#include "design/bar_size_table.h"
#include "exchange/dxf/plan_drawing.h"
#include "exchange/dxf_exports.h"
#include "results/strip_design_cuts.h"
#include "tests/exchange/plan_dxf_fixture.h"
#include "units/unit_labels.h"

namespace {

class strip_dxf : public plan_dxf_test {
protected:
    void SetUp() override
    {
        plan_dxf_test::SetUp();
        if (rebar_data_count == 0)
            init_rebar_data();
    }
    void TearDown() override
    {
        for (int32_t k = 0; k < fnd_strip_count; ++k)
            fnd_strip_designs[k] = {};
        plan_dxf_test::TearDown();
    }
    // A strip of the rectangle x0..x1 by z0..z1 (ft), bars at `angle` degrees.
    fnd_strip& strip(double x0, double z0, double x1, double z1, double angle)
    {
        fnd_strip& s = *init_design_strip(&fnd_strips[fnd_strip_count++]);
        const double xs[] = {x0, x1, x1, x0}, zs[] = {z0, z0, z1, z1};
        s.point_count = 4;
        for (int k = 0; k < 4; ++k) {
            s.vertex_x[k] = xs[k];
            s.vertex_z[k] = zs[k];
        }
        s.rebar_angle = angle;
        return s;
    }
    std::vector<dxf_entity> export_strips(int32_t vertical)
    {
        const std::string file = path(vertical ? "v.dxf" : "h.dxf");
        EXPECT_EQ(export_design_strips_dxf(file.c_str(), vertical), 1);
        if (ezdxf_available())
            EXPECT_EQ(ezdxf_verdict(file), "");
        return dxf_entities(file);
    }
};

TEST_F(strip_dxf, a_strip_at_45_degrees_is_vertical_and_at_44_horizontal)
{
    EXPECT_FALSE(strip_is_horizontal(45));
    EXPECT_TRUE(strip_is_horizontal(44));
    EXPECT_TRUE(strip_is_horizontal(180));
    EXPECT_FALSE(strip_is_horizontal(90));
    EXPECT_FALSE(strip_is_horizontal(135));
}

TEST_F(strip_dxf, each_command_draws_its_own_strips_and_schedule_rows)
{
    grid({0, 30}, {0, 20});
    const int32_t a = point(0, 0), b = point(30, 0), c = point(30, 20), d = point(0, 20);
    slab({a, b, c, d}, 12);
    strip(0, 0, 30, 4, 0);
    strip(0, 8, 30, 12, 10);
    fnd_strip_designs[0].bottom = {3, 12, ""};
    fnd_strip_designs[1].top = {4, 10, ""};
    fnd_strip_designs[1].bottom = {4, 10, ""};

    const auto vertical = export_strips(1);
    EXPECT_EQ(dxf_of(vertical, "POLYLINE", "S_CONC_SLAB_VBAR").size(), 1u + 2u + 3u) << "the header cells only";
    EXPECT_EQ(dxf_of(vertical, "POLYLINE", "S_CONC_SLAB").size(), 1u);
    EXPECT_EQ(dxf_of(vertical, "LINE", "S_GRID").size(), 4u);
    EXPECT_NE(dxf_text_entity(vertical, " Plan Vertical Design Strip Schedule "), nullptr);

    const auto horizontal = export_strips(0);
    const auto texts = dxf_of(horizontal, "TEXT", "S_CONC_SLAB_HBAR");
    const std::string bar3 = trimmed(rebar_data[3].name), bar4 = trimmed(rebar_data[4].name);
    const std::string label = dimension_unit_label;
    EXPECT_NE(dxf_text_entity(horizontal, bar3 + " @ 12 " + label + " max"), nullptr);
    EXPECT_NE(dxf_text_entity(horizontal, bar4 + " @ 10 " + label + " max"), nullptr);
    int dashes = 0;
    for (const dxf_entity& e : texts)
        dashes += e.text(1) == "-";
    EXPECT_EQ(dashes, 1) << "strip 1 has no top bars";

    // The number of strip 1 stands 3 x 0.8 th from its later lowest corner (30, 0) towards the
    // middle of that corner's neighbours, (15, 2) ft.
    const dxf_entity* number = nullptr;
    for (const dxf_entity& e : texts)
        if (e.text(1) == "1" && std::fabs(e.real(40) - 0.8 * 14) < 1e-9)
            number = &e;
    ASSERT_NE(number, nullptr);
    const double dx = -15 * 12, dy = 2 * 12, length = std::hypot(dx, dy), reach = 3 * 0.8 * 14;
    EXPECT_NEAR(number->real(10), 360 + reach * dx / length, 1e-3);
    EXPECT_NEAR(number->real(20), reach * dy / length, 1e-3);
}

}  // namespace
