#include "design/punching_perimeters.h"
#include "design/element_plan.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/fnd_plan_outlines.h"
#include "core/progress.h"
#include "core/warning_log.h"
#include "floor/plan_segment_geometry.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/pile_cap_geometry.h"
#include "model/polygon_engine.h"
#include "model/section_lookup.h"
#include "sections/shape_props.h"
#include "units/unit_factors.h"

std::vector<pedestal_result> fnd_pedestal_results;
std::vector<pile_check_record> pile_code_checks;
std::vector<pile_cap_record> pile_cap_results;

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double crossing_tolerance = 0.001;

enum side_bit { side_A = 1, side_B = 2, side_C = 4, side_D = 8, all_sides = 15 };


// Farthest crossing, from (x, z), of the segment (x, z)-(px, pz) with segment a-b: proper
// crossings, an end on the other segment and shared ends all count.
double crossing_distance(double x, double z, double px, double pz, double ax, double az, double bx, double bz)
{
    const double rx = px - x, rz = pz - z, sx = bx - ax, sz = bz - az;
    const double length = std::hypot(rx, rz), edge = std::hypot(sx, sz);
    const double denom = rx * sz - rz * sx;
    if (length < 1e-12 || edge < 1e-12 || std::fabs(denom) < 1e-12 * length * edge)
        return no_edge_distance;  // parallel segments have no single crossing
    const double t = ((ax - x) * sz - (az - z) * sx) / denom;
    const double u = ((ax - x) * rz - (az - z) * rx) / denom;
    const double tol_t = crossing_tolerance / length, tol_u = crossing_tolerance / edge;
    if (t < -tol_t || t > 1.0 + tol_t || u < -tol_u || u > 1.0 + tol_u)
        return no_edge_distance;
    return std::fmax(t, 0.0) * length;
}

bool slab_at(double x, double z) { return find_plan_item_at(plan_item_slab, x, z, plan_filter_all) > 0; }

void store(double* field, double E, double length_factor, double half_size, bool raise)
{
    if (E == no_edge_distance)
        return;
    const double value = E * length_factor - half_size;
    if (!raise || value > *field)
        *field = value;
}

}  // namespace

double polygon_edge_distance(double x, double z, double px, double pz, const double* xs, const double* zs, int32_t n)
{
    double best = no_edge_distance;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = (i + 1) % n;
        const double e = crossing_distance(x, z, px, pz, xs[i], zs[i], xs[j], zs[j]);
        if (e != no_edge_distance && (best == no_edge_distance || e > best))
            best = e;
    }
    return best;
}

double slab_edge_distance(double x, double z, double px, double pz)
{
    double best = no_edge_distance;
    double xs[fnd_polygon_size], zs[fnd_polygon_size];
    for (int32_t s = 0; s < fnd_slab_count; ++s) {
        const fnd_slab& slab = fnd_slabs[s];
        int32_t n = 0;
        for (int32_t k = 0; k < slab.point_count && k < fnd_polygon_size; ++k) {
            if (slab.points[k] < 1 || slab.points[k] > fnd_point_count)
                continue;
            plan_of(slab.points[k], &xs[n], &zs[n]);
            ++n;
        }
        const double e = polygon_edge_distance(x, z, px, pz, xs, zs, n);
        if (e != no_edge_distance && (best == no_edge_distance || e > best))
            best = e;
    }
    return best;
}

