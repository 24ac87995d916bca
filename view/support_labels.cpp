#include "view/support_labels.h"

#include <cstdio>

#include "core/number_format.h"
#include "core/text_fields.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"

void format_support_label(int32_t code, double value, char* text)
{
    constexpr size_t size = 64;
    switch (code) {
    case 0: text[0] = '\0'; return;
    case 1: std::snprintf(text, size, "Fixed"); return;
    case 2: std::snprintf(text, size, "S%s", format_spread_number(value)); return;
    case 4: std::snprintf(text, size, "Reaction"); return;
    case 5: std::snprintf(text, size, "CS%s", format_spread_number(value)); return;
    case 6: std::snprintf(text, size, "TS%s", format_spread_number(value)); return;
    }
    if (code < 0 && node_label && -code <= joint_count) {
        std::snprintf(text, size, "Slave%.*s", label_size - 1, node_label[-code - 1]);
        trim_right(text);
    } else if (code >= 1000) {
        std::snprintf(text, size, "Story %-d", code - 1000);
    }
}
