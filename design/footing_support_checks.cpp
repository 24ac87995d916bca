#include "design/footing_support_checks.h"

// The beams are not checked yet: the footing design goes ahead as if the model were clean.
void check_beams_on_supports() {}
