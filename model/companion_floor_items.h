// Items of the 3D model generated from the companion floor program: purging the generated loads,
// members, plates and joints, and refreshing the companion data when the programs switch.
#pragma once

#include <cstdint>

#include "model/floor_polygon_lists.h"

// Set when a generated member's design list differs from its floor item's.
extern int32_t floor_design_lists_changed;

// Removes every generated joint, member point, direct distributed and area load from the stores
// of all cases, keeping the order of the rest, and reloads the working lists.
void purge_companion_loads();
// Deletes every generated member and clears the member links of the floor beams and columns.
void delete_companion_members();
// Frees the wall panel meshes and clears the corner joints of the panels.
void clear_companion_wall_panel_joints();
void delete_companion_plates();
// Deletes the generated joints that nothing of the 3D model's own keeps; the kept ones lose their
// mark. Floor points lose their 3D joint numbers.
void delete_unattached_companion_joints();
// Asks before clearing results; then purges members, wall panel joints and unattached joints.
void purge_companion_items();
// Writes the edits made to generated members (and the slab polygons' values) back into the
// floor records; a changed design list sets floor_design_lists_changed, changed design
// parameters set floor_solution_state to 2.
void update_floor_model_from_members();
// When the programs switch: snapshots a solved model, rebuilds the column stacks, writes the
// edits back, frees the polygon lists, drops the interior joint caches of generated members,
// empties the rigid diaphragm list and purges the generated loads.
void refresh_companion_model();
