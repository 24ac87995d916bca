#include "files/reaction_exchange.h"

#include "files/fnd_row_deletes.h"
#include "model/fnd_tables.h"

reaction_node* imported_reaction_nodes = nullptr;
reaction_node* floor_column_reaction_nodes = nullptr;
reaction_node* floor_wall_reaction_nodes = nullptr;

// No node is ever allocated yet, so a list is always empty and there is nothing to free.
void free_node_chain(reaction_node*) {}
void free_node_list(reaction_node*) {}

void import_fnd_reactions()
{
    free_node_chain(imported_reaction_nodes);
    imported_reaction_nodes = nullptr;
}

void generate_point_loads(const reaction_node*) {}
void generate_line_loads(const reaction_node*) {}

void switch_fnd_to_3d()
{
    // Rows move up after a delete, so the same row is examined again.
    for (int32_t row = 0; row < fnd_point_load_count;) {
        if (fnd_point_loads[row].load_flag >= 1)
            delete_point_load_row(row, 1);
        else
            ++row;
    }
    for (int32_t row = 0; row < fnd_line_load_count;) {
        if (fnd_line_loads[row].load_flag >= 1)
            delete_line_load_row(row, 1);
        else
            ++row;
    }
}
