#include "model/fnd_load_tool.h"

#include "model/fnd_tables.h"

fnd_load_tool_values fnd_load_tool = {'Y', 0.0, 0.0, 0.0};

void reset_fnd_load_tool()
{
    fnd_load_tool = fnd_load_tool_values{};
    fnd_load_tool.direction = new_load_direction();
}