void classify_punching_owner(const punching_owner& o, const punching_surface& surface, double length_factor,
                             punching_block& b)
{
    b.perimeter_kind = 0;
    if (!surface.present(o.x, o.z)) {
        b.flags |= punching_flag_no_perimeter;
        return;
    }
    const double lf = length_factor > 0.0 ? length_factor : 1.0;
    const double h = o.d / 2.0;
    // Sides A (+z), B (-x), C (-z), D (+x) of the owner and the plan angle each looks along.
    const double angle[4] = {o.theta, o.theta + 270.0, o.theta + 180.0, o.theta + 90.0};
    const double far[4] = {(o.D / 2 + o.W + h) / lf, (o.W / 2 + o.D + h) / lf, (o.D / 2 + o.W + h) / lf,
                           (o.W / 2 + o.D + h) / lf};
    const double near[4] = {(o.D / 2 + h) / lf, (o.W / 2 + h) / lf, (o.D / 2 + h) / lf, (o.W / 2 + h) / lf};
    double far_x[4], far_z[4];
    auto probe = [&](const double* reach, int32_t side, double* px, double* pz) {
        const double a = angle[side] * pi / 180.0;
        *px = o.x + reach[side] * std::sin(a);
        *pz = o.z + reach[side] * std::cos(a);
        return surface.present(*px, *pz) && surface.present((o.x + *px) / 2, (o.z + *pz) / 2);
    };
    int32_t sides = 0;
    for (int32_t s = 0; s < 4; ++s)
        if (probe(far, s, &far_x[s], &far_z[s]))
            sides |= 1 << s;
    auto E = [&](int32_t s) { return surface.edge_distance(o.x, o.z, far_x[s], far_z[s]); };
    enum { A, B, C, D };
    auto ex = [&](int32_t s, bool raise = false) { store(&b.e_x, E(s), lf, o.W / 2, raise); };
    auto ez = [&](int32_t s, bool raise = false) { store(&b.e_z, E(s), lf, o.D / 2, raise); };
    auto apply = [&](int32_t continuous) {
        switch (continuous) {
        case all_sides: b.perimeter_kind = 1; break;
        case side_B | side_C | side_D: b.perimeter_kind = 2, b.angle1 = 180; ez(C), ez(A); break;
        case side_A | side_B | side_D: b.perimeter_kind = 2, b.angle1 = 0; ez(C); break;
        case side_A | side_C | side_D: b.perimeter_kind = 4, b.angle1 = 180; ez(C), ex(B), ex(D); break;
        case side_A | side_B | side_C: b.perimeter_kind = 4, b.angle1 = 0; ez(C), ex(B), ex(D); break;
        case side_C | side_D: b.perimeter_kind = 3, b.angle1 = 180, b.angle2 = 180; ex(B), ez(A); break;
        case side_B | side_C: b.perimeter_kind = 3, b.angle1 = 0, b.angle2 = 180; ex(D), ez(A); break;
        case side_A | side_D: b.perimeter_kind = 3, b.angle1 = 180, b.angle2 = 0; ex(B), ez(C); break;
        case side_A | side_B: b.perimeter_kind = 3, b.angle1 = 0, b.angle2 = 0; ex(D), ez(C); break;
        case side_D: b.perimeter_kind = 3, b.angle1 = 180, b.angle2 = 180; ez(A), ex(D, true), ex(B); break;
        case side_C: b.perimeter_kind = 3, b.angle1 = 180, b.angle2 = 180; ex(D), ex(B, true), ez(A); break;
        case side_B: b.perimeter_kind = 3, b.angle1 = 180, b.angle2 = 0; ez(A), ez(C, true), ex(D); break;
        case side_A: b.perimeter_kind = 3, b.angle1 = 180, b.angle2 = 0; ex(D), ex(B, true), ez(C); break;
        default: break;  // two opposite sides open, or all: the near probes decide
        }
    };
    apply(sides);
    if (b.perimeter_kind != 0)
        return;
    for (int32_t s = 0; s < 4; ++s) {
        double px, pz;
        if (!(sides & (1 << s)) && probe(near, s, &px, &pz))
            sides |= 1 << s;
    }
    const int32_t open = all_sides & ~sides;
    if (open == 0 || open == side_A || open == side_B || open == side_C || open == side_D)
        apply(sides);
    if (b.perimeter_kind == 0)
        b.flags |= punching_flag_no_perimeter;
}

void punching_section_dimensions(double D, double W, punching_block& b)
{
    if (W < 1e-8)
        W = D;
    if (D < 1e-8)
        D = W;
    const double d = b.d;
    switch (b.perimeter_kind) {
    case 1:
        b.b1 = D + d, b.b2 = W + d, b.Ac = 2.0 * (b.b1 + b.b2) * d;
        break;
    case 2:
        b.b1 = D + d / 2 + b.e_z, b.b2 = W + d, b.Ac = (2.0 * b.b1 + b.b2) * d;
        break;
    case 3:
        b.b1 = D + d / 2 + b.e_z, b.b2 = W + d / 2 + b.e_x, b.Ac = (b.b1 + b.b2) * d;
        break;
    case 4:
        b.b1 = D + d, b.b2 = W + d / 2 + b.e_x, b.Ac = (2.0 * b.b2 + b.b1) * d;
        break;
    default:
        break;
    }
}

void pedestal_size(int32_t i, double* D, double* W, int32_t* kind)
{
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(fnd_pedestals[i].shape, &type, &family, &props, 0.0);
    *kind = type;
    *D = props.dimensions[0];
    *W = props.dimensions[1];
    if (type == shape_concrete_round)
        *D = *W = pi * props.dimensions[0] / 4.0;
}

