// Equation numbers of the foundation mesh: the wave order, the numbering with its restraint
// checks, and the skyline profile, on small meshes written into the tables by hand.
#include "tests/support/program/fnd_state.h"

#include "analysis/fnd_dof.h"
#include "analysis/fnd_first_point.h"
#include "core/error_state.h"
#include "core/message_pump.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"
#include "sparse_solver/skyline_solver.h"
#include "model/support_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FndDof : public fnd_state_test {
protected:
    void TearDown() override
    {
        free_fnd_dofs();
        fnd_node_order_start = 1;
        fnd_state_test::TearDown();
    }

    int32_t point(double x, double z, const char* label)
    {
        fnd_point& p = fnd_points[fnd_point_count];
        p.x = x;
        p.z = z;
        set_padded_text(p.label, label, label_size - 1);
        return ++fnd_point_count;
    }
    void plate(int32_t a, int32_t b, int32_t c, int32_t d, int32_t flags = 0x03)
    {
        plate_record& plate = fnd_plate_data[fnd_plate_count++];
        init_plate(&plate);
        plate.plate_flags = flags;
        plate.corners[0] = a;
        plate.corners[1] = b;
        plate.corners[2] = c;
        plate.corners[3] = d;
    }
    void beam(int32_t a, int32_t b, int32_t flags = 0x03)
    {
        fnd_beam& beam = fnd_beams[fnd_beam_count++];
        beam.member_flags = flags;
        beam.start_point = a;
        beam.end_point = b;
    }
    void boundary(int32_t number, std::vector<int32_t> codes)
    {
        boundary_record& record = fnd_boundary_codes[fnd_boundary_record_count++];
        init_boundary_record(&record);
        record.joint = number;
        for (int k = 0; k < 6; ++k)
            record.codes[k] = codes[k];
    }

    // Points 1..9 on a 10 x 10 grid, rows of three from the bottom, and four square plates:
    //   7 8 9
    //   4 5 6
    //   1 2 3
    // Soil springs everywhere (the all-points record), point 1 held in X and Z.
    void mat()
    {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                point(10.0 * column, 10.0 * row, ("P" + std::to_string(row * 3 + column + 1)).c_str());
        plate(1, 2, 5, 4);
        plate(2, 3, 6, 5);
        plate(4, 5, 8, 7);
        plate(5, 6, 9, 8);
        boundary(boundary_all_points, {0, 5, 0, 0, 0, 0});
        boundary(1, {1, 5, 1, 0, 0, 0});
    }

    std::vector<int32_t> order()
    {
        return fnd_node_order ? std::vector<int32_t>(fnd_node_order, fnd_node_order + fnd_point_count)
                              : std::vector<int32_t>{};
    }
};

TEST_F(FndDof, TheWaveStartsAtTheFirstUsedPoint)
{
    point(50.0, 50.0, "L");  // a plain point, used by nothing
    const int32_t a = point(0.0, 0.0, "A");
    const int32_t b = point(10.0, 0.0, "B");
    const int32_t c = point(0.0, 10.0, "C");
    plate(a, b, c, c, 0x01);  // inactive
    beam(b, c);
    find_first_supported_joint();
    EXPECT_EQ(fnd_node_order_start, b);
    fnd_beam_count = 0;
    fnd_node_order_start = 4;
    find_first_supported_joint();
    EXPECT_EQ(fnd_node_order_start, 4);  // nothing used: unchanged
}

TEST_F(FndDof, TheWaveSpreadsThroughThePlatesAndIsReversed)
{
    mat();
    minimize_bandwidth();
    ASSERT_EQ(error_id, 0);
    // From 1: plate 1 brings 2, 5, 4; from 2 plate 2 brings 3, 6; from 5 plates 3 and 4 bring
    // 8, 7 and 9. Reversed.
    EXPECT_EQ(order(), (std::vector<int32_t>{9, 7, 8, 6, 3, 4, 5, 2, 1}));
}

