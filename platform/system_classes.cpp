// The classes the layer itself provides, registered together on first use.
#include "platform/internal/window_internal.h"

ATOM plat_register_mdi_client_class();

void plat_register_builtin_classes()
{
    plat_register_mdi_client_class();
}