void pedestal_corners(int32_t i, int32_t* n_out, double* zs, double* xs, int32_t relative)
{
    int32_t type = -1, family = -1;
    section_props props{};
    get_shape_props(fnd_pedestals[i].shape, &type, &family, &props, 0.0);
    double x0 = 0.0, z0 = 0.0;
    const int32_t point = fnd_pedestals[i].point;
    if (!relative && point >= 1 && point <= fnd_point_count)
        plan_of(point, &x0, &z0);
    const double lf = length_unit_factor > 0.0 ? length_unit_factor : 1.0;
    if (type == shape_concrete_round) {
        const double r = props.dimensions[0] / 2.0 / lf;
        for (int32_t k = 0; k < 16; ++k) {
            const double a = -k * 22.5 * pi / 180.0;  // from +x toward -z
            xs[k] = x0 + r * std::cos(a);
            zs[k] = z0 + r * std::sin(a);
        }
        *n_out = 16;
        return;
    }
    const double half_w = props.dimensions[1] / 2.0 / lf, half_d = props.dimensions[0] / 2.0 / lf;
    const double theta = fnd_pedestals[i].angle * pi / 180.0;
    const double R = std::hypot(half_w, half_d);
    const double local[4][2] = {{half_w, half_d}, {half_w, -half_d}, {-half_w, -half_d}, {-half_w, half_d}};
    for (int32_t k = 0; k < 4; ++k) {
        const double phi = std::atan2(local[k][1], local[k][0]);
        xs[k] = x0 + R * std::cos(phi - theta);
        zs[k] = z0 + R * std::sin(phi - theta);
    }
    *n_out = 4;
}

polygon_record* make_polygon(const double* xs, const double* zs, int32_t n)
{
    polygon_record* polygon = new_polygon("polygon pointers");
    set_polygon_ring(polygon, xs, zs, n, "polygon pointers");
    return polygon;
}

namespace {

bool on_a_beam(double x, double z)
{
    for (int32_t k = 0; k < fnd_beam_count; ++k) {
        const int32_t a = fnd_beams[k].start_point, c = fnd_beams[k].end_point;
        if (a < 1 || a > fnd_point_count || c < 1 || c > fnd_point_count)
            continue;
        double ax, az, cx, cz;
        plan_of(a, &ax, &az);
        plan_of(c, &cx, &cz);
        if (segments_intersect(ax, az, cx, cz, x, z, crossing_tolerance))
            return true;
    }
    return false;
}

const punching_surface& slab_surface()
{
    static const punching_surface surface{slab_at, slab_edge_distance};
    return surface;
}

double pile_size(int32_t row)
{
    if (!fnd_pile_defs || row < 0 || row >= fnd_pile_def_count)
        return 0.0;
    const pile_def& p = fnd_pile_defs[row];
    const double c = p.diameter * section_dimension_factor;
    return p.shape == 0 ? pi * c / 4.0 : c;
}

// Classifies one owner standing in the slabs: the beam test, then the probes.
void classify_in_slabs(int32_t point, double D, double W, double theta, punching_block& b)
{
    b.perimeter_kind = 0;
    double x, z;
    plan_of(point, &x, &z);
    if (on_a_beam(x, z)) {
        b.flags |= punching_flag_on_beam;
        return;
    }
    classify_punching_owner({x, z, D, W, theta, b.d}, slab_surface(), length_unit_factor, b);
}

// Calls visit(cap record, pile entry, owner) for every pile of every placed cap.
template <class Visit> void for_each_cap_pile(Visit visit)
{
    const std::vector<int32_t> rows = pile_cap_support_rows();
    for (size_t k = 0; k < rows.size() && k < pile_cap_results.size(); ++k) {
        const fnd_point_support& s = fnd_point_supports[rows[k]];
        const int32_t def = pile_cap_definition_row(s);
        if (def < 0)
            continue;
        double cap_x[pile_work_size], cap_z[pile_work_size], pile_x[pile_work_size], pile_z[pile_work_size];
        int32_t corners = 0, piles = 0;
        pile_cap_geometry(def, s.point, rows[k], cap_x, cap_z, nullptr, nullptr, nullptr, nullptr, &corners, pile_x,
                          pile_z, &piles, 1);
        if (piles > pile_cap_max_piles || corners > pile_work_size)
            continue;  // refused by the cap design before any per-pile work
        pile_cap_record& cap = pile_cap_results[k];
        const double c = pile_size(fnd_pilecap_defs[def].pile_def);
        for (int32_t p = 0; p < piles; ++p)
            visit(cap, cap.piles[p], punching_owner{pile_x[p], pile_z[p], c, c, s.angle, cap.pile_depth * section_dimension_factor},
                  cap_x, cap_z, corners);
    }
}

}  // namespace

std::vector<int32_t> pile_support_rows()
{
    std::vector<int32_t> rows;
    const int32_t first = fnd_footing_def_count, last = fnd_footing_def_count + fnd_pile_def_count;
    for (int32_t r = 0; r < fnd_point_support_count; ++r)
        if (fnd_point_supports[r].definition >= first && fnd_point_supports[r].definition < last)
            rows.push_back(r);
    return rows;
}

