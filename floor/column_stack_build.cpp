#include "floor/column_stack_build.h"

#include "floor/column_stacks.h"

void build_column_stacks()
{
    free_column_stacks();
}
