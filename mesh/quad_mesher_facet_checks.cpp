#include "mesh/quad_mesher_facet_checks.h"

#include <cmath>
#include <vector>

namespace {

void add_detail(zq_qms_arr_check_edge_on_polygon& details, int32_t code, int32_t edge, int32_t second_edge,
                int32_t point, int32_t second_point)
{
    zq_qms_check_edge_on_polygon detail;
    detail.code = code;
    detail.edge = edge;
    detail.second_edge = second_edge;
    detail.point = point;
    detail.second_point = second_point;
    details.append(detail);
}

double model_distance(const qmsPoint_On_Facet& a, const qmsPoint_On_Facet& b)
{
    return length(a.model_point - b.model_point);
}

// An edge leaves point p when the region walk runs it away from p; its loop on that side.
bool leaves(const qmsEdge_On_Facet& edge, int32_t p)
{
    return (edge.kind == 1 && edge.first_point == p) || (edge.kind == 2 && edge.second_point == p);
}

int32_t& loop_side(qmsEdge_On_Facet& edge, bool reversed) { return reversed ? edge.backward_loop : edge.forward_loop; }

int32_t put_edge(qmsFacet& facet, int32_t loop, int32_t local_edge, bool reversed)
{
    qmsEdge_On_Facet& edge = facet.edges.at(local_edge);
    int32_t& side = loop_side(edge, reversed);
    if (side != -1)
        return -100003;
    side = loop;
    qmsEdge_On_Facet_Orient oriented;
    oriented.facet = &facet;
    oriented.edge = local_edge;
    oriented.reversed = reversed;
    facet.loops.at(loop).edges.append(oriented);
    return 0;
}

int32_t new_loop(qmsFacet& facet)
{
    facet.loops.scratch = qmsPolyline{};
    facet.loops.scratch.facet = &facet;
    facet.loops.scratch.kind = 1;
    return facet.loops.append(facet.loops.scratch);
}

// The first free edge leaving point p after `arriving` in the point's counter-clockwise list;
// -1 when none, -2 when the arriving edge is not in the list.
int32_t next_free_edge(qmsFacet& facet, int32_t p, int32_t arriving)
{
    const qmsArr_Ind_Edge_On_Facet& list = facet.points.at(p).edges;
    int32_t at = -1;
    for (int32_t i = 0; i < list.count(); ++i)
        if (list.at(i) == arriving)
            at = i;
    if (at < 0)
        return -2;
    for (int32_t k = 1; k <= list.count(); ++k) {
        int32_t candidate = list.at((at + k) % list.count());
        qmsEdge_On_Facet& edge = facet.edges.at(candidate);
        if (leaves(edge, p) && loop_side(edge, edge.kind == 2) == -1)
            return candidate;
    }
    return -1;
}

// Moves oriented edges from..last of loop into a new loop; returns the new loop.
int32_t split_loop(qmsFacet& facet, int32_t loop, int32_t from)
{
    int32_t split = new_loop(facet);
    qmsPolyline& source = facet.loops.at(loop);
    while (source.edges.count() > from) {
        qmsEdge_On_Facet_Orient oriented = source.edges.at(from);
        source.edges.remove(from);
        loop_side(facet.edges.at(oriented.edge), oriented.reversed != 0) = split;
        facet.loops.at(split).edges.append(oriented);
    }
    return split;
}

// Extends loop from the end of its last edge until it closes or no free edge leaves.
int32_t walk_loop(qmsFacet& facet, int32_t loop, int32_t& failed_edge, qms_check_progress& progress)
{
    for (;;) {
        progress.poll_cancel();
        const qmsEdge_On_Facet_Orient& last = facet.loops.at(loop).edges.back();
        int32_t arriving = last.edge;
        int32_t p = last.end_index();
        int32_t found = next_free_edge(facet, p, arriving);
        if (found == -2) {
            failed_edge = arriving;
            return -100002;
        }
        if (found < 0)
            return 0;
        const qmsEdge_On_Facet& edge = facet.edges.at(found);
        bool reversed = edge.kind == 2;
        int32_t far = reversed ? edge.first_point : edge.second_point;
        const qmsPolyline& line = facet.loops.at(loop);
        int32_t closes_at = -1;
        for (int32_t i = 0; i < line.edges.count(); ++i)
            if (line.edges.at(i).start_index() == far) {
                closes_at = i;
                break;
            }
        int32_t target = closes_at > 0 ? split_loop(facet, loop, closes_at) : loop;
        if (int32_t status = put_edge(facet, target, found, reversed)) {
            failed_edge = found;
            return status;
        }
        if (closes_at == 0)
            return 0;
    }
}

void choose_outer_loop(qmsFacet& facet)
{
    facet.outer_loop = -1;
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < facet.loops.count(); ++i)
        if (facet.loops.at(i).kind == 1 && facet.loops.at(i).edges.count() > 0)
            candidates.push_back(i);
    if (candidates.size() <= 1) {
        facet.outer_loop = candidates.empty() ? -1 : candidates[0];
        return;
    }
    int32_t far_point = -1;
    double far_distance = -1.0;
    for (int32_t loop : candidates)
        for (const auto& oriented : facet.loops.at(loop).edges.elements) {
            int32_t p = oriented.start_index();
            double d = length(facet.points.at(p).plane_point);
            if (d > far_distance) {
                far_distance = d;
                far_point = p;
            }
        }
    double best_area = -1.0;
    for (int32_t loop : candidates)
        for (const auto& oriented : facet.loops.at(loop).edges.elements)
            if (facet.points.at(oriented.start_index()).number == facet.points.at(far_point).number) {
                double area = polygon_double_area(facet.loops.at(loop));
                if (area > best_area) {
                    best_area = area;
                    facet.outer_loop = loop;
                }
                break;
            }
}

}  // namespace

