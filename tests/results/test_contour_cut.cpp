// Contour cuts built over small plates in the X-Z plan (Y up), seen from above: station spacing,
// trimming and bridging, the element that takes an overlapped station, interpolation through the
// sub-triangles and the soil-pressure floor at 0.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "results/contour_cut.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

// Values of a field f(x, z) at the element corners, the same in every component.
struct field_plates {
    std::vector<contour_cut_element> elements;
    double (*field)(double x, double z) = nullptr;

    void add(int32_t row, std::vector<std::array<double, 3>> corners)
    {
        contour_cut_element e{};
        e.plate = row;
        e.wall_panel = -1;
        e.corner_count = static_cast<int32_t>(corners.size());
        for (int32_t k = 0; k < e.corner_count; ++k)
            for (int32_t i = 0; i < 3; ++i)
                e.corners[k][i] = corners[static_cast<size_t>(k)][static_cast<size_t>(i)];
        e.ex[0] = 1.0, e.ey[2] = -1.0, e.ez[1] = 1.0;
        elements.push_back(e);
    }
    contour_corner_values values() const
    {
        return [this](int32_t element, int32_t corner, int32_t combination, double out[contour_component_count]) {
            const double* p = elements[static_cast<size_t>(element)].corners[corner];
            for (int32_t q = 0; q < contour_component_count; ++q)
                out[q] = field(p[0], p[2]) * (combination + 1);
        };
    }
};

// A cut along z = z0 from x0 to x1 at height 0, seen from above.
contour_cut_setup along_x(double x0, double x1, double z0, std::vector<int32_t> solved = {1})
{
    contour_cut_setup s{};
    s.a[0] = x0, s.a[2] = z0;
    s.b[0] = x1, s.b[2] = z0;
    s.c[0] = x0, s.c[2] = z0 - 1.0;
    s.solved = std::move(solved);
    s.merge_tolerance = 0.12;
    s.no_negative_soil = true;
    return s;
}

struct cut_owner {
    contour_cut* cut;
    ~cut_owner() { free_view_object(cut); }
};

double linear_x(double x, double) { return x; }

}  // namespace

TEST(contour_cut, one_station_every_three_inches_both_ends_included)
{
    const contour_cut_setup s = along_x(0.0, 120.0, 0.0);
    cut_owner owner{build_contour_cut(s, {}, {})};
    ASSERT_NE(owner.cut, nullptr);
    ASSERT_EQ(owner.cut->station_count, 41);  // floor(120 / 3) + 1
    EXPECT_DOUBLE_EQ(owner.cut->stations[0].point[0], 0.0);
    EXPECT_DOUBLE_EQ(owner.cut->stations[40].point[0], 120.0);
    EXPECT_EQ(owner.cut->stations[20].plate, -1);
}

TEST(contour_cut, picks_closer_than_three_inches_give_one_station_at_the_first_pick)
{
    const contour_cut_setup s = along_x(4.0, 6.0, 1.0);
    cut_owner owner{build_contour_cut(s, {}, {})};
    ASSERT_NE(owner.cut, nullptr);
    ASSERT_EQ(owner.cut->station_count, 1);
    EXPECT_DOUBLE_EQ(owner.cut->stations[0].point[0], 4.0);
    EXPECT_TRUE(std::isfinite(owner.cut->stations[0].point[2]));
}

TEST(contour_cut, linear_corner_values_are_read_back_through_the_centre_sub_triangles)
{
    // 10 x 10 plate, corner values 0, 10, 10, 0: f = x. Stations at x = -0.5, 2.5 ... 11.5 along
    // the centre line; the two ends overhang the plate and are trimmed.
    field_plates plates;
    plates.field = linear_x;
    plates.add(7, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const contour_cut_setup s = along_x(-0.5, 11.5, 5.0, {1, 0, 1});
    cut_owner owner{build_contour_cut(s, plates.elements, plates.values())};
    const contour_cut& cut = *owner.cut;
    ASSERT_EQ(cut.station_count, 3);
    EXPECT_EQ(cut.slot_count, 2);  // storage only for the two solved combinations
    const double xs[3] = {2.5, 5.5, 8.5};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cut.stations[i].plate, 7);
        EXPECT_NEAR(cut.stations[i].point[0], xs[i], 1e-12);
        EXPECT_EQ(cut_station_value(cut, i, 3, 1), 0.0);  // not solved
        // Ordinate: the cut-plane normal (z) within the plate.
        EXPECT_NEAR(std::fabs(cut.stations[i].ordinate[2]), 1.0, 1e-12);
    }
    // x = 2.5 and 8.5 lie well inside the left and right sub-triangles, where f = x exactly; the
    // middle station lies within the 0.05 margin of two sub-triangles and is not checked.
    for (int32_t i : {0, 2}) {
        EXPECT_NEAR(cut_station_value(cut, i, 3, 0), xs[i], 1e-12);
        EXPECT_NEAR(cut_station_value(cut, i, 3, 2), 3.0 * xs[i], 1e-12);
    }
}

