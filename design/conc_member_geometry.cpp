#include "design/conc_member_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "analysis/column_stack_elevations.h"
#include "analysis/frame_station_results.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "design/bar_size_table.h"
#include "design/conc_design_records.h"
#include "design/concrete_code.h"
#include "design/section_capacity.h"
#include "floor/column_levels.h"
#include "floor/column_stacks.h"
#include "floor/floor_plans.h"
#include "model/frame_tables.h"
#include "model/design_rules.h"
#include "model/member_span_fields.h"
#include "model/point_finders.h"
#include "model/section_lookup.h"
#include "model/tolerance_compare.h"
#include "sections/shape_props.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"
#include "model/member_geometry.h"

double shape_units_change_factor = 1.0;

namespace {

constexpr int32_t member_type_beam = 1;
constexpr int32_t member_type_column = 2;
constexpr double pi = 3.14159265358979323846;
constexpr double axis_tolerance = 0.00001;

struct vec3 {
    double v[3];
};

vec3 joint_position(int32_t joint)
{
    const joint_record& j = joint_data[joint - 1];
    return {{j.x, j.y, j.z}};
}

bool valid_joint(int32_t joint) { return joint_data && joint >= 1 && joint <= joint_count; }

vec3 cross(const vec3& a, const vec3& b)
{
    return {{a.v[1] * b.v[2] - a.v[2] * b.v[1], a.v[2] * b.v[0] - a.v[0] * b.v[2],
             a.v[0] * b.v[1] - a.v[1] * b.v[0]}};
}

double dot(const vec3& a, const vec3& b) { return a.v[0] * b.v[0] + a.v[1] * b.v[1] + a.v[2] * b.v[2]; }

vec3 unit(const vec3& a)
{
    const double n = std::sqrt(dot(a, a));
    if (n < 1e-12)
        return {{0, 0, 0}};
    return {{a.v[0] / n, a.v[1] / n, a.v[2] / n}};
}

// Local axes of a frame member: x from I to J; y toward global Y (global X for a vertical
// member) before the member's rotation about x; z = x cross y.
void member_axes(int32_t member, vec3* x, vec3* z)
{
    const member_record& m = bm_data[member];
    *x = {{0, 0, 0}};
    *z = {{0, 0, 0}};
    if (!valid_joint(m.i_joint) || !valid_joint(m.j_joint))
        return;
    const vec3 a = joint_position(m.i_joint), b = joint_position(m.j_joint);
    *x = unit({{b.v[0] - a.v[0], b.v[1] - a.v[1], b.v[2] - a.v[2]}});
    const bool vertical = std::fabs(x->v[0]) < 1e-9 && std::fabs(x->v[2]) < 1e-9;
    const vec3 reference = vertical ? vec3{{1, 0, 0}} : vec3{{0, 1, 0}};
    const vec3 z0 = unit(cross(*x, reference));
    const vec3 y0 = cross(z0, *x);
    const double r = m.rotate * pi / 180.0;
    for (int32_t k = 0; k < 3; ++k)
        z->v[k] = z0.v[k] * std::cos(r) - y0.v[k] * std::sin(r);
}

// Angle between two axis lines in degrees, 0 to 90.
double line_angle(const vec3& a, const vec3& b)
{
    const double c = std::min(1.0, std::fabs(dot(a, b)));
    return std::acos(c) * 180.0 / pi;
}

bool matches(const vec3& a, const vec3& b)
{
    int32_t m = 0;
    axis_match(a.v, b.v, axis_tolerance, &m);
    return m != 0;
}

// Section depth and width of a member in inches.
void member_section_inches(int32_t member, double* depth, double* width)
{
    section_props props{};
    int32_t kind = 0, family = 0;
    get_shape_props(bm_data[member].shape, &kind, &family, &props, 0.0);
    *depth = props.dimensions[0];
    *width = props.dimensions[1];
}

bool is_interior_joint(int32_t member, int32_t joint)
{
    if (!member_spans)
        return false;
    const member_record& m = bm_data[member];
    const member_span_record& s = member_spans[member];
    for (int32_t k = 0; k < s.interior_count && k < member_interior_joint_capacity; ++k)
        if (s.interior_joints[k] == joint && joint != m.i_joint && joint != m.j_joint)
            return true;
    return false;
}

// The member ends at a joint (signed 1-based member numbers, + starting, - ending); a member
// running through the joint is listed twice.
int32_t member_ends_at(int32_t joint, int32_t* list, int32_t capacity)
{
    int32_t n = 0;
    for (int32_t m = 0; m < member_count && n + 2 <= capacity; ++m) {
        if (bm_data[m].i_joint == joint)
            list[n++] = m + 1;
        if (bm_data[m].j_joint == joint)
            list[n++] = -(m + 1);
        if (is_interior_joint(m, joint)) {
            list[n++] = -(m + 1);
            list[n++] = m + 1;
        }
    }
    return n;
}

bool listed_again(const int32_t* list, int32_t count, int32_t position)
{
    for (int32_t k = position + 1; k < count; ++k)
        if (std::abs(list[k]) == std::abs(list[position]))
            return true;
    return false;
}

// Largest half dimension, in section units, of the members that support `member` at `joint`.
double support_face(int32_t member, int32_t joint)
{
    constexpr int32_t capacity = 512;
    int32_t ends[capacity];
    const int32_t count = member_ends_at(joint, ends, capacity);
    vec3 x{}, z{};
    member_axes(member, &x, &z);
    double face = 0.0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t other = std::abs(ends[k]) - 1;
        if (other == member)
            continue;
        vec3 ox{}, oz{};
        member_axes(other, &ox, &oz);
        if (matches(x, ox))
            continue;
        const int32_t type = member_design_type(other);
        const double angle = line_angle(x, ox);
        bool supports = false;
        if (type == member_type_column)
            supports = angle >= 10.0 - 1e-9;
        else if (type == member_type_beam)
            supports = listed_again(ends, count, k) || angle >= 30.0 - 1e-9;
        if (!supports)
            continue;
        double depth = 0.0, width = 0.0;
        member_section_inches(other, &depth, &width);
        const double facing = matches(x, oz) ? width : depth;
        face = std::max(face, facing / 2.0 / section_dimension_factor);
    }
    return face;
}

