// Merging an exchange file's joints, supports, members and plates into its base model, both staged. Items
// the link knows carry its identifier: -1 not linked (never matched, never deleted), -2 linked
// without an identifier yet (matched by geometry), anything else matched by equality.
#include <cmath>
#include <cstring>
#include <vector>

#include "files/keyword_model_reader_stage.h"

namespace {

constexpr int32_t not_linked = -1;
constexpr int32_t linked_without_id = -2;
constexpr int32_t unset_int = -98765;
constexpr double unset_real = -98765.0;

bool is_set(int32_t value) { return value != unset_int; }
bool is_set(double value) { return std::fabs(value - unset_real) > 0.00001; }
bool is_set(const char* text) { return std::strncmp(text, "-98765", 6) != 0; }

template <typename T>
void take(T& base, T value)
{
    if (is_set(value))
        base = value;
}

void take_text(char* base, const char* value, size_t size)
{
    if (is_set(value))
        std::memcpy(base, value, size);
}

bool coincide(const joint_record& a, const joint_record& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance && std::fabs(a.z - b.z) < tolerance;
}

// Index of the matching base record among the first `before` ones, or -1.
template <typename Key>
int32_t find_match(int32_t before, int32_t identifier, Key key_matches, int32_t (*id_of)(int32_t))
{
    for (int32_t b = 0; b < before; ++b) {
        int32_t base_id = id_of(b);
        if (base_id == not_linked)
            continue;
        if (identifier != linked_without_id ? base_id == identifier : key_matches(b))
            return b;
    }
    return -1;
}

keyword_stage* merge_base = nullptr;
int32_t joint_id(int32_t b) { return merge_base->joints[b].slab_polygon; }
int32_t boundary_id(int32_t b) { return merge_base->boundaries[b].ints_after_springs[0]; }
int32_t member_id(int32_t b) { return merge_base->members[b].int_before_source_tag; }

void update_joint(joint_record& base, char* base_label, const joint_record& x, const char* label)
{
    take_text(base_label, label, label_size);
    take(base.x, x.x);
    take(base.y, x.y);
    take(base.z, x.z);
    take(base.temperature, x.temperature);
    int32_t state = static_cast<int32_t>(x.selection_mask);
    if (is_set(state))
        base.selection_mask = x.selection_mask;
    take(base.diaphragm_state, x.diaphragm_state);
    take(base.companion_mark, x.companion_mark);
    take(base.int_48, x.int_48);
    base.slab_polygon = x.slab_polygon;
}

// Joints are never deleted. Returns the map from exchange joint (from 0) to base joint (from 1),
// 0 for an exchange joint that was ignored.
std::vector<int32_t> merge_joints(keyword_stage& base, const keyword_stage& x, double tolerance)
{
    std::vector<int32_t> map(x.joints.size(), 0);
    const int32_t before = static_cast<int32_t>(base.joints.size());
    for (size_t e = 0; e < x.joints.size(); ++e) {
        const joint_record& xj = x.joints[e];
        if (xj.slab_polygon == not_linked)
            continue;
        int32_t b = find_match(before, xj.slab_polygon,
                               [&](int32_t row) { return coincide(base.joints[row], xj, tolerance); }, joint_id);
        if (b < 0) {
            if (base.joints.size() >= static_cast<size_t>(joint_capacity))
                continue;
            joint_record fresh;
            init_node(&fresh);
            staged_label label{};
            std::memset(label.text, ' ', label_size - 1);
            base.joints.push_back(fresh);
            base.joint_labels.push_back(label);
            b = static_cast<int32_t>(base.joints.size()) - 1;
        }
        update_joint(base.joints[b], base.joint_labels[b].text, xj, x.joint_labels[e].text);
        map[e] = b + 1;
    }
    return map;
}

// An exchange reference to joint n names base joint map[n - 1]; references to ignored joints stay.
void remap_joint(int32_t& joint, const std::vector<int32_t>& map)
{
    if (joint >= 1 && joint <= static_cast<int32_t>(map.size()) && map[joint - 1] > 0)
        joint = map[joint - 1];
}

void merge_boundaries(keyword_stage& base, const keyword_stage& x, double tolerance)
{
    const int32_t before = static_cast<int32_t>(base.boundaries.size());
    std::vector<char> keep(before, 0);
    for (int32_t b = 0; b < before; ++b)
        keep[b] = base.boundaries[b].ints_after_springs[0] == not_linked;
    auto joint_at = [&](int32_t joint) -> const joint_record* {
        return joint >= 1 && joint <= static_cast<int32_t>(base.joints.size()) ? &base.joints[joint - 1] : nullptr;
    };
    for (const boundary_record& xb : x.boundaries) {
        int32_t id = xb.ints_after_springs[0];
        if (id == not_linked)
            continue;
        int32_t b = find_match(before, id, [&](int32_t row) {
            const joint_record* a = joint_at(base.boundaries[row].joint);
            const joint_record* c = joint_at(xb.joint);
            return a && c && coincide(*a, *c, tolerance);
        }, boundary_id);
        if (b < 0) {
            if (base.boundaries.size() >= static_cast<size_t>(joint_capacity))
                continue;
            boundary_record fresh;
            init_boundary_record(&fresh);
            base.boundaries.push_back(fresh);
            b = static_cast<int32_t>(base.boundaries.size()) - 1;
        } else {
            keep[b] = 1;
        }
        boundary_record& r = base.boundaries[b];
        take(r.joint, xb.joint);
        for (int32_t k = 0; k < 6; ++k) {
            take(r.codes[k], xb.codes[k]);
            take(r.springs[k], xb.springs[k]);
        }
        take(r.footing, xb.footing);
        r.ints_after_springs[0] = xb.ints_after_springs[0];
        r.ints_after_springs[1] = xb.ints_after_springs[1];
    }
    for (int32_t b = before - 1; b >= 0; --b)
        if (!keep[b])
            base.boundaries.erase(base.boundaries.begin() + b);
}

void update_member(member_record& m, const member_record& x)
{
    take_text(m.label, x.label, label_size);
    take_text(m.design_list, x.design_list, label_size);
    take_text(m.shape, x.shape, label_size);
    take(m.i_joint, x.i_joint);
    take(m.j_joint, x.j_joint);
    take(m.k_joint, x.k_joint);
    take(m.rotate, x.rotate);
    take(m.section_set, x.section_set);
    take(m.tc_only, x.tc_only);
    take(m.design_rule, x.design_rule);
    take(m.material_type, x.material_type);
    take(m.material, x.material);
    take(m.end_releases, x.end_releases);
    take(m.i_offset, x.i_offset);
    take(m.j_offset, x.j_offset);
    take(m.physical, x.physical);
    take(m.tom, x.tom);
    take(m.member_flags, x.member_flags);
    take(m.ints_after_tom[0], x.ints_after_tom[0]);
    take(m.int_after_byte, x.int_after_byte);
    take(m.companion_link, x.companion_link);
    take(m.ints_after_j_joint[0], x.ints_after_j_joint[0]);
    take(m.ints_after_j_joint[1], x.ints_after_j_joint[1]);
    take(m.int_before_label, x.int_before_label);
    int32_t state = static_cast<int32_t>(x.selection_mask);
    if (is_set(state))
        m.selection_mask = x.selection_mask;
    m.int_before_source_tag = x.int_before_source_tag;
}

void merge_members(keyword_stage& base, const keyword_stage& x, double tolerance)
{
    const int32_t before = static_cast<int32_t>(base.members.size());
    std::vector<char> keep(before, 0);
    for (int32_t b = 0; b < before; ++b)
        keep[b] = base.members[b].int_before_source_tag == not_linked;
    auto same_joint = [&](int32_t a, int32_t c) {
        const int32_t n = static_cast<int32_t>(base.joints.size());
        return a >= 1 && a <= n && c >= 1 && c <= n && coincide(base.joints[a - 1], base.joints[c - 1], tolerance);
    };
    for (size_t e = 0; e < x.members.size(); ++e) {
        const member_record& xm = x.members[e];
        if (xm.int_before_source_tag == not_linked)
            continue;
        int32_t b = find_match(before, xm.int_before_source_tag, [&](int32_t row) {
            const member_record& m = base.members[row];
            return (same_joint(m.i_joint, xm.i_joint) && same_joint(m.j_joint, xm.j_joint)) ||
                   (same_joint(m.i_joint, xm.j_joint) && same_joint(m.j_joint, xm.i_joint));
        }, member_id);
        if (b < 0) {
            if (base.members.size() >= static_cast<size_t>(member_capacity))
                continue;
            member_record fresh;
            aisc_parms_record parms;
            init_bm_data(&fresh);
            init_aisc_parms(&parms);
            base.members.push_back(fresh);
            base.parms.push_back(parms);
            b = static_cast<int32_t>(base.members.size()) - 1;
        } else {
            keep[b] = 1;
        }
        update_member(base.members[b], xm);
    }
    for (int32_t b = before - 1; b >= 0; --b)
        if (!keep[b]) {
            base.members.erase(base.members.begin() + b);
            base.parms.erase(base.parms.begin() + b);
        }
}

int32_t plate_id(int32_t b) { return merge_base->plates[b].ints_minus_one[1]; }

void update_plate(plate_record& p, const plate_record& x)
{
    take_text(p.label, x.label, label_size);
    take(p.plate_flags, x.plate_flags);
    for (int32_t c = 0; c < 4; ++c) {
        take(p.corners[c], x.corners[c]);
        take(p.corner_releases[c], x.corner_releases[c]);
    }
    take(p.material_type, x.material_type);
    take(p.material, x.material);
    take(p.thickness, x.thickness);
    for (int32_t v = 0; v < 6; ++v)
        take(p.optional_values[v], x.optional_values[v]);
    int32_t state = static_cast<int32_t>(x.selection_mask);
    if (is_set(state))
        p.selection_mask = x.selection_mask;
    take(p.ints_after_flags[0], x.ints_after_flags[0]);
    take(p.plane_stress, x.plane_stress);
    take(p.ints_minus_one[0], x.ints_minus_one[0]);
    p.ints_minus_one[1] = x.ints_minus_one[1];
}

// A plate is in use while a surface load acts on it; such a plate is not deleted.
bool plate_in_use(const keyword_stage& base, int32_t plate)
{
    for (const surface_load_record& load : base.surface_loads)
        if (load.element_kind == surface_on_plate && load.element == plate)
            return true;
    return false;
}

void delete_staged_plate(keyword_stage& base, int32_t row)
{
    base.plates.erase(base.plates.begin() + row);
    for (surface_load_record& load : base.surface_loads)
        if (load.element_kind == surface_on_plate && load.element > row + 1)
            --load.element;
}

void merge_plates(keyword_stage& base, const keyword_stage& x, double tolerance)
{
    const int32_t before = static_cast<int32_t>(base.plates.size());
    std::vector<char> keep(before, 0);
    for (int32_t b = 0; b < before; ++b)
        keep[b] = base.plates[b].ints_minus_one[1] == not_linked;
    const int32_t joints = static_cast<int32_t>(base.joints.size());
    auto same_joint = [&](int32_t a, int32_t c) {
        if (a == 0 || c == 0)
            return a == c;
        return a >= 1 && a <= joints && c >= 1 && c <= joints &&
               coincide(base.joints[a - 1], base.joints[c - 1], tolerance);
    };
    for (const plate_record& xp : x.plates) {
        const int32_t id = xp.ints_minus_one[1];
        if (id == not_linked)
            continue;
        int32_t b = find_match(before, id, [&](int32_t row) {
            for (int32_t corner : base.plates[row].corners) {
                bool found = false;
                for (int32_t other : xp.corners)
                    found = found || same_joint(corner, other);
                if (!found)
                    return false;
            }
            return true;
        }, plate_id);
        if (b < 0) {
            if (base.plates.size() >= static_cast<size_t>(plate_capacity))
                continue;
            plate_record fresh;
            init_plate(&fresh);
            base.plates.push_back(fresh);
            b = static_cast<int32_t>(base.plates.size()) - 1;
        } else {
            keep[b] = 1;
        }
        update_plate(base.plates[b], xp);
    }
    for (int32_t b = before - 1; b >= 0; --b)
        if (!keep[b] && !plate_in_use(base, b + 1))
            delete_staged_plate(base, b);
}

}  // namespace

void merge_exchange_stage(keyword_stage& base, keyword_stage& exchange, const link_settings_record& link,
                          double tolerance)
{
    merge_base = &base;
    merge_exchange_materials(base, exchange);
    std::vector<int32_t> map = merge_joints(base, exchange, tolerance);
    for (boundary_record& b : exchange.boundaries)
        remap_joint(b.joint, map);
    for (member_record& m : exchange.members) {
        remap_joint(m.i_joint, map);
        remap_joint(m.j_joint, map);
        if (m.k_joint != 0)
            remap_joint(m.k_joint, map);
    }
    for (plate_record& p : exchange.plates)
        for (int32_t& corner : p.corners)
            if (corner != 0)
                remap_joint(corner, map);
    merge_exchange_section_sets(base, exchange);
    if (link.flags[4])
        merge_boundaries(base, exchange, tolerance);
    merge_members(base, exchange, tolerance);
    if (!exchange.plates.empty())
        merge_plates(base, exchange, tolerance);
    merge_base = nullptr;
}