int32_t input_edge_of(const qmsFacet& facet, int32_t local_edge)
{
    const quadmesher_polygon& polygon = facet.input->polygons[facet.number];
    return polygon.entries[facet.edges.at(local_edge).number].edge;
}

void points_off_plane(const qmsFacet& facet, double tz, zq_qms_arr_check_edge_on_polygon& details,
                      qms_check_progress& progress)
{
    for (const qmsPoint_On_Facet& p : facet.points.elements) {
        progress.poll_cancel();
        if (distance_to_plane(p.model_point, facet.normal, facet.origin) >= tz)
            add_detail(details, -37, -1, -1, p.number, -1);
    }
}

void check_spacing(const qmsFacet& facet, double td, zq_qms_arr_check_edge_on_polygon& details,
                   qms_check_progress& progress)
{
    for (int32_t e = 0; e < facet.edges.count(); ++e) {
        progress.poll_cancel();
        const qmsEdge_On_Facet& edge = facet.edges.at(e);
        const qmsPoint_On_Facet& a = edge.first_on_facet();
        const qmsPoint_On_Facet& b = edge.second_on_facet();
        if (model_distance(a, b) <= td) {
            add_detail(details, -38, -1, -1, a.number, b.number);
            continue;
        }
        for (int32_t p = 0; p < facet.points.count(); ++p) {
            if (p == edge.first_point || p == edge.second_point)
                continue;
            const qmsPoint_On_Facet& point = facet.points.at(p);
            if (distance_to_segment(point.model_point, a.model_point, b.model_point) > td)
                continue;
            if (model_distance(point, a) <= td)
                add_detail(details, -38, -1, -1, point.number, a.number);
            else if (model_distance(point, b) <= td)
                add_detail(details, -38, -1, -1, point.number, b.number);
            else
                add_detail(details, -39, input_edge_of(facet, e), -1, point.number, -1);
        }
    }
    const qmsArr_Ind_Point_On_Facet& alone = facet.isolated_points;
    for (int32_t i = 0; i < alone.count(); ++i)
        for (int32_t j = i + 1; j < alone.count(); ++j) {
            const qmsPoint_On_Facet& a = facet.points.at(alone.at(i));
            const qmsPoint_On_Facet& b = facet.points.at(alone.at(j));
            if (model_distance(a, b) <= td)
                add_detail(details, -38, -1, -1, a.number, b.number);
        }
}

void unbalanced_points(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details)
{
    std::vector<int32_t> balance(static_cast<size_t>(facet.points.count()), 0);
    for (const qmsEdge_On_Facet& edge : facet.edges.elements) {
        if (edge.kind != 1 && edge.kind != 2)
            continue;
        int32_t from = edge.kind == 1 ? edge.first_point : edge.second_point;
        int32_t to = edge.kind == 1 ? edge.second_point : edge.first_point;
        ++balance[static_cast<size_t>(from)];
        --balance[static_cast<size_t>(to)];
    }
    for (int32_t p = 0; p < facet.points.count(); ++p)
        if (balance[static_cast<size_t>(p)] != 0)
            add_detail(details, -40, -1, -1, facet.points.at(p).number, -1);
}

