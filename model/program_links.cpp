#include "model/program_links.h"

int32_t attached_to_floor = 0;
int32_t attached_to_3d = 0;
int32_t fnd_linked_to_3d = 0;
