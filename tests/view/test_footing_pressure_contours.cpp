// The bands of soil pressure painted under a footing in the model view, in plan (ft), with the
// footing 10 ft long (local z) and 6 ft wide (local x) on a point at the origin; ft and in units.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "design/footing_solution.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "tests/support/program/fnd_state.h"
#include "units/unit_factors.h"
#include "view/footing_pressure_contours.h"
#include "view/plate_contours.h"

namespace {

class footing_pressure_contours : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        length_unit_factor = 12;
        section_dimension_factor = 1;
        for (int32_t k = 0; k < contour_level_count; ++k)
            saved_[k] = contour_level_bounds[k], contour_level_bounds[k] = 9.0 - k;  // 9, 8, ... 1
        fnd_point_count = 1;
        init_fnd_point(&fnd_points[0]);
        r_ = std::make_unique<footing_solution>();
        r_->support_index = 0;
        r_->designed = 1;
        r_->length = 10;
        r_->width = 6;
        r_->thickness = 24;
    }
    void TearDown() override
    {
        for (int32_t k = 0; k < contour_level_count; ++k)
            contour_level_bounds[k] = saved_[k];
        reset_unit_factors();
        fnd_state_test::TearDown();
    }
    footing_pressure_frame frame() const
    {
        const double x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
        return footing_pressure_frame_of(*r_, x, z);
    }
    static double area(const footing_pressure_band& b)
    {
        double a = 0;
        for (size_t i = 0; i < b.x.size(); ++i) {
            const size_t j = (i + 1) % b.x.size();
            a += b.x[i] * b.z[j] - b.x[j] * b.z[i];
        }
        return std::fabs(a) / 2;
    }
    double saved_[contour_level_count] = {};
    std::unique_ptr<footing_solution> r_;
    static constexpr double k = 1.0 / 12;  // one dimension unit in ft
};

TEST_F(footing_pressure_contours, full_contact_takes_the_band_of_the_greatest_pressure)
{
    const footing_pressure_frame f = frame();
    EXPECT_DOUBLE_EQ(f.y, -2.0);                 // 24 in below the point
    EXPECT_DOUBLE_EQ(f.half_length, 5 + 2 * k);  // 2 dimension units beyond the footing
    EXPECT_DOUBLE_EQ(f.half_width, 3 + 2 * k);
    // 5.5 ksf lies below the levels 9, 8, 7 and 6: band 4.
    auto bands = footing_pressure_bands(f, 1, 5.5, 2.0, -1, -1);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].band, 4);
    EXPECT_NEAR(area(bands[0]), (10 + 4 * k) * (6 + 4 * k), 1e-9);
    bands = footing_pressure_bands(f, 1, 0.0, 0.0, -1, -1);
    EXPECT_EQ(bands[0].band, 9);
}

TEST_F(footing_pressure_contours, one_distance_gives_strips_from_the_corner_edge)
{
    const footing_pressure_frame f = frame();
    // p_max 5.5: four levels above, n = 6 strips. Only dz = 60 in (5 ft, shorter than the 10 ft
    // length): strips 5 / 6 ft wide from the left edge (+z) for corner A.
    auto bands = footing_pressure_bands(f, 1, 5.5, 0.5, 60, -1);
    ASSERT_EQ(bands.size(), 6u);
    const double w = 5.0 / 6;
    EXPECT_DOUBLE_EQ(std::max(bands[1].z[0], bands[1].z[1]), 5 - w);
    EXPECT_DOUBLE_EQ(std::min(bands[1].z[0], bands[1].z[1]), 5 - 2 * w);
    // The step (5.5 - 0.5) / 5 = 1: band k has 5.5 - k, bands 4, 5, 6, 7, 8, 9.
    for (int32_t j = 0; j < 6; ++j)
        EXPECT_EQ(bands[j].band, 4 + j);
    // Beyond the zero line nothing is painted.
    EXPECT_DOUBLE_EQ(std::min(bands[5].z[0], bands[5].z[1]), 0.0);
    // Corner C starts at the right edge; dz longer than the length gives length / n strips.
    bands = footing_pressure_bands(f, 3, 5.5, 0.5, 240, -1);
    EXPECT_DOUBLE_EQ(std::min(bands[0].z[0], bands[0].z[1]), -5 - 2 * k);
    EXPECT_DOUBLE_EQ(std::max(bands[0].z[0], bands[0].z[1]), -5 + 10.0 / 6);
}

TEST_F(footing_pressure_contours, oblique_bands_and_a_zero_dz)
{
    const footing_pressure_frame f = frame();
    const double painted = (10 + 4 * k) * (6 + 4 * k);
    // The zero line beyond the far corner: the bands cover the whole painted area.
    double total = 0;
    for (const auto& b : footing_pressure_bands(f, 1, 5.5, 0.5, 600, 400))
        total += area(b);
    EXPECT_NEAR(total, painted, 1e-6);
    // Inside: the part beyond it stays unpainted (triangle of legs 5 and 3 ft, less the margin).
    total = 0;
    for (const auto& b : footing_pressure_bands(f, 1, 5.5, 0.5, 60, 36))
        total += area(b);
    EXPECT_LT(total, painted / 2);
    EXPECT_GT(total, 5 * 3 / 2.0);
    // dz of 0 is the case of dx alone: strips across the width, no division by zero.
    const auto bands = footing_pressure_bands(f, 1, 5.5, 0.5, 0, 36);
    ASSERT_EQ(bands.size(), 6u);
    EXPECT_DOUBLE_EQ(std::max(bands[1].x[0], bands[1].x[2]), 3 - 0.5);
}

TEST_F(footing_pressure_contours, an_undesigned_footing_shows_its_definition_mean)
{
    fnd_footing_def_count = 1;
    init_footing(&fnd_footing_defs[0]);
    fnd_footing_defs[0].min_length = 4, fnd_footing_defs[0].max_length = 8;
    fnd_footing_defs[0].min_width = 2, fnd_footing_defs[0].max_width = 6;
    r_->designed = 0;
    r_->footing_def_index = 0;
    const footing_pressure_frame f = frame();
    EXPECT_DOUBLE_EQ(f.length, 6);
    EXPECT_DOUBLE_EQ(f.width, 4);
    EXPECT_DOUBLE_EQ(f.y, -k);  // one dimension unit below the point
}

}  // namespace
