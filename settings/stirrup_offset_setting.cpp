#include "settings/stirrup_offset_setting.h"

double first_stirrup_offset = 2.0;
