// Pairs of facets may meet only at shared points and along shared edges: facets whose planes
// cross are compared along the common line, coplanar facets loop by loop.
#include <cmath>
#include <vector>

#include "mesh/quad_mesher_check_records.h"
#include "mesh/quad_mesher_coplanar_checks.h"
#include "mesh/quad_mesher_facet_checks.h"
#include "mesh/quad_mesher_input_model.h"

namespace {

constexpr double line_tolerance = 1e-12;

zq_qms_check_place_polygons new_record(const qmsInput_Object& model, int32_t code)
{
    zq_qms_check_place_polygons record;
    record.polygon_a = model.facet_a->number;
    record.polygon_b = model.facet_b->number;
    record.code = code;
    return record;
}

void match_shared_elements(qmsInput_Object& model)
{
    const qmsFacet& a = *model.facet_a;
    const qmsFacet& b = *model.facet_b;
    for (auto* list : {&model.shared_points_a, &model.shared_points_b, &model.shared_edges_a, &model.shared_edges_b})
        list->clear();
    for (int32_t i = 0; i < a.points.count(); ++i)
        for (int32_t j = 0; j < b.points.count(); ++j)
            if (a.points.at(i).number == b.points.at(j).number) {
                model.shared_points_a.append(i);
                model.shared_points_b.append(j);
            }
    for (int32_t i = 0; i < a.edges.count(); ++i)
        for (int32_t j = 0; j < b.edges.count(); ++j)
            if (input_edge_of(a, i) == input_edge_of(b, j)) {
                model.shared_edges_a.append(i);
                model.shared_edges_b.append(j);
            }
    model.shares_elements = model.shared_points_a.count() > 0 || model.shared_edges_a.count() > 0;
}

// With shared edges the common line is taken through them rather than from the two plane
// equations, so that shared points lie on it exactly.
void refit_line(qmsInput_Object& model)
{
    const qmsFacet& a = *model.facet_a;
    auto da = [&](const zqPoint_R3& p) { return distance_to_plane(p, a.normal, a.origin); };
    auto db = [&](const zqPoint_R3& p) { return distance_to_plane(p, model.facet_b->normal, model.facet_b->origin); };
    auto no_farther = [&](const zqPoint_R3& p, const zqPoint_R3& than) { return da(p) <= da(than) && db(p) <= db(than); };
    auto ends = [&](int32_t k, zqPoint_R3& s1, zqPoint_R3& s2) {
        const qmsEdge_On_Facet& edge = a.edges.at(model.shared_edges_a.at(k));
        s1 = edge.first_on_facet().model_point;
        s2 = edge.second_on_facet().model_point;
    };
    zqPoint_R3 s1, s2;
    if (model.shared_edges_a.count() == 1) {
        ends(0, s1, s2);
        model.line_point = no_farther(s2, s1) ? s2 : s1;
        model.line_direction = normalised(s2 - s1);
        return;
    }
    for (int32_t k = 0; k < model.shared_edges_a.count(); ++k) {
        ends(k, s1, s2);
        if (no_farther(s1, model.line_point)) {
            zqPoint_R3 before = model.line_point;
            model.line_point = s1;
            if (no_farther(s2, before))
                model.line_direction = normalised(s2 - s1);
        }
        if (no_farther(s2, model.line_point))
            model.line_point = s2;
    }
}

void set_partners(qmsInput_Object& model, bool on)
{
    for (int32_t k = 0; k < model.shared_points_a.count(); ++k) {
        model.facet_a->points.at(model.shared_points_a.at(k)).partner = on ? model.shared_points_b.at(k) : -1;
        model.facet_b->points.at(model.shared_points_b.at(k)).partner = on ? model.shared_points_a.at(k) : -1;
    }
    for (int32_t k = 0; k < model.shared_edges_a.count(); ++k) {
        model.facet_a->edges.at(model.shared_edges_a.at(k)).partner = on ? model.shared_edges_b.at(k) : -1;
        model.facet_b->edges.at(model.shared_edges_b.at(k)).partner = on ? model.shared_edges_a.at(k) : -1;
    }
}

void add_critical(zqCheckArrayCriticalPoint& list, const zqCheckCriticalPoint& record)
{
    auto& points = list.points;
    int32_t at = 0;
    while (at < points.count() && points.at(at).position < record.position - line_tolerance)
        ++at;
    if (at < points.count() && std::fabs(points.at(at).position - record.position) <= line_tolerance) {
        zqCheckCriticalPoint& existing = points.at(at);
        if (existing.outside_after == -1)
            existing.outside_after = record.outside_after;
        if (existing.outside_before == -1)
            existing.outside_before = record.outside_before;
        if (record.kind == 0) {
            existing.kind = 0;
            existing.edge_number = record.edge_number;
        }
        return;
    }
    points.insert(at, record);
}

zqCheckCriticalPoint critical_at(const qmsPoint_On_Facet& p, int32_t kind, int32_t edge)
{
    zqCheckCriticalPoint record;
    record.position = p.check_point.x;
    record.point = p.model_point;
    record.kind = kind;
    record.point_number = p.number;
    record.edge_number = edge;
    return record;
}

void add_edge_on_line(zqCheckArrayCriticalPoint& list, const qmsPoint_On_Facet& s, const qmsPoint_On_Facet& q,
                      int32_t edge)
{
    bool s_lower = s.check_point.x <= q.check_point.x;
    zqCheckCriticalPoint start = critical_at(s_lower ? s : q, 0, edge);
    start.outside_after = 0;
    zqCheckCriticalPoint end = critical_at(s_lower ? q : s, 1, edge);
    end.outside_before = 0;
    add_critical(list, start);
    add_critical(list, end);
}

void build_critical_points(const qmsFacet& facet, const zqCoordinateSystem_R3& frame, double tz,
                           zqCheckArrayCriticalPoint& list)
{
    list.points.clear();
    for (int32_t e = 0; e < facet.edges.count(); ++e) {
        const qmsEdge_On_Facet& edge = facet.edges.at(e);
        const qmsPoint_On_Facet& s = edge.first_on_facet();
        const qmsPoint_On_Facet& q = edge.second_on_facet();
        double ys = s.check_point.y, yq = q.check_point.y;
        int32_t number = input_edge_of(facet, e);
        bool s_on = std::fabs(ys) < tz, q_on = std::fabs(yq) < tz;
        if (edge.partner >= 0 || (s_on && q_on)) {
            add_edge_on_line(list, s, q, number);
        } else if (s_on) {
            add_critical(list, critical_at(s, 1, number));
        } else if (q_on) {
            add_critical(list, critical_at(q, 1, number));
        } else if (ys * yq < 0.0) {
            zqCheckCriticalPoint crossing;
            crossing.position = s.check_point.x + (q.check_point.x - s.check_point.x) * ys / (ys - yq);
            crossing.point = frame.to_global({crossing.position, 0.0, 0.0});
            crossing.kind = 2;
            crossing.edge_number = number;
            add_critical(list, crossing);
        }
    }
    for (int32_t p : facet.isolated_points.elements) {
        const qmsPoint_On_Facet& point = facet.points.at(p);
        if (std::fabs(point.check_point.y) < tz)
            add_critical(list, critical_at(point, 1, -1));
    }
    auto& points = list.points;
    if (points.count() == 0)
        return;
    points.at(0).outside_before = 1;
    points.back().outside_after = 1;
    for (int32_t i = 0; i + 1 < points.count(); ++i) {
        zqCheckCriticalPoint& here = points.at(i);
        if (here.outside_after != -1)
            continue;
        double middle = 0.5 * (here.position + points.at(i + 1).position);
        here.outside_after = contains(facet, facet.to_plane(frame.to_global({middle, 0.0, 0.0}))) ? 0 : 1;
        points.at(i + 1).outside_before = here.outside_after;
    }
}

// Fills the overlap or same-point record for critical points of facet a and facet b.
int32_t judge_pair(const zqCheckCriticalPoint& ca, const zqCheckCriticalPoint& cb, bool overlap,
                   zq_qms_check_place_polygons& record)
{
    record.edges_a.append(ca.edge_number);
    record.edges_b.append(cb.edge_number);
    record.positions.append(ca.point);
    if (overlap) {
        if (ca.kind == 0 && cb.kind == 0)
            return -83;
        record.points_a.append(ca.point_number);
        record.points_b.append(cb.point_number);
        return -84;
    }
    if (ca.point_number < 0 && cb.point_number < 0)
        return -83;
    if (ca.point_number < 0 || cb.point_number < 0) {
        record.points_a.append(ca.point_number);
        record.points_b.append(cb.point_number);
        return -84;
    }
    if (ca.point_number == cb.point_number)
        return 0;
    record.points_a.append(ca.point_number);
    record.points_b.append(cb.point_number);
    return -87;
}

// 0 when the two facets meet on the common line only at shared points and along shared edges.
int32_t compare_critical_lists(const zqCheckArrayCriticalPoint& list_a, const zqCheckArrayCriticalPoint& list_b,
                               zq_qms_check_place_polygons& record)
{
    if (list_a.points.count() == 0 || list_b.points.count() == 0)
        return 0;
    bool a_is_b_list = list_a.points.at(0).position <= list_b.points.at(0).position;
    const auto& A = a_is_b_list ? list_b.points : list_a.points;
    const auto& B = a_is_b_list ? list_a.points : list_b.points;
    const double tol = line_tolerance;
    auto judge = [&](const zqCheckCriticalPoint& ai, const zqCheckCriticalPoint& bj, bool overlap) {
        return a_is_b_list ? judge_pair(bj, ai, overlap, record) : judge_pair(ai, bj, overlap, record);
    };
    double b_first = B.at(0).position, b_last = B.back().position;
    if (A.back().position <= b_first - tol || b_last + tol <= A.at(0).position)
        return 0;
    for (int32_t i = 0; i < A.count(); ++i) {
        const zqCheckCriticalPoint& ai = A.at(i);
        if (ai.outside_before == 0 && ai.outside_after == 1)
            continue;
        bool single = ai.outside_after != 0;
        double end = single || i + 1 >= A.count() ? ai.position : A.at(i + 1).position;
        if (ai.position >= b_last + tol)
            return 0;
        if (end <= b_first - tol)
            continue;
        int32_t j = -1;
        for (int32_t k = 0; k < B.count() && j < 0; ++k) {
            double next = k + 1 < B.count() ? B.at(k + 1).position : end + 100000.0;
            if (B.at(k).position - tol < ai.position && ai.position < next)
                j = k;
        }
        if (j < 0)
            return 0;
        const zqCheckCriticalPoint& bj = B.at(j);
        bool has_next = j + 1 < B.count();
        if (single) {
            if (std::fabs(ai.position - bj.position) <= tol)
                return judge(ai, bj, false);
            if (has_next && std::fabs(ai.position - B.at(j + 1).position) <= tol)
                return judge(ai, B.at(j + 1), false);
            if (bj.outside_after == 0)
                return judge(ai, bj, true);
            continue;
        }
        if (bj.outside_after == 0) {
            if (ai.kind == 0 && bj.kind == 0 && ai.edge_number == bj.edge_number)
                continue;
            return judge(ai, bj, true);
        }
        if (has_next && B.at(j + 1).position + tol <= end)
            return judge(ai, bj, true);
    }
    return 0;
}

int32_t check_crossing_planes(qmsInput_Object& model, zq_qms_check_place_polygons& record)
{
    double tz = model.parameters->tolerance_zero;
    qmsFacet& a = *model.facet_a;
    qmsFacet& b = *model.facet_b;
    model.frame_a.set(model.line_point, model.line_direction, normalised(cross(a.normal, model.line_direction)),
                      a.normal);
    model.frame_b.set(model.line_point, model.line_direction, normalised(cross(b.normal, model.line_direction)),
                      b.normal);
    for (qmsPoint_On_Facet& p : a.points.elements)
        p.check_point = model.frame_a.to_local(p.model_point);
    for (qmsPoint_On_Facet& p : b.points.elements)
        p.check_point = model.frame_b.to_local(p.model_point);
    set_partners(model, true);
    int32_t code = 0;
    for (int32_t k = 0; k < model.shared_points_a.count() && code == 0; ++k) {
        const qmsPoint_On_Facet& pa = a.points.at(model.shared_points_a.at(k));
        const qmsPoint_On_Facet& pb = b.points.at(model.shared_points_b.at(k));
        if (std::fabs(pa.check_point.y) >= tz || std::fabs(pb.check_point.y) >= tz) {
            record.points_a.append(pa.number);
            record.positions.append(pa.model_point);
            code = -85;
        }
    }
    if (code == 0) {
        build_critical_points(a, model.frame_a, tz, model.critical_a);
        build_critical_points(b, model.frame_b, tz, model.critical_b);
        code = compare_critical_lists(model.critical_a, model.critical_b, record);
    }
    set_partners(model, false);
    return code;
}

}  // namespace

