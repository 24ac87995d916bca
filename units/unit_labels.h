// Unit labels of the current units, shown after numbers in sheets, reports, dialogs and messages.
#pragma once

#include "units/unit_choices.h"

constexpr int unit_label_size = 12;  // 11 characters and a terminator

// Slots as unit_label_slot names them; the last holds the force part of the density unit.
extern char units_labels[unit_label_slot_count][unit_label_size];

extern char (&dimension_unit_label)[unit_label_size];  // the section-dimension unit ("in", "cm", "mm")
extern char (&density_weight_label)[unit_label_size];  // "k", "lb", "mt" or "kg"