int32_t span_count_of(int32_t member) { return member_span_count(member); }

}  // namespace

void axis_match(const double a[3], const double b[3], double tolerance, int32_t* match)
{
    bool same = true, reverse = true;
    for (int32_t k = 0; k < 3; ++k) {
        same = same && a[k] > b[k] - tolerance && a[k] < b[k] + tolerance;
        reverse = reverse && a[k] > -b[k] - tolerance && a[k] < -b[k] + tolerance;
    }
    *match = same || reverse ? 1 : 0;
}

void span_joints(int32_t member, int32_t span, int32_t* first, int32_t* second)
{
    *first = *second = 0;
    if (member < 0 || member >= member_count)
        return;
    const member_record& m = bm_data[member];
    const int32_t spans = span_count_of(member);
    if (spans <= 1 || !member_spans) {
        *first = m.i_joint;
        *second = m.j_joint;
        return;
    }
    const member_span_record& s = member_spans[member];
    const int32_t n = std::clamp(s.interior_count, 0, member_interior_joint_capacity);
    // A span count that the interior list does not bear out gives joint 0, never a read past it.
    auto item = [&s, n](int32_t k) { return k >= 0 && k < n ? s.interior_joints[k] : 0; };
    const bool begins_with_i = n > 0 && item(0) == m.i_joint;
    const bool ends_with_j = n > 0 && item(n - 1) == m.j_joint;
    if (span == 0) {
        *first = m.i_joint;
        *second = begins_with_i ? item(1) : item(0);
    } else if (span == spans - 1) {
        *first = ends_with_j ? item(n - 2) : item(n - 1);
        *second = m.j_joint;
    } else if (begins_with_i) {
        *first = item(span);
        *second = item(span + 1);
    } else {
        *first = item(span - 1);
        *second = item(span);
    }
}

void compute_support_faces()
{
    if (!bm_terms)
        return;
    for (int32_t m = 0; m < member_count; ++m) {
        const int32_t type = member_design_type(m);
        if (bm_data[m].material_type != material_concrete ||
            (type != member_type_beam && type != member_type_column))
            continue;
        bm_term& t = bm_terms[m];
        if (!t.i_facelist || !t.j_facelist)
            continue;
        const double user_i = member_spans ? member_spans[m].user_i_face : -1.0;
        const double user_j = member_spans ? member_spans[m].user_j_face : -1.0;
        for (int32_t s = 0; s < span_count_of(m); ++s) {
            int32_t a = 0, b = 0;
            span_joints(m, s, &a, &b);
            t.i_facelist[s] = user_i >= 0.0 ? user_i : support_face(m, a);
            t.j_facelist[s] = user_j >= 0.0 ? user_j : support_face(m, b);
        }
    }
}

