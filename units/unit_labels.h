// Unit labels of the current unit system, shown beside values in messages and dialogs.
#pragma once

constexpr int unit_label_size = 12;  // 11 characters and a terminator

extern char dimension_unit_label[unit_label_size];  // the section-dimension unit ("in", "cm", "mm")