bool qmsInput_Object::check_placement(zq_qms_check_arr_place_polygons& placement_checks, qms_check_progress& progress)
{
    for (int32_t i = 0; i < facets.count(); ++i)
        for (int32_t j = i + 1; j < facets.count(); ++j) {
            progress.step(1);
            facet_a = facets.at(i);
            facet_b = facets.at(j);
            match_shared_elements(*this);
            relation = plane_intersection(facet_a->normal, facet_a->origin, facet_b->normal, facet_b->origin, 1e-6,
                                          line_point, line_direction);
            if (relation == 3 && shared_edges_a.count() > 0)
                refit_line(*this);
            if (relation == 0 && shared_points_a.count() > 0)
                relation = dot(facet_a->normal, facet_b->normal) > 0.0 ? 1 : 2;
            zq_qms_check_place_polygons record = new_record(*this, 0);
            int32_t code = 0;
            if (relation == 0) {
                if (shares_elements) {
                    code = -82;
                    record.points_a.append(shared_points_a.count() > 0 ? facet_a->points.at(shared_points_a.at(0)).number : -1);
                }
            } else if (relation == 3) {
                code = check_crossing_planes(*this, record);
            } else {
                code = compare_coplanar(*this, record);
            }
            if (code != 0) {
                record.code = code;
                placement_checks.append(record);
                return false;
            }
        }
    return true;
}