TEST_F(FndDof, EquationsFollowTheOrderAndTheProfileIsHandChecked)
{
    mat();
    minimize_bandwidth();
    set_fnd_dofs();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(fnd_node_order, nullptr);
    // Eight points with six equations, point 1 without X and Z: 8 * 6 + 4.
    ASSERT_EQ(fnd_num_equations, 52);
    EXPECT_EQ(std::vector<int32_t>(fnd_nodedof[8], fnd_nodedof[8] + 6),
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fnd_nodedof[4][0], 37);  // point 5, seventh in the order
    EXPECT_EQ(std::vector<int32_t>(fnd_nodedof[0], fnd_nodedof[0] + 6),
              (std::vector<int32_t>{0, 49, 0, 50, 51, 52}));

    calc_column_heights();
    ASSERT_EQ(error_id, 0);
    // Lowest equation per plate: 31 (1 2 5 4), 19 (2 3 6 5), 7 (4 5 8 7), 1 (5 6 9 8); a column's
    // height is e - (lowest of its plates) + 1. Heights by point in order:
    //   9: 1..6, 7: 1..6, 8: 13..18, 6: 19..24, 3: 7..12, 4: 25..30, 5: 37..42, 2: 25..30,
    //   1: 19..22; sums 21 + 21 + 93 + 129 + 57 + 165 + 237 + 165 + 82 = 970.
    EXPECT_EQ(skyline_terms, 970);
    EXPECT_EQ(skyline_max_height, 42);
    EXPECT_EQ(skyline_column_pointers[5], 21);       // 1 + .. + 6
    EXPECT_EQ(skyline_column_pointers[6], 22);       // column 7 (point 7 X) is 1 high
    EXPECT_EQ(skyline_column_pointers[29], 21 + 21 + 93 + 129 + 57);
    EXPECT_EQ(skyline_column_pointers[51], 970);
}

