#include "floor/click_tools.h"

// The tools that the click modes name are not built yet: every click goes on to the selection,
// and no undo snapshot is taken for a click that changes nothing.
int32_t click_modify(HWND, LPARAM, view_record*, int32_t, int32_t, int32_t* changed)
{
    if (changed)
        *changed = 0;
    return 1;
}

void click_select(HWND, view_record*, int32_t, int32_t, int32_t, int32_t, int32_t* changed)
{
    if (changed)
        *changed = 0;
}
