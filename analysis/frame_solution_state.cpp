#include "analysis/frame_solution_state.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/frame_tables.h"
#include "settings/global_params.h"
#include "units/unit_factors.h"

int32_t frame_solution_done = 0;
int32_t envelope_solution_done = 0;
int32_t current_combination = 0;
int32_t solution_kind = solution_single;

namespace {

struct vec3 {
    double x, y, z;
};

vec3 joint_at(int32_t number)
{
    const joint_record& joint = joint_data[number - 1];
    return {joint.x, joint.y, joint.z};
}

bool valid_joint(int32_t number)
{
    return joint_data && number >= 1 && number <= joint_count;
}

double merge_tolerance_in_length_units()
{
    return global_params.merge_tolerance / length_unit_factor;
}

// Distance of p from the line through a along the unit direction u, and p's position along it.
std::pair<double, double> offset_from_line(const vec3& a, const vec3& u, const vec3& p)
{
    const vec3 d{p.x - a.x, p.y - a.y, p.z - a.z};
    const double along = d.x * u.x + d.y * u.y + d.z * u.z;
    const vec3 off{d.x - along * u.x, d.y - along * u.y, d.z - along * u.z};
    return {std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z), along};
}

// The joints strictly between the two ends of the member, ordered from I to J.
std::vector<int32_t> interior_joints_of(const member_record& member)
{
    std::vector<int32_t> found;
    if (!valid_joint(member.i_joint) || !valid_joint(member.j_joint))
        return found;
    const vec3 a = joint_at(member.i_joint);
    const vec3 b = joint_at(member.j_joint);
    const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    if (length == 0.0)
        return found;
    const vec3 u{(b.x - a.x) / length, (b.y - a.y) / length, (b.z - a.z) / length};
    const double tol = merge_tolerance_in_length_units();
    std::vector<std::pair<double, int32_t>> on_member;
    for (int32_t number = 1; number <= joint_count; ++number) {
        if (number == member.i_joint || number == member.j_joint)
            continue;
        const auto [distance, along] = offset_from_line(a, u, joint_at(number));
        if (distance <= tol && along > tol && along < length - tol)
            on_member.push_back({along, number});
    }
    std::sort(on_member.begin(), on_member.end());
    for (const auto& entry : on_member)
        found.push_back(entry.second);
    return found;
}

// The cache answers while it holds the whole list, that is while it ends with -1; a full cache
// may have dropped joints, so the joints are then found again.
std::vector<int32_t> cached_or_found_interior_joints(const member_record& member)
{
    const int32_t* cache = member.interior_joints;
    if (cache[0] != 0) {
        std::vector<int32_t> cached;
        for (int32_t slot = 0; slot < 5; ++slot) {
            if (cache[slot] == -1)
                return cached;
            cached.push_back(cache[slot]);
        }
    }
    return interior_joints_of(member);
}

}  // namespace

int32_t get_member_node_list(int32_t member, int32_t* joints, int32_t* count)
{
    const int32_t room = count ? *count : 0;
    int32_t listed = 0;
    auto add = [&](int32_t joint) {
        if (joints && listed < room)
            joints[listed] = joint;
        ++listed;
    };
    if (bm_data && member >= 0 && member < member_count) {
        member_record& record = bm_data[member];
        add(record.i_joint);
        if (record.physical) {
            const std::vector<int32_t> inside = cached_or_found_interior_joints(record);
            for (int32_t slot = 0; slot < 5; ++slot)
                record.interior_joints[slot] = slot < static_cast<int32_t>(inside.size()) ? inside[slot] : -1;
            for (int32_t joint : inside)
                add(joint);
        }
        add(record.j_joint);
    }
    listed = std::min(listed, room);
    if (count)
        *count = listed;
    return listed;
}

bool points_collinear(int32_t a, int32_t b, int32_t c, int32_t d)
{
    const int32_t numbers[] = {a, b, c, d};
    for (int32_t number : numbers)
        if (!valid_joint(number))
            return false;
    // The line runs through the first two distinct points.
    const vec3 origin = joint_at(a);
    const double tol = merge_tolerance_in_length_units();
    for (int32_t number : numbers) {
        const vec3 p = joint_at(number);
        const double dx = p.x - origin.x, dy = p.y - origin.y, dz = p.z - origin.z;
        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (length <= tol)
            continue;
        const vec3 u{dx / length, dy / length, dz / length};
        for (int32_t other : numbers)
            if (offset_from_line(origin, u, joint_at(other)).first > tol)
                return false;
        return true;
    }
    return true;  // all four points coincide
}
