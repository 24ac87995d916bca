// The topology the frame programs' batch and envelope solutions build before their design
// passes: the straight member segments, the segments starting or ending at each joint (framing
// spokes) and, for every member, the members framing into it at each of its joints.
#pragma once

#include <cstdint>
#include <vector>

struct segment_3d {
    int32_t start_joint;
    int32_t end_joint;
    int32_t design_first;  // the first integer of the member's design parameters
    int32_t member;        // from 0
    double distance;       // of the start joint from the member's first joint, model units
};

// Segments numbered from 1: segment i is seg_list_3D[i - 1]; seg_count_3D of them.
extern std::vector<segment_3d> seg_list_3D;
extern int32_t seg_count_3D;

// A framing spoke: +i when segment i starts at the joint, -i when it ends there.
struct framing_spoke {
    int32_t value;
    framing_spoke* next;
};

// A member framing into another: +(m + 1) when member m's segment starts at the joint, -(m + 1)
// when it ends there.
struct member_node {
    int32_t framing_member;
    int32_t joint;
    int32_t mark;      // 1 when created
    double distance;   // of the joint from the member's I joint
    member_node* next;
};

// Heads of the lists: spokes by joint (from 0), framing members by member (from 0).
extern std::vector<framing_spoke*> joint_framing_spokes;
extern std::vector<member_node*> member_node_lists;
// The joints each member lists as its own (the design's supports and spans fill them); joints of
// these lists clear a framing node's mark.
extern std::vector<std::vector<int32_t>> member_own_joints;

void get_3D_segments();
void build_framing_spokes();
void rebuild_member_node_lists();
void clear_member_node_marks();
void clear_framing_spokes();
// Frees a member node list (and, for the other overload, a spoke list) node by node.
void node_free(member_node* list);
void node_free(framing_spoke* list);
// Frees the spokes and every member's node list, as the clearing of results does.
void free_member_node_lists();
