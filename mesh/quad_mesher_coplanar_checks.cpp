#include "mesh/quad_mesher_coplanar_checks.h"

#include <vector>

#include "mesh/quad_mesher_facet_checks.h"

namespace {

constexpr int32_t undecided = -1;

double distance_2d(const zqPoint_R2& p, const zqPoint_R2& a, const zqPoint_R2& b)
{
    return distance_to_segment({p.x, p.y, 0.0}, {a.x, a.y, 0.0}, {b.x, b.y, 0.0});
}

bool is_corner_of(const plane_loop& loop, int32_t number)
{
    for (const auto& c : loop.corners)
        if (c.number == number)
            return true;
    return false;
}

void add_edges(zq_qms_check_place_polygons& record, int32_t edge_l, int32_t edge_m)
{
    record.edges_a.append(edge_l);
    record.edges_b.append(edge_m);
}

// Corners of L must keep tz from every edge of M that does not end at them; the first corner of L
// that is no corner of M tells whether L lies inside M.
int32_t corner_tests(const plane_loop& L, const plane_loop& M, double tz, int32_t& inside,
                     zq_qms_check_place_polygons& record)
{
    bool decided = false;
    for (int32_t k = 0; k < L.size(); ++k) {
        const plane_loop::corner& c = L.at(k);
        for (int32_t m = 0; m < M.size(); ++m) {
            if (M.at(m).number == c.number || M.at(m + 1).number == c.number)
                continue;
            if (distance_2d(c.at, M.at(m).at, M.at(m + 1).at) < tz) {
                add_edges(record, L.edges[static_cast<size_t>(k)], M.edges[static_cast<size_t>(m)]);
                return -81;
            }
        }
        if (!decided && !is_corner_of(M, c.number)) {
            decided = true;
            int32_t where = point_in_polyline_by_angle(c.at, M);
            inside = where == 1 ? 1 : where == 0 ? 0 : undecided;
        }
    }
    return 0;
}

bool settle(int32_t& answer, int32_t value)
{
    if (answer != undecided && answer != value)
        return false;
    answer = value;
    return true;
}

// The direction along `other`'s edge from the common corner against `loop`'s interior sector there.
int32_t judge_sector(const plane_loop& loop, int32_t at, const zqPoint_R2& direction)
{
    zqPoint_R2 c = loop.at(at).at;
    return direction_between(direction, loop.at(at + 1).at - c, loop.at(at - 1).at - c);
}

}  // namespace

plane_loop::plane_loop(const qmsFacet& facet, const qmsPolyline& loop, const qmsFacet& plane, bool reversed)
{
    int32_t n = loop.edges.count();
    for (int32_t k = 0; k < n; ++k) {
        const qmsEdge_On_Facet_Orient& oriented = loop.edges.at(k);
        corner c;
        const qmsPoint_On_Facet& p = facet.points.at(oriented.start_index());
        c.at = plane.to_plane(p.model_point);
        c.number = p.number;
        corners.push_back(c);
        edges.push_back(input_edge_of(facet, oriented.edge));
    }
    if (reversed && n > 0) {
        std::vector<corner> back_corners{corners[0]};
        std::vector<int32_t> back_edges;
        for (int32_t k = n - 1; k >= 1; --k)
            back_corners.push_back(corners[static_cast<size_t>(k)]);
        for (int32_t k = n - 1; k >= 0; --k)
            back_edges.push_back(edges[static_cast<size_t>(k)]);
        corners = back_corners;
        edges = back_edges;
    }
}

const zqPoint_R2* plane_loop::point(int32_t index) const
{
    return index >= 0 && index < size() ? &corners[static_cast<size_t>(index)].at : nullptr;
}

