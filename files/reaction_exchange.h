// Reactions of the 3D and floor programs carried over as foundation loads, and taking those
// loads away again when the model goes back to the 3D program.
#pragma once

#include <cstdint>

// One support reaction of the other program. The lists are built by the reaction import, which
// needs a solution of the 3D model; until that exists no node is ever made.
struct reaction_node;

// Heads of the 3D reaction list, the floor column list and the floor wall list.
extern reaction_node* imported_reaction_nodes;
extern reaction_node* floor_column_reaction_nodes;
extern reaction_node* floor_wall_reaction_nodes;

// Frees every node of a reaction list; the caller clears the head.
void free_node_chain(reaction_node* list);
void free_node_list(reaction_node* list);

// Rebuilds the 3D reaction list from a solution of the 3D model per load category. Without a
// solver there is no category solution, so the list stays absent, as after a failed solution.
void import_fnd_reactions();

// Foundation point and line loads (mark 1) from a reaction list; failure through error_id.
// An absent list generates nothing.
void generate_point_loads(const reaction_node* list);
void generate_line_loads(const reaction_node* list);

// Deletes every foundation point and line load that carries the generated-load mark, whatever
// its category.
void switch_fnd_to_3d();
