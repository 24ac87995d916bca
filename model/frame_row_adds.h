// Appending members, plates, solids and wall panels to the frame programs' tables. The adders ask
// nothing, take no undo snapshot and repaint nothing: the calling tool does. A full table, equal
// end joints or out-of-range plate values return without any change; callers compare the count.
#pragma once

#include <cstdint>

// Joint rows including the analysis joints added beyond the joint table.
extern int32_t analysis_joint_count;

// Activity arguments: 0 active, 1 active but excluded from results, 2 inactive.
int32_t member_flags_for_activity(int32_t activity);
int32_t item_state_for_activity(int32_t activity);

// 3D program, not attached to the floor program: a joint (from 1) marked 4 becomes 3, one
// marked 2 becomes 1.
void reset_joint_state(int32_t joint);

void add_member(int32_t i_joint, int32_t j_joint, int32_t k_joint, int32_t section_set,
                int32_t material_type, int32_t material, int32_t check_a, int32_t check_b,
                double rotation, int32_t member_int, double i_offset, double j_offset,
                int32_t activity, const char* prefix, const char* design_list);

// `owner` -1 adds a model plate, w >= 0 a plate of wall panel w's own mesh.
void add_plate(const int32_t corners[4], int32_t material_type, int32_t material,
               double thickness, double direction_1, double direction_2, int32_t activity,
               int32_t formulation, const int32_t releases[4], const char* prefix, int32_t owner,
               int32_t plate_int_f);

void add_wall_panel(const int32_t corners[4], int32_t material_type, int32_t material,
                    int32_t activity, const char* prefix, double thickness, int32_t design_rule);

void add_solid(const int32_t joints[8], int32_t material_type, int32_t material, int32_t activity,
               const char* prefix);

// Copies made by the copy tools, taking their properties from a source item (from 1).
void add_generated_joint(double x, double y, double z, int32_t source, int32_t copy_loads,
                         const char* prefix);
void add_generated_plate(const int32_t corners[4], int32_t source, int32_t copy_loads,
                         const char* prefix);
// The wall panel copy takes the source's lists, and with `copy_loads` its surface loads and the
// point and direct distributed loads that the floor program did not generate.
void add_generated_wall_panel(const int32_t corners[4], int32_t source, int32_t copy_loads,
                              const char* prefix);
void add_generated_solid(const int32_t joints[8], int32_t source, const char* prefix);
