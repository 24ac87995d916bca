#include "units/unit_labels.h"

// The labels of the consistent kip-inch set, which the factors' starting values describe.
char units_labels[unit_label_slot_count][unit_label_size] = {
    "in", "in", "ksi", "k/in^3", "k/in", "k-in/rad", "F", "k", "k/in", "k-in", "ksi", "ksi", "in", "k"};

char (&dimension_unit_label)[unit_label_size] = units_labels[label_slot_dimensions];
char (&density_weight_label)[unit_label_size] = units_labels[label_slot_density_weight];