void span_of_station(int32_t member, int32_t station, int32_t* span)
{
    *span = 0;
    const int32_t spans = span_count_of(member);
    if (spans <= 1 || member_result_stations < 2)
        return;
    double length = 0.0, i_offset = 0.0, j_offset = 0.0;
    member_length(member, &length);
    member_end_offsets(member, &i_offset, &j_offset);
    const double lf = length_unit_factor;
    const double clear = length * lf - (i_offset + j_offset) * lf;
    const double distance = clear / (member_result_stations - 1) * station;
    // The span lengths from the joints can add up to an ulp short of the clear length: the last
    // station stays in the last span.
    const double round_off = 1e-9 * std::max(1.0, std::fabs(clear));
    double previous = 0.0;
    for (int32_t s = 0; s < spans; ++s) {
        int32_t a = 0, b = 0;
        span_joints(member, s, &a, &b);
        double span_length = 0.0;
        if (valid_joint(a) && valid_joint(b)) {
            const vec3 pa = joint_position(a), pb = joint_position(b);
            const vec3 d{{pb.v[0] - pa.v[0], pb.v[1] - pa.v[1], pb.v[2] - pa.v[2]}};
            span_length = std::sqrt(dot(d, d)) * lf;
        }
        if (s == 0)
            span_length -= i_offset * lf;
        if (s == spans - 1)
            span_length -= j_offset * lf;
        const double sum = previous + span_length;
        if (distance <= sum + round_off && distance > previous) {
            *span = s;
            return;
        }
        previous = sum;
    }
}

void col_shear_depths_from_bars(const bar_layout* bars, double depth, double width, double* dy,
                                double* dz, double* bar_diameter, int32_t shape_kind,
                                int32_t round_flag)
{
    double min_y = 0.0, min_x = 0.0, largest = 0.0;
    bool first = true;
    for (const bar_layout* b = bars; b; b = b->next) {
        min_y = first ? b->y : std::min(min_y, b->y);
        min_x = first ? b->x : std::min(min_x, b->x);
        largest = std::max(largest, b->diameter);
        first = false;
    }
    *bar_diameter = largest;
    if (shape_kind == shape_concrete_round && round_flag == 1) {
        auto round_depth = [](double d, double c) {
            const double v = d - std::fabs(d / 2.0 - std::fabs(c));
            return v < 0.8 * d || v > d ? 0.8 * d : v;
        };
        *dy = round_depth(depth, min_y);
        *dz = round_depth(width, min_x);
        return;
    }
    *dy = depth - min_y;
    *dz = width - min_x;
}

namespace {

enum class code_family { aci, british, australian, indian, canadian, mexican, none };

code_family family_of(int32_t code)
{
    switch (code) {
    case 1: case 2: case 3: case 9: case 12: case 15: case 16:
        return code_family::aci;
    case 4: case 5: case 13:
        return code_family::british;
    case 8:
        return code_family::australian;
    case 7:
        return code_family::indian;
    case 6: case 14:
        return code_family::canadian;
    case 10:
        return code_family::mexican;
    default:
        return code_family::none;
    }
}

// Scales both overhangs so that bw + both fit `limit`; a negative factor gives 0.
void fit_width(double* left, double* right, double web, double limit)
{
    const double sum = *left + *right;
    if (web + sum <= limit || sum <= 0.0)
        return;
    const double factor = std::max(0.0, (limit - web) / sum);
    *left *= factor;
    *right *= factor;
}

}  // namespace

