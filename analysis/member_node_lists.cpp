#include "analysis/member_node_lists.h"

#include "analysis/frame_solution_state.h"
#include "analysis/joint_distance.h"
#include "core/alloc_failure.h"
#include "model/frame_tables.h"
#include "model/member_geometry.h"
#include "model/point_finders.h"
#include "units/unit_factors.h"

#include <new>

std::vector<segment_3d> seg_list_3D;
int32_t seg_count_3D = 0;
std::vector<framing_spoke*> joint_framing_spokes;
std::vector<member_node*> member_node_lists;
std::vector<std::vector<int32_t>> member_own_joints;

namespace {

constexpr int32_t active_bit = 0x02;
// find_points_on_segment lists at most 999 interior joints.
constexpr int32_t most_listed = 1001;

bool takes_segments(int32_t member)
{
    const member_record& m = bm_data[member];
    if (!(m.member_flags & active_bit))
        return false;
    double length = 0.0, i_offset = 0.0, j_offset = 0.0;
    member_length(member, &length);
    member_end_offsets(member, &i_offset, &j_offset);
    return length * length_unit_factor - i_offset * length_unit_factor - j_offset * length_unit_factor > 1e-10;
}

// The joints a member's segments run between, I first.
std::vector<int32_t> segment_joints(int32_t member)
{
    const member_record& m = bm_data[member];
    if (!m.physical)
        return {m.i_joint, m.j_joint};
    std::vector<int32_t> list(most_listed, 0);
    int32_t listed = 0;
    find_points_on_segment(2, m.i_joint, m.j_joint, joint_count, list.data(), most_listed, &listed, 0);
    list.resize(size_t(listed > 1 ? listed : 0));
    if (list.empty())
        return {m.i_joint, m.j_joint};
    return list;
}

template <typename T>
T* new_node(const char* name)
{
    T* node = new (std::nothrow) T{};
    if (!node)
        alloc_failure_exit(name);
    return node;
}

}  // namespace

void get_3D_segments()
{
    seg_list_3D.clear();
    seg_count_3D = 0;
    std::vector<std::vector<int32_t>> joints(size_t(member_count > 0 ? member_count : 0));
    int32_t count = 0;
    for (int32_t member = 0; member < member_count; ++member) {
        if (!takes_segments(member))
            continue;
        joints[size_t(member)] = segment_joints(member);
        count += int32_t(joints[size_t(member)].size()) - 1;
    }
    try {
        seg_list_3D.reserve(size_t(count) + 10);
    } catch (const std::bad_alloc&) {
        alloc_failure_exit(" seg_list_3D in get_3D_segments ");
    }
    for (int32_t member = 0; member < member_count; ++member) {
        const std::vector<int32_t>& along = joints[size_t(member)];
        for (size_t k = 0; k + 1 < along.size(); ++k) {
            segment_3d segment{along[k], along[k + 1], aisc_parms ? aisc_parms[member].int_first : 0, member, 0.0};
            if (k > 0)
                joint_distance(along[0], along[k], &segment.distance);
            seg_list_3D.push_back(segment);
        }
    }
    seg_count_3D = int32_t(seg_list_3D.size());
}

void node_free(member_node* list)
{
    while (list) {
        member_node* next = list->next;
        delete list;
        list = next;
    }
}

void node_free(framing_spoke* list)
{
    while (list) {
        framing_spoke* next = list->next;
        delete list;
        list = next;
    }
}

void clear_framing_spokes()
{
    for (framing_spoke*& head : joint_framing_spokes) {
        node_free(head);
        head = nullptr;
    }
    joint_framing_spokes.assign(size_t(joint_count > 0 ? joint_count : 0), nullptr);
}

void build_framing_spokes()
{
    clear_framing_spokes();
    auto push = [](int32_t joint, int32_t value) {
        if (joint < 1 || joint > int32_t(joint_framing_spokes.size()))
            return;
        framing_spoke* node = new_node<framing_spoke>("framing spoke");
        node->value = value;
        node->next = joint_framing_spokes[size_t(joint - 1)];
        joint_framing_spokes[size_t(joint - 1)] = node;
    };
    for (int32_t i = 1; i <= seg_count_3D; ++i) {
        push(seg_list_3D[size_t(i - 1)].start_joint, i);
        push(seg_list_3D[size_t(i - 1)].end_joint, -i);
    }
}

void rebuild_member_node_lists()
{
    const size_t members = size_t(member_count > 0 ? member_count : 0);
    for (size_t gone = members; gone < member_node_lists.size(); ++gone)
        node_free(member_node_lists[gone]);
    member_node_lists.resize(members, nullptr);
    std::vector<int32_t> along(most_listed);
    for (int32_t i = 0; i < member_count; ++i) {
        node_free(member_node_lists[size_t(i)]);
        member_node_lists[size_t(i)] = nullptr;
        member_node** tail = &member_node_lists[size_t(i)];
        int32_t count = most_listed;
        get_member_node_list(i, along.data(), &count);
        const int32_t first = count > 0 ? along[0] : 0;
        for (int32_t k = 0; k < count; ++k) {
            int32_t joint = along[size_t(k)];
            if (joint < 1 || joint > int32_t(joint_framing_spokes.size()))
                continue;
            double distance = 0.0;
            joint_distance(first, joint, &distance);
            for (framing_spoke* spoke = joint_framing_spokes[size_t(joint - 1)]; spoke; spoke = spoke->next) {
                int32_t segment = spoke->value > 0 ? spoke->value : -spoke->value;
                if (segment < 1 || segment > seg_count_3D)
                    continue;
                int32_t m = seg_list_3D[size_t(segment - 1)].member;
                if (m == i)
                    continue;
                member_node* node = new_node<member_node>("cur_mif");
                node->framing_member = spoke->value > 0 ? m + 1 : -(m + 1);
                node->joint = joint;
                node->mark = 1;
                node->distance = distance;
                *tail = node;
                tail = &node->next;
            }
        }
    }
}

void clear_member_node_marks()
{
    for (size_t member = 0; member < member_node_lists.size(); ++member) {
        if (member >= member_own_joints.size())
            break;
        const std::vector<int32_t>& own = member_own_joints[member];
        for (member_node* node = member_node_lists[member]; node; node = node->next)
            for (int32_t joint : own)
                if (node->joint == joint)
                    node->mark = 0;
    }
}

void free_member_node_lists()
{
    clear_framing_spokes();
    for (member_node*& head : member_node_lists) {
        node_free(head);
        head = nullptr;
    }
}
