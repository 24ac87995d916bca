#include "units/unit_labels.h"

char dimension_unit_label[unit_label_size] = "in";