void tbeam_overhangs(double* left_1, double* right_1, double* left_2, double* right_2,
                     double span_length, double left_thickness, double right_thickness,
                     double web_width)
{
    const double f = section_dimension_factor;
    const double L = span_length;
    const double bw = web_width * f;
    double l = *left_1 * f, r = *right_1 * f;
    const double hl = left_thickness * f, hr = right_thickness * f;
    const bool has_l = l > 0.0, has_r = r > 0.0;
    const code_family family = family_of(concrete_code);
    if ((!has_l && !has_r) || family == code_family::none) {
        *left_2 = *left_1;
        *right_2 = *right_1;
        return;
    }
    const bool both = has_l && has_r;
    auto each = [&](double limit_l, double limit_r) {
        if (has_l)
            l = std::min(l, limit_l);
        if (has_r)
            r = std::min(r, limit_r);
    };
    double l2 = 0.0, r2 = 0.0;
    switch (family) {
    case code_family::aci:
    case code_family::canadian: {
        const bool aci = family == code_family::aci;
        if (!both) {
            each(std::min(6 * hl, L / 12), std::min(6 * hr, L / 12));
            l2 = l, r2 = r;
        } else {
            const double k = aci ? 8.0 : 12.0;
            each(k * hl, k * hr);
            fit_width(&l, &r, bw, aci ? L / 4 : L / 5);
            l2 = l, r2 = r;
            if (aci)
                fit_width(&l2, &r2, bw, L / 10);
        }
        break;
    }
    case code_family::british:
    case code_family::australian:
        each(0.7 * L / 10, 0.7 * L / 10);
        l2 = l, r2 = r;
        break;
    case code_family::indian:
        each(3 * hl + 0.7 * L / 12, 3 * hr + 0.7 * L / 12);
        l2 = l, r2 = r;
        break;
    case code_family::mexican: {
        auto limit = [&](double v, double h) {
            v = std::min(v, 8 * h);
            // A web wider than L / 6 leaves no overhang, never a flange narrower than the web.
            return v > L / 8 - bw / 2 ? std::max(0.0, L / 12 - bw / 2) : v;
        };
        if (has_l)
            l = limit(l, hl);
        if (has_r)
            r = limit(r, hr);
        l2 = l, r2 = r;
        break;
    }
    case code_family::none:
        break;
    }
    *left_1 = l / f;
    *right_1 = r / f;
    *left_2 = l2 / f;
    *right_2 = r2 / f;
}

void set_tbeam_flanges(int32_t member, member_span_record* record)
{
    alloc_member_spans();
    const int32_t first = member < 0 ? 0 : member;
    const int32_t last = member < 0 ? member_count : std::min(member + 1, member_count);
    for (int32_t m = first; m < last; ++m) {
        member_span_record& t = (member >= 0 && record) ? *record : member_spans[m];
        const bool tbeam = bm_data[m].material_type == material_concrete &&
                           member_design_type(m) == member_type_beam && t.floor_number <= 0;
        if (tbeam) {
            const bool no_overhangs = t.user_left_overhang <= 0.0 && t.user_right_overhang <= 0.0;
            const bool thin = t.left_slab_thickness * section_dimension_factor < 2.0 &&
                              t.right_slab_thickness * section_dimension_factor < 2.0;
            t.flanged = no_overhangs || thin ? 0 : 1;
        }
        if (member >= 0) {
            if (tbeam && t.flanged) {
                double* pairs[2][2] = {{&t.overhangs_1[0], &t.overhangs_2[0]},
                                       {&t.overhangs_1[1], &t.overhangs_2[1]}};
                const double user[2] = {t.user_left_overhang, t.user_right_overhang};
                for (int32_t side = 0; side < 2; ++side)
                    for (double* v : pairs[side])
                        if (*v <= 0.0)
                            *v = user[side];
            }
            continue;
        }
        if (!(tbeam && t.flanged)) {
            t.overhangs_1[0] = t.overhangs_1[1] = t.overhangs_2[0] = t.overhangs_2[1] = 0.0;
            continue;
        }
        t.overhangs_1[0] = std::max(0.0, t.user_left_overhang);
        t.overhangs_1[1] = std::max(0.0, t.user_right_overhang);
        double length = 0.0, depth = 0.0, width = 0.0;
        member_length(m, &length);
        member_section_inches(m, &depth, &width);
        tbeam_overhangs(&t.overhangs_1[0], &t.overhangs_1[1], &t.overhangs_2[0], &t.overhangs_2[1],
                        length * length_unit_factor, t.left_slab_thickness,
                        t.right_slab_thickness, width / section_dimension_factor);
    }
}

namespace {

// A dimension as the parametric names write it: 5 decimals, no final ".", no leading "0".
void append_dimension(char* out, size_t size, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s", format_fixed_number(value, 5));
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '.')
        text[--n] = '\0';
    const char* start = text[0] == '0' && n > 1 ? text + 1 : text;
    std::strncat(out, start, size - std::strlen(out) - 1);
}