TEST_F(FndDof, DetachedPointsComeFirstAndPlainSupportsGetNoEquation)
{
    mat();
    const int32_t a = point(0.0, 100.0, "A");   // 10
    const int32_t b = point(20.0, 100.0, "B");  // 11, a beam A-B far from the mat
    const int32_t mid = point(10.0, 100.0, "M");  // 12, lies on the beam
    const int32_t lone = point(50.0, 50.0, "L");  // 13, a plain support only
    beam(a, b);
    fnd_point_supports[fnd_point_support_count++] = {lone, 2, 10.0, -1, 0.0};
    boundary(lone, {1, 1, 1, 1, 1, 1});
    minimize_bandwidth();
    ASSERT_EQ(error_id, 0);
    // The wave from 1 never reaches 10 to 13; they fill the tail from the back in ascending order
    // (13 12 11 10 before reversing), so they lead.
    EXPECT_EQ(order(), (std::vector<int32_t>{10, 11, 12, 13, 9, 7, 8, 6, 3, 4, 5, 2, 1}));

    set_fnd_dofs();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(fnd_nodedof[a - 1][0], 1);
    EXPECT_EQ(fnd_nodedof[b - 1][0], 7);
    EXPECT_EQ(fnd_nodedof[mid - 1][0], 13);  // on the beam between its ends
    EXPECT_EQ(std::vector<int32_t>(fnd_nodedof[lone - 1], fnd_nodedof[lone - 1] + 6),
              (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(fnd_num_equations, 52 + 18);

    calc_column_heights();
    // Segment A-M (equations 1..6 and 13..18) lowest 1; segment M-B (7..12 and 13..18) lowest 7.
    // Heights: A 1..6, B 1..6, M 13..18.
    EXPECT_EQ(skyline_column_pointers[11], 21 + 21);
    EXPECT_EQ(skyline_column_pointers[17], 21 + 21 + 93);
}

TEST_F(FndDof, UsedPointsAreThoseOfActiveElementsFootingsAndWalls)
{
    mat();
    const int32_t footing = point(50.0, 0.0, "F");
    const int32_t plain = point(60.0, 0.0, "S");
    const int32_t idle = point(70.0, 0.0, "I");
    const int32_t off = point(80.0, 0.0, "O");
    fnd_point_supports[fnd_point_support_count++] = {footing, 0, 0.0, 0, 0.0};
    fnd_point_supports[fnd_point_support_count++] = {plain, 2, 10.0, -1, 0.0};
    plate(idle, off, footing, 0, 0x01);  // inactive
    EXPECT_EQ(point_has_support_or_wall(footing - 1, nullptr), 1);
    EXPECT_EQ(point_has_support_or_wall(plain - 1, nullptr), 0);
    EXPECT_EQ(point_has_support_or_wall(idle - 1, nullptr), 0);
    EXPECT_EQ(point_has_support_or_wall(4, nullptr), 1);
    EXPECT_EQ(point_has_support_or_wall(fnd_point_count, nullptr), 0);
    std::vector<int32_t> flags(fnd_point_count, 7);
    EXPECT_EQ(point_has_support_or_wall(-1, flags.data()), 0);
    EXPECT_EQ(flags, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
}
TEST_F(FndDof, ATriangleStoredWithItsFourthCornerAsItsThirdHasThreeCorners)
{
    point(0.0, 0.0, "A");
    point(10.0, 0.0, "B");
    point(0.0, 10.0, "C");
    plate(1, 2, 3, 3);
    boundary(1, {2, 2, 2, 0, 0, 0});
    boundary(2, {2, 2, 2, 0, 0, 0});
    minimize_bandwidth();
    EXPECT_EQ(order(), (std::vector<int32_t>{3, 2, 1}));
    set_fnd_dofs();
    ASSERT_EQ(error_id, 0);
    ASSERT_EQ(fnd_num_equations, 18);
    calc_column_heights();
    // One element over all 18 equations: heights 1..18.
    EXPECT_EQ(skyline_terms, 18 * 19 / 2);
    EXPECT_EQ(skyline_max_height, 18);
}

TEST_F(FndDof, FixedAndNegativeCodesGiveNoEquation)
{
    mat();
    boundary(5, {1, -3, 1, 0, -1, 1});
    minimize_bandwidth();
    set_fnd_dofs();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(std::vector<int32_t>(fnd_nodedof[4], fnd_nodedof[4] + 6),
              (std::vector<int32_t>{0, 0, 0, 37, 0, 0}));
    EXPECT_EQ(fnd_num_equations, 52 - 5);
}

TEST_F(FndDof, ModelErrorsStopTheNumberingAndReleaseItsTables)
{
    struct {
        const char* name;
        std::vector<std::vector<int32_t>> records;  // point, then six codes
        int32_t error;
    } const cases[] = {
        {"every point fixed", {{-99, 1, 1, 1, 1, 1, 1}}, 2000},
        {"three supports holding Y only", {{1, 0, 2, 0, 0, 0, 0}, {3, 0, 2, 0, 0, 0, 0},
                                            {9, 0, 2, 0, 0, 0, 0}}, 2002},
        {"one point held in X, Y and Z only", {{5, 4, 4, 4, 0, 0, 0}}, 2002},
        {"two points held in X, Y and Z", {{1, 4, 4, 4, 0, 0, 0}, {9, 4, 4, 4, 0, 0, 0}}, 0},
        {"one point held fully", {{5, 4, 4, 4, 4, 4, 4}}, 0},
        {"an all-points entry with one point in X, Y and Z",
         {{-99, 0, 5, 0, 0, 0, 0}, {5, 4, 4, 4, 0, 0, 0}}, 0},
    };
    for (const auto& c : cases) {
        restore_fnd_startup_state();
        mat();
        fnd_boundary_record_count = 0;
        for (const auto& r : c.records)
            boundary(r[0], std::vector<int32_t>(r.begin() + 1, r.end()));
        minimize_bandwidth();
        set_fnd_dofs();
        EXPECT_EQ(error_id, c.error) << c.name;
        EXPECT_EQ(fnd_node_order, nullptr) << c.name;
        EXPECT_EQ(fnd_nodedof == nullptr, c.error != 0) << c.name;
        free_fnd_dofs();
    }
}

TEST_F(FndDof, APointInTwoBoundaryRecordsIsNamed)
{
    mat();
    boundary(5, {0, 2, 0, 0, 0, 0});
    boundary(5, {0, 4, 0, 0, 0, 0});
    minimize_bandwidth();
    EXPECT_EQ(error_id, 2012);
    EXPECT_STREQ(error_args.first, "P5");
    EXPECT_EQ(fnd_node_order, nullptr);

    restore_fnd_startup_state();
    mat();
    boundary(boundary_all_points, {0, 2, 0, 0, 0, 0});
    minimize_bandwidth();
    EXPECT_EQ(error_id, 2012);
    EXPECT_STREQ(error_args.first, "ALL");
}

TEST_F(FndDof, CancelStopsTheWaveAndTheNumbering)
{
    mat();
    cancel_requested = 1;
    minimize_bandwidth();
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(fnd_node_order, nullptr);
    error_id = 0;
    set_fnd_dofs();
    EXPECT_EQ(error_id, 2062);
    EXPECT_EQ(fnd_nodedof, nullptr);
    cancel_requested = 0;
}

TEST_F(FndDof, BadCornerAndEndNumbersAreSkipped)
{
    mat();
    plate(1, 2, 99999, 0);
    beam(5, -4);
    minimize_bandwidth();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(order(), (std::vector<int32_t>{9, 7, 8, 6, 3, 4, 5, 2, 1}));
    set_fnd_dofs();
    calc_column_heights();
    EXPECT_EQ(error_id, 0);
    EXPECT_EQ(skyline_terms, 970);
}

}  // namespace
