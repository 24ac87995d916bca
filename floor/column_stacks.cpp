#include "floor/column_stacks.h"

std::vector<column_stack> column_stacks;

int32_t free_column_stacks()
{
    column_stacks.clear();
    return 0;
}