// Rebuilds a rectangular or round name with each dimension (inches) times `factor`.
void rebuild_name(char* name, double factor)
{
    char padded[label_size];
    set_padded_text(padded, name, label_size - 1);
    section_props props{};
    int32_t kind = 0, family = 0;
    get_shape_props(padded, &kind, &family, &props, 0.0);
    char out[80] = "";
    if (kind == shape_concrete_rectangle) {
        std::strcpy(out, "CRECT");
        append_dimension(out, sizeof out, props.dimensions[0] * factor);
        std::strncat(out, "X", sizeof out - std::strlen(out) - 1);
        append_dimension(out, sizeof out, props.dimensions[1] * factor);
    } else if (kind == shape_concrete_round) {
        std::strcpy(out, "CRND");
        append_dimension(out, sizeof out, props.dimensions[0] * factor);
    } else {
        return;  // other kinds have no parametric name to build
    }
    set_padded_text(name, out, label_size - 1);
}

}  // namespace

void convert_conc_shape_name(char* name, int32_t target_units)
{
    if (!name || target_units == units_selection.dimensions || target_units < 0 || target_units > 2)
        return;
    // The name's numbers are in unit `target_units`, but the parser read them as the current unit
    // (number x df): x tf / df^2 gives the number x tf / df, the same length in the current unit.
    static const double target_factor[3] = {1.0, 0.3937, 0.03937};
    const double df = section_dimension_factor;
    rebuild_name(name, target_factor[target_units] / (df * df));
}

void convert_shape_name_units(char* name)
{
    if (!name)
        return;
    // The parser gives inches: back to the current unit, then through the change.
    rebuild_name(name, shape_units_change_factor / section_dimension_factor);
}

double col_shear_cover = 1.5;

namespace {

double rebar_diameter(int32_t size)
{
    return size >= 0 && size < rebar_data_count ? rebar_data[size].diameter : 0.0;
}

const design_rule_record& rule_row(int32_t rule)
{
    if (rule >= 0 && rule < design_rule_capacity)
        return redesign_data[rule];
    return default_rules[material_concrete];
}

// Bar size of the column tension-steel term for 0-based span `span`: the first term of span
// span + 1 or later, else the last term; -1 without a chain.
int32_t chain_bar(const col_tenstl_term* t, int32_t span)
{
    if (!t)
        return -1;
    for (; t->next_span; t = t->next_span)
        if (t->span >= span + 1)
            break;
    return t->bar_size;
}

const col_tenstl_term* member_chain(int32_t member)
{
    if (!env_conc_col_tenstl_results || member < 0 || member >= env_conc_table_rows)
        return nullptr;
    return static_cast<const col_tenstl_term*>(env_conc_col_tenstl_results[member].head);
}

}  // namespace

void col_shear_depths(int32_t member, double depth, double width, int32_t span, double* dy,
                      double* dz, double* bar_diameter, int32_t shape_kind, int32_t round_flag)
{
    const design_rule_record* rule = nullptr;
    int32_t size = -1;
    if (product_variant == 0) {
        const column_stack* stack = column_stack_by_index(member);
        rule = &rule_row(stack ? stack->design_rule : -1);
        size = chain_bar(stack ? stack->tenstl_chain : nullptr, span);
    } else {
        const bool row = member >= 0 && member < member_count;
        rule = &rule_row(row ? bm_data[member].design_rule : -1);
        size = chain_bar(member_chain(member), span);
    }
    if (size < 0)
        size = rule->max_flexural_bar;
    const double db = rebar_diameter(size);
    const double to_centre = rebar_diameter(rule->shear_bar) + col_shear_cover + db / 2.0;
    *bar_diameter = db;
    *dy = depth - to_centre;
    *dz = width - to_centre;
    if (shape_kind == shape_concrete_round && round_flag == 1) {
        *dy = std::max(*dy, 0.8 * depth);
        *dz = std::max(*dz, 0.8 * width);
    }
}

