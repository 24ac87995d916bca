#include "sheets/grid_definitions.h"

#include <map>

namespace {

// A map keeps each definition at one address while others are added.
std::map<int32_t, grid_def> definitions;

}  // namespace

grid_def* grid_definition_of(int32_t table_id)
{
    auto found = definitions.find(table_id);
    if (found == definitions.end())
        found = definitions.emplace(table_id, grid_def{table_id, 0}).first;
    return &found->second;
}
