#include "mesh/quad_mesher_records.h"

#include <cstdlib>

void init_quadmesher_param(quadmesher_param& param, double meshsize_inches)
{
    param = quadmesher_param{};
    param.print_level = 1;
    param.log_stream = nullptr;
    param.tolerance_zero = 1e-6;
    param.tolerance_distance = 0.001;
    param.method = 3;
    param.reserved = 0;
    param.meshsize = meshsize_inches;
    param.min_size = meshsize_inches / 100.0;
    param.gradient = 1.2;
    param.double_meshsize = 1;
    param.acceleration = 1;
    param.smoothing_iterations = 5;
    param.smoothing_method = 4;
    param.small_angle = 40.0;
    param.big_angle = 150.0;
    param.big_ratio = 3.0;
    param.clean_up = 1;
    param.subdivision_mode = 1;
    param.refine_flag = 0;
}

void init_quadmesher_point(quadmesher_point& point, int32_t index, double x, double y, double z)
{
    point = quadmesher_point{};
    point.index = index;
    point.x = x;
    point.y = y;
    point.z = z;
    point.size = quadmesher_no_size;
    point.kind = 0;
}

void init_quadmesher_edge(quadmesher_edge& edge, int32_t index, int32_t first_point, int32_t second_point)
{
    edge = quadmesher_edge{};
    edge.index = index;
    edge.first_point = first_point;
    edge.second_point = second_point;
    edge.size = quadmesher_no_size;
}

void init_quadmesher_polygon(quadmesher_polygon& polygon, int32_t index)
{
    polygon = quadmesher_polygon{};
    polygon.index = index;
    polygon.entries = nullptr;
    init_quadmesher_point(polygon.origin, 0, 0.0, 0.0, 0.0);
    init_quadmesher_point(polygon.normal, 0, 0.0, 0.0, 0.0);
}

void init_quadmesher_input(quadmesher_input& input) { input = quadmesher_input{}; }

void init_quadmesher_output(quadmesher_output& output) { output = quadmesher_output{}; }

void init_quadmesher_error(quadmesher_error& error)
{
    error.err_code = 0;
    for (int32_t word = 1; word <= quadmesher_error_words; ++word)
        quadmesher_error_word(error, word) = -1;
    error.x = quadmesher_unset_position;
    error.y = quadmesher_unset_position;
    error.z = quadmesher_unset_position;
    error.out_err_point_1 = -1;
    error.out_err_point_2 = -1;
    error.out_err_edge_1 = -1;
    error.out_err_edge_2 = -1;
    error.out_err_edge_3 = -1;
    error.out_err_polygon = -1;
    error.out_err_element_1 = -1;
    error.out_err_element_2 = -1;
}

int32_t& quadmesher_error_word(quadmesher_error& error, int32_t word)
{
    static int32_t quadmesher_error::* const words[quadmesher_error_words + 1] = {
        &quadmesher_error::err_code,        &quadmesher_error::point_value_1,   &quadmesher_error::point_value_2,
        &quadmesher_error::edge_value_1,    &quadmesher_error::edge_value_2,    &quadmesher_error::polygon_value_1,
        &quadmesher_error::polygon_value_2, &quadmesher_error::polygon_value_3, &quadmesher_error::polygon_value_4,
        &quadmesher_error::polygon_value_5, &quadmesher_error::polygon_value_6,
    };
    return error.*words[word];
}

void free_quadmesher_output(quadmesher_output& output)
{
    if (output.polygons) {
        for (int32_t i = 0; i < output.polygon_count; ++i)
            std::free(output.polygons[i].elements);
    }
    std::free(output.points);
    std::free(output.edges);
    std::free(output.polygons);
    output = quadmesher_output{};
}