namespace {

// Half the deepest concrete beam of `floor` whose line passes through plan point (x, z) (current
// length unit) within the merge tolerance, in section-dimension units; 0 when none. The
// orientation flag turns the beam so that its width faces the column.
double floor_beam_face(int32_t floor, double x, double z)
{
    if (floor < 0 || floor >= floor_count || !floor_plan_table[floor])
        return 0.0;
    const floor_plan& plan = *floor_plan_table[floor];
    const double tol = merge_tolerance_current();
    double deepest = 0.0;
    for (int32_t b = 0; b < plan.beam_count; ++b) {
        const floor_beam& beam = plan.beams[b];
        if (beam.material_type != material_concrete || beam.i_point < 0 ||
            beam.i_point >= plan.point_count || beam.j_point < 0 || beam.j_point >= plan.point_count)
            continue;
        const floor_point& a = plan.points[beam.i_point];
        const floor_point& c = plan.points[beam.j_point];
        int32_t within_x = 0, within_z = 0;
        is_between_with_tol(a.x, c.x, x, &within_x, tol);
        is_between_with_tol(a.z, c.z, z, &within_z, tol);
        if (!within_x || !within_z || !point_on_line_tol(a.x, a.z, c.x, c.z, x, z))
            continue;
        section_props props{};
        int32_t kind = 0, family = 0;
        get_shape_props(beam.shape, &kind, &family, &props, 0.0);
        deepest = std::max(deepest, beam.orientation == 1 ? props.dimensions[1] : props.dimensions[0]);
    }
    return deepest / section_dimension_factor / 2.0;
}

// Plan position of a segment's column; false when the floor, column or point is missing.
bool segment_point(const column_segment& segment, double* x, double* z)
{
    if (segment.floor < 0 || segment.floor >= floor_count || !floor_plan_table[segment.floor])
        return false;
    const floor_plan& plan = *floor_plan_table[segment.floor];
    if (segment.column < 0 || segment.column >= plan.column_count)
        return false;
    const floor_point* p = column_plan_point(plan, plan.columns[segment.column]);
    if (!p)
        return false;
    *x = p->x;
    *z = p->z;
    return true;
}

double* new_face_list(size_t entries, const char* name)
{
    double* list = static_cast<double*>(std::calloc(entries, sizeof(double)));
    if (!list)
        alloc_failure_exit(name);
    return list;
}

}  // namespace

void column_segment_of_station(int32_t stack, int32_t station, int32_t* segment)
{
    *segment = 0;
    const column_stack* s = column_stack_by_index(stack);
    if (!s || member_result_stations < 2)
        return;
    double* elevations =
        static_cast<double*>(std::calloc(column_elevation_capacity, sizeof(double)));
    if (!elevations)
        alloc_failure_exit("elev_list");
    int32_t count = 0;
    get_column_stack_elevations(stack, elevations, &count);
    const double distance = (s->top - s->bottom) / (member_result_stations - 1) * station;
    // (L / (n - 1)) x (n - 1) can come out an ulp above L; the last station stays on the stack.
    const double round_off = 1e-9 * std::max(1.0, std::fabs(s->top - s->bottom));
    double previous = 0.0;
    for (int32_t k = 1; k < count; ++k) {
        const double sum = elevations[k] - elevations[0];
        if (distance <= sum + round_off && distance > previous) {
            *segment = k - 1;
            break;
        }
        previous = sum;
    }
    std::free(elevations);
}

void floor_column_face_lists(int32_t stack)
{
    column_stack* s = column_stack_by_index(stack);
    if (!s)
        return;
    std::free(s->i_facelist);
    std::free(s->j_facelist);
    s->i_facelist = s->j_facelist = nullptr;
    const size_t n = s->segments.size();
    s->i_facelist = new_face_list(n + 2, "pCol->i_facelist");
    s->j_facelist = new_face_list(n + 2, "pCol->j_facelist");
    set_padded_text(s->design_text_a, "Optimize", label_size - 1);
    set_padded_text(s->design_text_b, "Optimize", label_size - 1);
    if (n == 0)
        return;
    // A base column of no height stands on the floor below: its beams give the first I face.
    const column_segment& base = s->segments[0];
    const int32_t below = find_column_on_floor(base.floor, base.column);
    double x = 0.0, z = 0.0;
    if (below >= 0 && segment_point(base, &x, &z) &&
        column_height_on_floor(base.floor, base.column) * length_unit_factor <
            global_params.merge_tolerance)
        s->i_facelist[0] = floor_beam_face(below, x, z);
    for (size_t k = 0; k < n; ++k) {
        if (!segment_point(s->segments[k], &x, &z))
            continue;
        const double face = floor_beam_face(s->segments[k].floor, x, z);
        s->j_facelist[k] = face;
        // The beams at the top of the base segment do not shorten the segment above it.
        if (k > 0 && k + 1 < n)
            s->i_facelist[k + 1] = face;
    }
}
