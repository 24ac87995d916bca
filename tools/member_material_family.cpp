#include "tools/member_material_family.h"

int32_t member_material_family = 0;