int32_t pile_cap_definition_row(const fnd_point_support& support)
{
    const int32_t def = support.definition - (fnd_footing_def_count + fnd_pile_def_count);
    return fnd_pilecap_defs && def >= 0 && def < fnd_pilecap_def_count ? def : -1;
}

std::vector<int32_t> pile_cap_support_rows()
{
    std::vector<int32_t> rows;
    const int32_t first = fnd_footing_def_count + fnd_pile_def_count;
    for (int32_t r = 0; r < fnd_point_support_count; ++r)
        if (fnd_point_supports[r].definition >= first)
            rows.push_back(r);
    return rows;
}

void punching_perimeters(int32_t type)
{
    if (type == punching_owner_pedestal) {
        for (int32_t i = 0; i < fnd_pedestal_count && i < static_cast<int32_t>(fnd_pedestal_results.size()); ++i) {
            progress().step();
            const int32_t point = fnd_pedestals[i].point;
            if (point < 1 || point > fnd_point_count)
                continue;
            double D, W;
            int32_t kind;
            pedestal_size(i, &D, &W, &kind);
            classify_in_slabs(point, D, W, fnd_pedestals[i].angle, fnd_pedestal_results[static_cast<size_t>(i)].block);
        }
    } else if (type == punching_owner_pile) {
        const std::vector<int32_t> rows = pile_support_rows();
        for (size_t k = 0; k < rows.size() && k < pile_code_checks.size(); ++k) {
            progress().step();
            const fnd_point_support& s = fnd_point_supports[rows[k]];
            if (s.point < 1 || s.point > fnd_point_count)
                continue;
            // Overlapping squares keep the pile out of any further punching work.
            if (pile_code_checks[k].block.flags & punching_flag_group_overlap)
                continue;
            const double c = pile_size(s.definition - fnd_footing_def_count);
            classify_in_slabs(s.point, c, c, s.angle, pile_code_checks[k].block);
        }
    } else if (type == punching_owner_cap_pile) {
        for_each_cap_pile([](pile_cap_record&, pile_check_record& pile, const punching_owner& owner, const double* cap_x,
                             const double* cap_z, int32_t corners) {
            const punching_surface surface{
                [&](double x, double z) {
                    return corners >= 3 &&
                           find_plan_item_at(plan_item_pile_cap, x, z, plan_filter_all) > 0;
                },
                [&](double x, double z, double px, double pz) {
                    return polygon_edge_distance(x, z, px, pz, cap_x, cap_z, corners);
                }};
            pile.block.d = owner.d;
            if (!(pile.block.flags & punching_flag_group_overlap))
                classify_punching_owner(owner, surface, length_unit_factor, pile.block);
        });
    }
}

void perimeter_dimensions(int32_t type)
{
    const double f = section_dimension_factor > 0.0 ? section_dimension_factor : 1.0;
    auto finish = [f](double D, double W, punching_block& b) {
        if (b.perimeter_kind == 0)
            return;
        punching_section_dimensions(D, W, b);
        b.b1 /= f;
        b.b2 /= f;
    };
    if (type == punching_owner_pedestal) {
        for (int32_t i = 0; i < fnd_pedestal_count && i < static_cast<int32_t>(fnd_pedestal_results.size()); ++i) {
            double D, W;
            int32_t kind;
            pedestal_size(i, &D, &W, &kind);
            finish(D, W, fnd_pedestal_results[static_cast<size_t>(i)].block);
        }
    } else if (type == punching_owner_pile) {
        const std::vector<int32_t> rows = pile_support_rows();
        for (size_t k = 0; k < rows.size() && k < pile_code_checks.size(); ++k) {
            const double c = pile_size(fnd_point_supports[rows[k]].definition - fnd_footing_def_count);
            finish(c, c, pile_code_checks[k].block);
        }
    } else if (type == punching_owner_cap_pile) {
        for_each_cap_pile([&](pile_cap_record&, pile_check_record& pile, const punching_owner& owner, const double*,
                              const double*, int32_t) {
            pile.block.d = owner.d;
            finish(owner.D, owner.W, pile.block);
        });
    }
}

void warn_no_punching_check(const punching_block& block, int32_t point, const char* on_beam_text,
                            const char* no_perimeter_text)
{
    const std::string label = point_label(point);
    char text[warning_text_length + 1];
    if (block.flags & punching_flag_on_beam) {
        std::snprintf(text, sizeof text, on_beam_text, label.c_str());
        add_warning_message(text);
    }
    if (block.flags & punching_flag_no_perimeter) {
        std::snprintf(text, sizeof text, no_perimeter_text, label.c_str());
        add_warning_message(text);
    }
}
