#include <gtest/gtest.h>

#include "mesh/qmf3_input_check.h"
#include "mesh/quad_mesher_progress.h"
#include "test_quad_mesher_input_fixtures.h"

namespace {

quadmesher_error marked_error()
{
    quadmesher_error error;
    init_quadmesher_error(error);
    error.err_code = 77;
    error.out_err_polygon = 5;  // the output check's field: never the input check's to touch
    return error;
}

int32_t word(quadmesher_error& error, int w) { return quadmesher_error_word(error, w); }

void expect_defaults_from(quadmesher_error& error, int first_word)
{
    for (int w = first_word; w <= quadmesher_error_words; ++w)
        EXPECT_EQ(word(error, w), -1) << w;
}

TEST(qmf3_input_check, status_without_records_is_the_error_code)
{
    for (int32_t status : {0, -5, -6, -100, -10005}) {
        qms_check_input_data checks;
        checks.status = status;
        quadmesher_error error = marked_error();
        mesher_check_fill_error(checks, error);
        EXPECT_EQ(error.err_code, status);
        expect_defaults_from(error, 1);
        EXPECT_EQ(error.x, -10000.0);
        EXPECT_EQ(error.out_err_polygon, 5);
    }
}

TEST(qmf3_input_check, point_and_edge_records_fill_their_own_values)
{
    qms_check_input_data points;
    points.status = -10;
    points.point_checks.append({-12, 3, 4});
    points.point_checks.append({-11, 8, 9});  // only the first record is reported
    quadmesher_error error = marked_error();
    mesher_check_fill_error(points, error);
    EXPECT_EQ(error.err_code, -12);
    EXPECT_EQ(word(error, 1), 3);
    EXPECT_EQ(word(error, 2), 4);
    expect_defaults_from(error, 3);

    qms_check_input_data edges;
    edges.status = -20;
    edges.edge_checks.append({-24, 6, -1});
    error = marked_error();
    mesher_check_fill_error(edges, error);
    EXPECT_EQ(error.err_code, -24);
    EXPECT_EQ(word(error, 1), -1);
    EXPECT_EQ(word(error, 3), 6);
    EXPECT_EQ(word(error, 4), -1);
}

TEST(qmf3_input_check, polygon_record_reports_its_first_edge_reference_fault)
{
    qms_check_input_data checks;
    checks.status = -30;
    zq_qms_check_polygon record;
    record.polygon = 2;
    record.details.append({-35, 11, 12, 13, 14});
    checks.polygon_checks.append(record);
    quadmesher_error error = marked_error();
    mesher_check_fill_error(checks, error);
    EXPECT_EQ(error.err_code, -35);
    EXPECT_EQ(word(error, 5), 2);
    EXPECT_EQ(word(error, 6), -1);
    EXPECT_EQ(word(error, 7), 11);
    EXPECT_EQ(word(error, 10), 14);

    // without edge-reference records the polygon record's own code stands
    checks.polygon_checks.at(0).details.clear();
    checks.polygon_checks.at(0).code = -32;
    error = marked_error();
    mesher_check_fill_error(checks, error);
    EXPECT_EQ(error.err_code, -32);
    EXPECT_EQ(word(error, 5), 2);
    expect_defaults_from(error, 6);
}

TEST(qmf3_input_check, placement_record_reports_first_list_entries_and_point)
{
    qms_check_input_data checks;
    checks.status = -80;
    zq_qms_check_place_polygons record;
    record.polygon_a = 0;
    record.polygon_b = 1;
    record.code = -83;
    record.edges_a.append(4);
    record.points_b.append(9);
    checks.placement_checks.append(record);
    quadmesher_error error = marked_error();
    mesher_check_fill_error(checks, error);
    EXPECT_EQ(error.err_code, -83);
    EXPECT_EQ(word(error, 5), 0);
    EXPECT_EQ(word(error, 6), 1);
    EXPECT_EQ(word(error, 7), 4);
    EXPECT_EQ(word(error, 8), -1);  // an empty list leaves its value unset
    EXPECT_EQ(word(error, 9), -1);
    EXPECT_EQ(word(error, 10), 9);
    EXPECT_EQ(error.x, -10000.0);  // no point where the fault lies
    EXPECT_EQ(error.z, -10000.0);

    checks.placement_checks.at(0).positions.append(zqPoint_R3{1.5, 2.5, 3.5});
    mesher_check_fill_error(checks, error);
    EXPECT_EQ(error.x, 1.5);
    EXPECT_EQ(error.y, 2.5);
    EXPECT_EQ(error.z, 3.5);
}

TEST(qmf3_input_check, placement_record_copies_its_lists)
{
    zq_qms_check_place_polygons record;
    record.edges_a.append(1);
    record.positions.append(zqPoint_R3{1.0, 2.0, 3.0});
    zq_qms_check_place_polygons copy = record;
    record.edges_a.at(0) = 7;
    record.positions.at(0).x = 9.0;
    EXPECT_EQ(copy.edges_a.at(0), 1);
    EXPECT_EQ(copy.positions.at(0).x, 1.0);
}

int32_t cancel_always() { return 1; }

TEST(qmf3_input_check, entry_returns_0_and_gives_the_verdict_in_the_error_record)
{
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    mesher_geometry sound;
    add_rectangle(sound, 0, 0, 100.0, 100.0);
    quadmesher_error error = marked_error();
    EXPECT_EQ(mesher_check_input(sound.record(), &param, &error), 0);
    EXPECT_EQ(error.err_code, 0);
    expect_defaults_from(error, 1);

    mesher_geometry empty;  // no points at all
    error = marked_error();
    EXPECT_EQ(mesher_check_input(empty.record(), &param, &error), 0);
    EXPECT_EQ(error.err_code, -11);
}

TEST(qmf3_input_check, cancel_at_the_stage_start_leaves_the_error_record)
{
    quadmesher_param param;
    init_quadmesher_param(param, 12.0);
    mesher_geometry sound;
    add_rectangle(sound, 0, 0, 100.0, 100.0);
    quadmesher_error error = marked_error();
    mesher_progress()->mesher_progress_stages(nullptr, 0, 100, nullptr, cancel_always);
    int32_t result = mesher_check_input(sound.record(), &param, &error);
    mesher_progress()->finish();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(error.err_code, 77);
}

}  // namespace
