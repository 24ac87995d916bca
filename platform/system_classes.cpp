// The classes the layer itself provides, registered together on first use.
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"

ATOM plat_register_mdi_client_class();
ATOM plat_register_dialog_class();
ATOM plat_register_button_class();
ATOM plat_register_static_class();
void plat_register_common_control_classes();

void plat_register_builtin_classes()
{
    plat_register_mdi_client_class();
    plat_register_dialog_class();
    plat_register_button_class();
    plat_register_static_class();
    plat_register_scroll_bar_class();
    plat_register_edit_class();
    plat_register_list_box_classes();
    plat_register_combo_box_class();
    plat_register_combo_box_ex_class();
    plat_register_common_control_classes();
}