// Two edges of one facet may be apart or share an end point; an end of one lying on the other
// away from its ends, an overlap or a crossing is a fault.
bool edges_only_meet_at_ends(const qmsEdge_On_Facet& a, const qmsEdge_On_Facet& b)
{
    const zqPoint_R2 &a1 = a.start_point()->as_point(), &a2 = a.end_point()->as_point();
    const zqPoint_R2 &b1 = b.start_point()->as_point(), &b2 = b.end_point()->as_point();
    zqPoint_R2 at;
    int32_t code = segment_intersection_R2(a1, a2, b1, b2, at);
    if (code == 1 || code == 4 || code == 5)
        return true;
    if (code != 7 && code != 8)
        return false;
    bool end_of_a = points_coincide_r2(at, a1) || points_coincide_r2(at, a2);
    bool end_of_b = points_coincide_r2(at, b1) || points_coincide_r2(at, b2);
    return end_of_a && end_of_b;
}

void crossing_edges(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details, qms_check_progress& progress)
{
    for (int32_t i = 0; i < facet.edges.count(); ++i) {
        progress.poll_cancel();
        const qmsEdge_On_Facet& a = facet.edges.at(i);
        for (int32_t j = i + 1; j < facet.edges.count(); ++j) {
            const qmsEdge_On_Facet& b = facet.edges.at(j);
            if (!edges_only_meet_at_ends(a, b))
                add_detail(details, -42, input_edge_of(facet, i), input_edge_of(facet, j), -1, -1);
        }
    }
}

int32_t build_loops(qmsFacet& facet, int32_t& failed_edge, qms_check_progress& progress)
{
    failed_edge = -1;
    for (;;) {
        int32_t start = -1;
        for (int32_t e = 0; e < facet.edges.count() && start < 0; ++e) {
            const qmsEdge_On_Facet& edge = facet.edges.at(e);
            if (edge.kind != 3 && edge.forward_loop == -1 && edge.backward_loop == -1)
                start = e;
        }
        if (start < 0)
            break;
        int32_t loop = new_loop(facet);
        if (int32_t status = put_edge(facet, loop, start, facet.edges.at(start).kind != 1)) {
            failed_edge = start;
            return status;
        }
        if (int32_t status = walk_loop(facet, loop, failed_edge, progress))
            return status;
    }
    choose_outer_loop(facet);
    return 0;
}

void edge_sides_wrong(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details)
{
    for (int32_t e = 0; e < facet.edges.count(); ++e) {
        const qmsEdge_On_Facet& edge = facet.edges.at(e);
        bool wrong = (edge.kind == 1 && (edge.forward_loop == -1 || edge.backward_loop != -1)) ||
                     (edge.kind == 2 && (edge.forward_loop != -1 || edge.backward_loop == -1));
        if (wrong)
            add_detail(details, -44, input_edge_of(facet, e), -1, -1, -1);
    }
}

void loop_orientation_wrong(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details)
{
    for (int32_t i = 0; i < facet.loops.count(); ++i) {
        const qmsPolyline& loop = facet.loops.at(i);
        if (loop.kind != 1)
            continue;
        bool ccw = polyline_is_counterclockwise(loop);
        if (i == facet.outer_loop && !ccw)
            add_detail(details, -46, -1, -1, -1, -1);
        else if (i != facet.outer_loop && ccw)
            add_detail(details, -47, -1, -1, -1, -1);
    }
}

void points_outside_region(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details)
{
    const qmsPolyline* outer = facet.get_outer_loop();
    for (const qmsPoint_On_Facet& p : facet.points.elements) {
        if (outer && point_in_polyline_by_angle(p.plane_point, *outer) == 0)
            add_detail(details, -48, -1, -1, p.number, -1);
        for (int32_t i = 0; i < facet.loops.count(); ++i)
            if (i != facet.outer_loop && facet.loops.at(i).kind == 1 &&
                point_in_polyline_by_angle(p.plane_point, facet.loops.at(i)) == 1)
                add_detail(details, -49, -1, -1, p.number, -1);
    }
}

void inner_edges_outside(const qmsFacet& facet, zq_qms_arr_check_edge_on_polygon& details)
{
    for (int32_t e = 0; e < facet.edges.count(); ++e) {
        const qmsEdge_On_Facet& edge = facet.edges.at(e);
        if (edge.kind != 3)
            continue;
        zqPoint_R2 middle = edge.midpoint_of();
        if (!contains(facet, middle))
            add_detail(details, -50, input_edge_of(facet, e), -1, -1, -1);
    }
}

bool contains(const qmsFacet& facet, const zqPoint_R2& point)
{
    const qmsPolyline* outer = facet.get_outer_loop();
    if (outer && point_in_polyline_by_angle(point, *outer) == 0)
        return false;
    for (int32_t i = 0; i < facet.loops.count(); ++i)
        if (i != facet.outer_loop && facet.loops.at(i).kind == 1 && point_in_polyline_by_angle(point, facet.loops.at(i)) == 1)
            return false;
    return true;
}
