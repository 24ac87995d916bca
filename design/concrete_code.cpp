#include "design/concrete_code.h"

int32_t concrete_code = 0;
