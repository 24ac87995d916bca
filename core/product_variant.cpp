#include "core/product_variant.h"

// This build starts as the foundation program.
int32_t product_variant = 3;