int32_t compare_loops(const plane_loop& L, const plane_loop& M, double tz, zq_qms_check_place_polygons& record)
{
    int32_t lm = undecided, ml = undecided;
    if (int32_t code = corner_tests(L, M, tz, lm, record))
        return code;
    zq_qms_check_place_polygons swapped;
    if (int32_t code = corner_tests(M, L, tz, ml, swapped)) {
        add_edges(record, swapped.edges_b.at(0), swapped.edges_a.at(0));
        return code;
    }
    int32_t shared = 0;
    bool all_shared = true;
    for (int32_t l = 0; l < L.size(); ++l) {
        bool found = false;
        for (int32_t m = 0; m < M.size() && !found; ++m) {
            int32_t edge_l = L.edges[static_cast<size_t>(l)], edge_m = M.edges[static_cast<size_t>(m)];
            if (edge_l == edge_m) {
                found = true;
                ++shared;
                bool opposite = L.at(l).number == M.at(m + 1).number;
                if (opposite && !(settle(lm, 0) && settle(ml, 0))) {
                    add_edges(record, edge_l, edge_m);
                    return -84;
                }
                continue;
            }
            // The common corner, if any: index in L and in M.
            int32_t il = -1, im = -1;
            for (int32_t a : {l, l + 1})
                for (int32_t b : {m, m + 1})
                    if (il < 0 && L.at(a).number == M.at(b).number) {
                        il = a;
                        im = b;
                    }
            if (il < 0) {
                zqPoint_R2 at;
                if (segment_intersection_R2(L.at(l).at, L.at(l + 1).at, M.at(m).at, M.at(m + 1).at, at) == 0) {
                    add_edges(record, edge_l, edge_m);
                    return -83;
                }
                continue;
            }
            zqPoint_R2 along_m = M.at(im == m ? m + 1 : m).at - M.at(im).at;
            zqPoint_R2 along_l = L.at(il == l ? l + 1 : l).at - L.at(il).at;
            int32_t m_in_l = judge_sector(L, il, along_m);
            int32_t l_in_m = judge_sector(M, im, along_l);
            bool consistent = (m_in_l == 1 || m_in_l == 2 || settle(ml, m_in_l == 0 ? 1 : 0)) &&
                              (l_in_m == 1 || l_in_m == 2 || settle(lm, l_in_m == 0 ? 1 : 0));
            if (!consistent) {
                add_edges(record, edge_l, edge_m);
                return -84;
            }
        }
        if (!found)
            all_shared = false;
    }
    if (L.size() == M.size() && all_shared)
        return 1;
    int32_t extra = shared > 0 ? 0 : 1;
    if (lm == 1 && ml == 0)
        return 10 + extra;
    if (lm == 0 && ml == 1)
        return 20 + extra;
    if (lm == 0 && ml == 0)
        return 30 + extra;
    return -84;
}

int32_t compare_coplanar(qmsInput_Object& model, zq_qms_check_place_polygons& record)
{
    const qmsFacet& a = *model.facet_a;
    const qmsFacet& b = *model.facet_b;
    double tz = model.parameters->tolerance_zero;
    bool b_reversed = model.relation == 2;
    const qmsPolyline* outer_a = a.get_outer_loop();
    const qmsPolyline* outer_b = b.get_outer_loop();
    if (!outer_a || !outer_b)
        return 0;
    plane_loop loop_a(a, *outer_a, a, false);
    plane_loop loop_b(b, *outer_b, a, b_reversed);
    int32_t result = compare_loops(loop_a, loop_b, tz, record);
    if (result < 0)
        return result;
    if (result == 1 || result == 10 || result == 20)
        return -84;
    if (result == 30 || result == 31)
        return 0;
    // One strictly inside the other: allowed only inside one of the other's holes.
    bool a_inside = result == 11;
    const qmsFacet& container = a_inside ? b : a;
    const plane_loop& contained = a_inside ? loop_a : loop_b;
    bool container_reversed = a_inside ? b_reversed : false;
    for (int32_t h = 0; h < container.loops.count(); ++h) {
        const qmsPolyline& hole = container.loops.at(h);
        if (h == container.outer_loop || hole.kind != 1)
            continue;
        plane_loop hole_loop(container, hole, a, !container_reversed);
        zq_qms_check_place_polygons scratch;
        int32_t r = compare_loops(contained, hole_loop, tz, scratch);
        if (r == 1 || r == 10 || r == 11)
            return 0;
        if (r == 20 || r == 21)
            return -84;
    }
    return -84;
}
