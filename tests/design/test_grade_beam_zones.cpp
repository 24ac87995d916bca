// Moment zones of a grade beam span from its moment envelope.
#include <gtest/gtest.h>

#include <vector>

#include "design/grade_beam_zones.h"

namespace {

// Sections 0..n-1 at 12 in in feet (length factor 12): dist(k) = k ft, span n - 1 ft.
moment_zones zones(const std::vector<double>& top, const std::vector<double>& bottom, bool on_bottom)
{
    moment_zone_input in{};
    in.envelope = on_bottom ? bottom.data() : top.data();
    in.top_envelope = top.data();
    in.bottom_envelope = bottom.data();
    in.s0 = 0;
    in.s1 = static_cast<int32_t>(top.size()) - 1;
    in.bottom = on_bottom;
    in.moment_factor = 12000.0;  // k-ft to lb-in
    in.section_spacing = 12.0;
    in.span_length = 12.0 * in.s1;
    in.length_factor = 12.0;
    return beam_moment_zones(in);
}

TEST(grade_beam_zones, envelope_shapes_choose_their_design_moments)
{
    const std::vector<double> zero(7, 0.0);
    struct row {
        const char* name;
        std::vector<double> top;
        double left, middle, right;
        int32_t middle_section;
        double a, b;
    };
    const row rows[] = {
        // Nothing on the face: no turning points, nothing designed, one middle zone over the span.
        {"zero", zero, 0, 0, 0, 1, 0, 6},
        // Constant: the middle moment alone over the whole span.
        {"constant", {5, 5, 5, 5, 5, 5, 5}, 0, 5 * 12000.0, 0, 1, 0, 6},
        // One peak at section 3: L = R = 3, the peak alone over the span.
        {"peak", {0, 2, 4, 6, 4, 2, 0}, 0, 6 * 12000.0, 0, 3, 0, 6},
        // Rising to the end: the end moment alone; both boundaries stay 0.
        {"rising", {0, 1, 2, 3, 4, 5, 6}, 0, 0, 6 * 12000.0, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const moment_zones z = zones(r.top, zero, false);
        EXPECT_DOUBLE_EQ(z.left, r.left);
        EXPECT_DOUBLE_EQ(z.middle, r.middle);
        EXPECT_DOUBLE_EQ(z.right, r.right);
        if (r.middle != 0.0)
            EXPECT_EQ(z.middle_section, r.middle_section);
        EXPECT_DOUBLE_EQ(z.left_end, r.a);
        EXPECT_DOUBLE_EQ(z.right_start, r.b);
    }
}

TEST(grade_beam_zones, hogging_ends_and_a_sagging_middle)
{
    // A beam fixed at both ends: top (hogging) moments at the ends falling to 0 by sections 2 and
    // 6, bottom (sagging) moments between them.
    const std::vector<double> top = {8, 3, 0, 0, 0, 0, 0, 3, 8};
    const std::vector<double> bottom = {0, 0, -1, -3, -4, -3, -1, 0, 0};
    const moment_zones t = zones(top, bottom, false);
    // Top: falling from the start, L is the first section followed by a zero (1); rising to the
    // end, R = 7. Both end moments are designed with the left zone ending at 1 ft, the right zone
    // starting at 7 ft; nothing exceeds the tolerance between them, so no middle moment.
    EXPECT_EQ(t.L, 1);
    EXPECT_EQ(t.R, 7);
    EXPECT_DOUBLE_EQ(t.left, 8 * 12000.0);
    EXPECT_DOUBLE_EQ(t.right, 8 * 12000.0);
    EXPECT_DOUBLE_EQ(t.middle, 0.0);
    EXPECT_DOUBLE_EQ(t.left_end, 1.0);
    EXPECT_DOUBLE_EQ(t.right_start, 7.0);
    // Bottom: the sagging peak at section 4 alone.
    const moment_zones b = zones(top, bottom, true);
    EXPECT_DOUBLE_EQ(b.left, 0.0);
    EXPECT_DOUBLE_EQ(b.right, 0.0);
    EXPECT_DOUBLE_EQ(b.middle, 4 * 12000.0);
    EXPECT_EQ(b.middle_section, 4);
}

}  // namespace
