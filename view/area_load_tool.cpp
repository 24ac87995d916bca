#include "view/area_load_tool.h"

#include "model/load_adders.h"
#include "view/view_record.h"

int32_t add_area_load()
{
    if (!current_view)
        return 0;
    return add_area_load_at(current_view->quad_corners, current_view->area_load_tool_values);
}
