// Rebuilding the column stacks after the floors changed.
#pragma once

// Drops the column stacks, whose floor and column rows may no longer hold; the stacks are made
// again from the floors when they are next needed.
void build_column_stacks();