TEST(contour_cut, a_triangle_is_interpolated_over_its_three_corners)
{
    // f = x + 2z on the triangle (0,0), (12,0), (0,12), fourth corner repeating the third.
    field_plates plates;
    plates.field = [](double x, double z) { return x + 2.0 * z; };
    plates.add(0, {{0, 0, 0}, {12, 0, 0}, {0, 0, 12}});
    const contour_cut_setup s = along_x(1.0, 7.0, 2.0);
    cut_owner owner{build_contour_cut(s, plates.elements, plates.values())};
    ASSERT_EQ(owner.cut->station_count, 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_NEAR(cut_station_value(*owner.cut, i, 0, 0), 1.0 + 3.0 * i + 4.0, 1e-12);
}

TEST(contour_cut, a_gap_between_plates_keeps_its_stations_without_element_on_the_line)
{
    field_plates plates;
    plates.field = linear_x;
    plates.add(0, {{0, 0, -5}, {10, 0, -5}, {10, 0, 5}, {0, 0, 5}});
    plates.add(1, {{20, 0, -5}, {30, 0, -5}, {30, 0, 5}, {20, 0, 5}});
    const contour_cut_setup s = along_x(-6.0, 36.0, 0.0);  // 42 in: 15 stations, 3 in apart
    cut_owner owner{build_contour_cut(s, plates.elements, plates.values())};
    const contour_cut& cut = *owner.cut;
    // On the plates: x = 0, 3, 6, 9 and 21, 24, 27, 30; the overhangs go.
    ASSERT_EQ(cut.station_count, 11);
    EXPECT_NEAR(cut.stations[0].point[0], 0.0, 1e-12);
    EXPECT_NEAR(cut.stations[10].point[0], 30.0, 1e-12);
    for (int32_t i = 4; i <= 6; ++i) {
        EXPECT_EQ(cut.stations[i].plate, -1);
        EXPECT_NEAR(cut.stations[i].point[0], 9.0 + 3.0 * (i - 3), 1e-12);
    }
    EXPECT_EQ(cut.stations[7].plate, 1);
}

TEST(contour_cut, a_farther_overlapping_plate_does_not_take_a_station_from_a_nearer_one)
{
    // The same plan square at heights 0 and 5; the cut runs at height 0 in the lower one.
    field_plates plates;
    plates.field = linear_x;
    plates.add(1, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    plates.add(2, {{0, 5, 0}, {10, 5, 0}, {10, 5, 10}, {0, 5, 10}});
    const contour_cut_setup s = along_x(2.0, 8.0, 5.0);
    cut_owner owner{build_contour_cut(s, plates.elements, plates.values())};
    ASSERT_EQ(owner.cut->station_count, 3);
    for (int32_t i = 0; i < owner.cut->station_count; ++i) {
        EXPECT_EQ(owner.cut->stations[i].plate, 1);
        EXPECT_NEAR(owner.cut->stations[i].point[1], 0.0, 1e-12);
    }
}

TEST(contour_cut, soil_pressure_never_reads_below_zero)
{
    // f = x - 6 on a 10 x 10 plate: corner mean -1 at the centre, negative left of x = 6.
    field_plates plates;
    plates.field = [](double x, double) { return x - 6.0; };
    plates.add(0, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const contour_cut_setup s = along_x(1.0, 10.0, 5.0);
    cut_owner owner{build_contour_cut(s, plates.elements, plates.values())};
    const contour_cut& cut = *owner.cut;
    ASSERT_EQ(cut.station_count, 4);  // x = 1, 4, 7, 10
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_GE(cut_station_value(cut, i, 16, 0), 0.0);
    // Other components keep their sign: at x = 1, on the centre line, f = 1 - 6 through the
    // clamped-free centre mean of -1.
    EXPECT_NEAR(cut_station_value(cut, 0, 0, 0), -5.0, 1e-12);
    // At x = 10 the soil pressure is 4 from the corners alone.
    EXPECT_NEAR(cut_station_value(cut, 3, 16, 0), 4.0, 1e-12);
}

namespace {

// A cut of stations 3 in apart along x with one solved combination and the given values of
// component 0 (force per length).
struct laid_cut {
    contour_cut* cut;
    explicit laid_cut(const std::vector<double>& values)
    {
        cut = static_cast<contour_cut*>(std::calloc(1, sizeof(contour_cut)));
        const int32_t n = static_cast<int32_t>(values.size());
        cut->station_count = n;
        cut->combination_count = cut->slot_count = 1;
        cut->combination_slots = static_cast<int32_t*>(std::calloc(1, sizeof(int32_t)));
        cut->stations = static_cast<cut_station*>(std::calloc(static_cast<size_t>(n), sizeof(cut_station)));
        cut->value_block = static_cast<double*>(std::calloc(static_cast<size_t>(n) * contour_component_count,
                                                            sizeof(double)));
        for (int32_t i = 0; i < n; ++i) {
            cut_station& st = cut->stations[i];
            st.values = cut->value_block + i * contour_component_count;
            st.values[0] = values[static_cast<size_t>(i)];
            st.point[0] = 3.0 * i;
            st.ordinate[2] = 1.0;
        }
    }
    ~laid_cut() { free_view_object(cut); }
};

}  // namespace

TEST(contour_cut_diagram, integrals_are_trapezoids_and_a_zero_trapezoid_counts_as_negative)
{
    reset_unit_factors();
    laid_cut c({2.0, 4.0, -4.0});
    const contour_cut_diagram d = lay_out_contour_cut(*c.cut, 0, 0, {1, 1, 1}, true);
    ASSERT_EQ(d.drawn_count, 3);
    // (2 + 4) / 2 x 3 = 9 and (4 - 4) / 2 x 3 = 0.
    EXPECT_DOUBLE_EQ(c.cut->total_integral, 9.0);
    EXPECT_DOUBLE_EQ(c.cut->positive_integral, 9.0);
    EXPECT_DOUBLE_EQ(c.cut->negative_integral, 0.0);
    EXPECT_EQ(d.min_station, 2);
    EXPECT_EQ(d.max_station, 1);
    // The largest ordinate is 48 in: |-4| x 12 and 4 x 12.
    EXPECT_DOUBLE_EQ(d.scale, 12.0);
    EXPECT_DOUBLE_EQ(c.cut->stations[2].diagram_point[2], -48.0);
    EXPECT_STREQ(c.cut->component_name, "Qz");
    EXPECT_STREQ(c.cut->chart_title, "Contour Cut Distribution");
}

TEST(contour_cut_diagram, all_zero_values_give_scale_one_and_zero_integrals)
{
    reset_unit_factors();
    laid_cut c({0.0, 0.0, 0.0, 0.0});
    const contour_cut_diagram d = lay_out_contour_cut(*c.cut, 0, 0, {1, 1, 1, 1}, false);
    EXPECT_EQ(d.scale, 1.0);
    EXPECT_EQ(d.min_station, 0);  // the first station keeps a tie
    EXPECT_EQ(d.max_station, 0);
    EXPECT_EQ(c.cut->total_integral, 0.0);
    EXPECT_EQ(c.cut->stations[3].diagram_point[2], 0.0);
    EXPECT_STREQ(c.cut->component_name, "Qx");
}

TEST(contour_cut_diagram, a_hidden_station_leaves_out_both_of_its_trapezoids)
{
    reset_unit_factors();
    laid_cut c({1.0, 100.0, 1.0, 1.0});
    lay_out_contour_cut(*c.cut, 0, 0, {1, 0, 1, 1}, true);
    EXPECT_DOUBLE_EQ(c.cut->total_integral, 3.0);  // only stations 2 and 3
    laid_cut none({1.0, 2.0});
    EXPECT_EQ(lay_out_contour_cut(*none.cut, 0, 0, {0, 0}, true).drawn_count, 0);
}

TEST(contour_cut_diagram, units_follow_the_component)
{
    // Feet and kips: a moment per length in k-ft/ft integrates to k-ft over feet.
    reset_unit_factors();
    units_factors[factor_slot_lengths] = 12.0;
    units_factors[factor_slot_moments] = 12.0;
    std::snprintf(units_labels[label_slot_moments], unit_label_size, "k-ft");
    std::snprintf(units_labels[label_slot_lengths], unit_label_size, "ft");
    laid_cut c({0.0, 0.0});
    // 1 k-ft/ft stored as 1 kip-in/in; the two stations 3 in apart.
    c.cut->stations[0].values[2] = c.cut->stations[1].values[2] = 1.0;
    lay_out_contour_cut(*c.cut, 2, 0, {1, 1}, true);
    EXPECT_STREQ(c.cut->value_unit, "k-ft/ft");
    EXPECT_STREQ(c.cut->integral_unit, "k-ft");
    EXPECT_DOUBLE_EQ(c.cut->display_factor, 1.0);
    // 1 kip-in/in over 3 in = 3 kip-in = 0.25 k-ft.
    EXPECT_DOUBLE_EQ(c.cut->total_integral, 0.25);
    reset_unit_factors();
}
