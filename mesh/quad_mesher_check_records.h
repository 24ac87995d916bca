// What the quad mesher's input check finds: one record per finding, in lists by kind, and the
// overall status.
#pragma once

#include <cstdint>

#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_geometry.h"

struct zq_qms_check_point {
    int32_t code = -1;
    int32_t point = -1;
    int32_t second_point = -1;
};

struct zq_qms_check_edge {
    int32_t code = -1;
    int32_t edge = -1;
    int32_t second_edge = -1;
};

// A finding inside one polygon. The edge fields hold input edge numbers, or the entry position
// for the entry codes -34, -35 and -36; the point fields input point numbers.
struct zq_qms_check_edge_on_polygon {
    int32_t code = 0;
    int32_t edge = -1;
    int32_t second_edge = -1;
    int32_t point = -1;
    int32_t second_point = -1;
};

class zq_qms_arr_check_edge_on_polygon : public zq_dynamic_array<zq_qms_check_edge_on_polygon> {
public:
    using zq_dynamic_array<zq_qms_check_edge_on_polygon>::zq_dynamic_array;
};

struct zq_qms_check_polygon {
    int32_t polygon = -1;
    int32_t code = 0;  // set only for a faulty polygon record itself
    zq_qms_arr_check_edge_on_polygon details;
};

struct zq_qms_check_place_polygons {
    int32_t polygon_a = -1;
    int32_t polygon_b = -1;
    int32_t code = -1;
    zq_dynamic_array<int> edges_a;
    zq_dynamic_array<int> edges_b;
    zq_dynamic_array<int> points_a;
    zq_dynamic_array<int> points_b;
    zq_dynamic_array<zqPoint_R3> positions;
};

class zq_qms_arr_check_point : public zq_dynamic_array<zq_qms_check_point> {
public:
    using zq_dynamic_array<zq_qms_check_point>::zq_dynamic_array;
};

class zq_qms_arr_check_edge : public zq_dynamic_array<zq_qms_check_edge> {
public:
    using zq_dynamic_array<zq_qms_check_edge>::zq_dynamic_array;
};

class zq_qms_arr_check_polygon : public zq_dynamic_array<zq_qms_check_polygon> {
public:
    using zq_dynamic_array<zq_qms_check_polygon>::zq_dynamic_array;
};

class zq_qms_check_arr_place_polygons : public zq_dynamic_array<zq_qms_check_place_polygons> {
public:
    using zq_dynamic_array<zq_qms_check_place_polygons>::zq_dynamic_array;
};

struct qms_check_input_data {
    int32_t status = 0;
    zq_qms_arr_check_point point_checks;
    zq_qms_arr_check_edge edge_checks;
    zq_qms_arr_check_polygon polygon_checks;
    zq_qms_check_arr_place_polygons placement_checks;
};

// Status codes of the input check.
constexpr int32_t check_accepted = 0;
constexpr int32_t check_cancelled = 1;
constexpr int32_t check_bad_tolerance_ratio = -5;
constexpr int32_t check_bad_distance_tolerance = -6;
constexpr int32_t check_bad_points = -10;
constexpr int32_t check_bad_edges = -20;
constexpr int32_t check_bad_polygon = -30;
constexpr int32_t check_bad_placement = -80;
constexpr int32_t check_no_polygons = -100;
constexpr int32_t check_unexpected_error = -10001;
constexpr int32_t check_out_of_memory = -10005;
