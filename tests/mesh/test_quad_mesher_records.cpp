#include <gtest/gtest.h>

#include <cstdlib>

#include "mesh/quad_mesher_records.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

namespace {

TEST(quad_mesher_records, foundation_parameters)
{
    // A 30 cm mesh size under centimetre dimensions: 30 * 0.3937 = 11.811 in, smallest 0.11811 in.
    reset_unit_factors();
    units_selection.dimensions = 1;
    refresh_unit_labels();
    quadmesher_param param;
    init_quadmesher_param(param, 30.0 * units_factors[1]);
    reset_unit_factors();

    EXPECT_DOUBLE_EQ(param.meshsize, 11.811);
    EXPECT_DOUBLE_EQ(param.min_size, 0.11811);
    EXPECT_EQ(param.print_level, 1);
    EXPECT_EQ(param.log_stream, nullptr);
    EXPECT_EQ(param.tolerance_zero, 1e-6);
    EXPECT_EQ(param.tolerance_distance, 0.001);
    EXPECT_EQ(param.method, 3);
    EXPECT_EQ(param.reserved, 0);
    EXPECT_EQ(param.gradient, 1.2);
    EXPECT_EQ(param.double_meshsize, 1);
    EXPECT_EQ(param.acceleration, 1);
    EXPECT_EQ(param.smoothing_iterations, 5);
    EXPECT_EQ(param.smoothing_method, 4);
    EXPECT_EQ(param.small_angle, 40.0);
    EXPECT_EQ(param.big_angle, 150.0);
    EXPECT_EQ(param.big_ratio, 3.0);
    EXPECT_EQ(param.clean_up, 1);
    EXPECT_EQ(param.subdivision_mode, 1);
    EXPECT_EQ(param.refine_flag, 0);
}

TEST(quad_mesher_records, error_record_starts_unset_and_words_map_to_fields)
{
    quadmesher_error error;
    init_quadmesher_error(error);
    EXPECT_EQ(error.err_code, 0);
    for (int32_t word = 1; word <= quadmesher_error_words; ++word)
        EXPECT_EQ(quadmesher_error_word(error, word), -1) << word;
    EXPECT_EQ(error.x, -10000.0);
    EXPECT_EQ(error.y, -10000.0);
    EXPECT_EQ(error.z, -10000.0);
    const int32_t out_words[] = {error.out_err_point_1, error.out_err_point_2, error.out_err_edge_1,
                                 error.out_err_edge_2,  error.out_err_edge_3,  error.out_err_polygon,
                                 error.out_err_element_1, error.out_err_element_2};
    for (int32_t value : out_words)
        EXPECT_EQ(value, -1);

    quadmesher_error_word(error, 0) = -12;
    quadmesher_error_word(error, 1) = 7;   // the point
    quadmesher_error_word(error, 5) = 2;   // the polygon
    quadmesher_error_word(error, 6) = 3;   // the second polygon
    quadmesher_error_word(error, 9) = 11;  // the point on the polygon
    EXPECT_EQ(error.err_code, -12);
    EXPECT_EQ(error.point_value_1, 7);
    EXPECT_EQ(error.polygon_value_1, 2);
    EXPECT_EQ(error.polygon_value_2, 3);
    EXPECT_EQ(error.polygon_value_5, 11);
    EXPECT_EQ(error.edge_value_1, -1);
}

TEST(quad_mesher_records, geometry_records_give_no_local_size_and_carry_isolated_points)
{
    // A 10 ft square slab with one point inside it: four boundary edges and one single-point edge.
    quadmesher_point points[5];
    const double corners[4][2] = {{0.0, 0.0}, {120.0, 0.0}, {120.0, 120.0}, {0.0, 120.0}};
    for (int32_t i = 0; i < 4; ++i)
        init_quadmesher_point(points[i], i, corners[i][0], 0.0, corners[i][1]);
    init_quadmesher_point(points[4], 4, 60.0, 0.0, 60.0);
    EXPECT_EQ(points[2].size, -1.0);
    EXPECT_EQ(points[2].kind, 0);
    EXPECT_EQ(points[2].x, 120.0);
    EXPECT_EQ(points[2].z, 120.0);

    quadmesher_edge edges[5];
    for (int32_t i = 0; i < 4; ++i)
        init_quadmesher_edge(edges[i], i, i, (i + 1) % 4);
    init_quadmesher_edge(edges[4], 4, 4, 4);
    EXPECT_EQ(edges[3].second_point, 0);
    EXPECT_EQ(edges[4].size, -1.0);
    EXPECT_EQ(edges[4].reserved_1, 0);
    EXPECT_EQ(edges[4].reserved_2, 0);

    quadmesher_polygon_entry entries[5];
    for (int32_t i = 0; i < 5; ++i)
        entries[i] = {i, i, i < 4 ? entry_first_to_second : entry_isolated_point};
    quadmesher_polygon polygon;
    init_quadmesher_polygon(polygon, 0);
    EXPECT_EQ(polygon.entries, nullptr);
    EXPECT_EQ(polygon.entry_count, 0);
    EXPECT_EQ(polygon.reserved_1, 0);
    polygon.entry_count = 5;
    polygon.entries = entries;

    quadmesher_input input;
    init_quadmesher_input(input);
    EXPECT_EQ(input.point_count, 0);
    EXPECT_EQ(input.points, nullptr);
    input = {5, points, 5, edges, 1, &polygon};

    const quadmesher_polygon_entry& inside = input.polygons[0].entries[4];
    EXPECT_EQ(inside.kind, entry_isolated_point);
    EXPECT_EQ(input.edges[inside.edge].first_point, input.edges[inside.edge].second_point);
}

TEST(quad_mesher_records, freeing_the_mesh_empties_the_record)
{
    quadmesher_output output;
    init_quadmesher_output(output);
    free_quadmesher_output(output);  // an empty record frees nothing
    EXPECT_EQ(output.polygons, nullptr);

    output.point_count = 4;
    output.points = static_cast<quadmesher_point*>(std::calloc(4, sizeof(quadmesher_point)));
    output.edge_count = 4;
    output.edges = static_cast<quadmesher_output_edge*>(std::calloc(4, sizeof(quadmesher_output_edge)));
    output.polygon_count = 2;
    output.polygons = static_cast<quadmesher_output_polygon*>(std::calloc(2, sizeof(quadmesher_output_polygon)));
    output.polygons[0] = {0, 1, static_cast<quadmesher_element*>(std::calloc(1, sizeof(quadmesher_element)))};
    output.polygons[1] = {1, 0, nullptr};
    free_quadmesher_output(output);
    EXPECT_EQ(output.point_count, 0);
    EXPECT_EQ(output.points, nullptr);
    EXPECT_EQ(output.edge_count, 0);
    EXPECT_EQ(output.edges, nullptr);
    EXPECT_EQ(output.polygon_count, 0);
    EXPECT_EQ(output.polygons, nullptr);
}

}  // namespace
