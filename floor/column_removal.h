// Removing a column of a floor with the columns copied from it.
#pragma once

#include <cstdint>

// Removes column `column` (row from 0) of `floor`. A column that copies a master column is
// refused. When floors copied from this one hold copies of it, the user is asked whether to
// remove the parent with its copies; the copies go with it. The gap in each column list closes
// and the column stacks are rebuilt. Returns 1 when something was removed, else 0.
int32_t remove_physical_column(int32_t floor, int32_t column);
