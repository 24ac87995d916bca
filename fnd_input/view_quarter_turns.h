// Quarter turns of a model view's direction after the model's vertical axis changed.
#pragma once

struct view_record;

// Turn the view so that the model keeps its look once Y (or Z) has become the vertical axis.
// The view record holds no direction of view yet, so there is nothing to turn.
void view_rotate_y_up(view_record& view);
void view_rotate_z_up(view_record& view);
