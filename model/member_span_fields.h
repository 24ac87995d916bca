// The design fields of a frame member that its file row does not carry yet: its spans, the user
// faces of support, its floor link and its T-beam data. One row per member row, parallel to
// bm_data and aisc_parms, allocated at first use; a member without a row of its own here is
// one span with computed faces.
#pragma once

#include <cstdint>

constexpr int32_t member_interior_joint_capacity = 100;

struct member_span_record {
    int32_t span_count;        // 0 reads as 1
    int32_t interior_count;
    int32_t interior_joints[member_interior_joint_capacity];  // 1-based joints; may begin with I
                                                               // and end with J
    double user_i_face;        // 0 or more overrides the computed face; negative: computed
    double user_j_face;
    int32_t floor_number;      // positive for a member taken from the floor program
    int32_t slab_refs[2];      // floor slabs on either side, -1 none
    // T-beam data
    uint8_t flanged;
    double user_left_overhang;
    double user_right_overhang;
    double left_slab_thickness;
    double right_slab_thickness;
    double overhangs_1[2];     // effective flange width, left and right
    double overhangs_2[2];     // width over which tension steel may spread
};

extern member_span_record* member_spans;

// Ensures member_spans exists; each row starts as one span with computed faces (-1).
void alloc_member_spans();
// Sets a row to its defaults.
void init_member_span_record(member_span_record* row);
// Span count of member `member` (0-based), at least 1.
int32_t member_span_count(int32_t member);
// Member type from aisc_parms: 1 beam, 2 column, 3 and 4 braces.
int32_t member_design_type(int32_t member);
