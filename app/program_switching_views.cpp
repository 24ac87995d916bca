// The model views' part of the vertical-axis swap.
#include "app/program_switching.h"

#include "fnd_input/view_quarter_turns.h"
#include "view/view_record.h"

#include <strings.h>

BOOL CALLBACK reorient_views_cb(HWND window, LPARAM direction)
{
    char class_name[32] = {};
    GetClassName(window, class_name, sizeof class_name);
    if (strcasecmp(class_name, "Model View") != 0)
        return TRUE;
    view_record* view = (view_record*)GetWindowLongPtr(window, GWLP_USERDATA);
    if (!view)
        return TRUE;
    if (direction == 2)
        view_rotate_y_up(*view);
    else if (direction == 3)
        view_rotate_z_up(*view);
    SendMessage(window, view_redraw_message, 0, 0);
    return TRUE;
}
