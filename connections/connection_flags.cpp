#include "connections/connection_flags.h"

void connection_flags_default(link_settings_record* settings)
{
    if (!settings)
        return;
    for (int32_t& flag : settings->flags)
        flag = 1;
}
