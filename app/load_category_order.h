// The order in which load categories appear in every category list.
#pragma once

// List position of a load category: up to 38 and 59 to 64 unchanged, 39 to 58 permuted, above
// 64 gives 0.
int category_list_position(int category);
// The category shown at a list position (the inverse).
int category_at_list_position(int position);
