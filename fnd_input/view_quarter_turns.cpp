#include "fnd_input/view_quarter_turns.h"

void view_rotate_y_up(view_record&) {}
void view_rotate_z_up(view_record&) {}
