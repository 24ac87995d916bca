#include "floor/floor_load_tool.h"

floor_load_tool_values floor_load_tool = {};
