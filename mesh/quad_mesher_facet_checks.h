// The checks of one facet by itself: plane, spacing of points, balance of directed edges,
// crossings, closed loops, orientation and containment. Each appends its findings as details of
// the polygon's record.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_check_records.h"
#include "mesh/quad_mesher_input_model.h"
#include "mesh/quad_mesher_progress.h"

// The input edge behind a facet edge (the edge of its polygon entry).
int32_t input_edge_of(const qmsFacet& facet, int32_t local_edge);

void points_off_plane(const qmsFacet& facet, double tz, zq_qms_arr_check_edge_on_polygon& details,
                      qms_check_progress& progress);
void check_spacing(const qmsFacet& facet, double td, zq_qms_arr_check_edge_on_polygon& details,
                   qms_check_progress& progress);
void unbalanced_points(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details);
void crossing_edges(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details, qms_check_progress& progress);

// Walks the directed edges into closed loops and chooses the outer one. 0, or -100002 (an
// arriving edge missing from its point's list) or -100003 (a loop side taken twice) with the
// local edge at which it failed.
int32_t build_loops(qmsFacet& facet, int32_t& failed_edge, qms_check_progress& progress);
void edge_sides_wrong(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details);
void loop_orientation_wrong(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details);
void points_outside_region(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details);
void inner_edges_outside(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details);

// Inside the outer loop (its boundary included) and in no hole.
bool contains(const qmsFacet& facet, const zqPoint_R2& point);
