// The on/off state of the view toolbar's display buttons for the current view.
#pragma once

#include <cstdint>

// Non-zero when the button (or legend) `id` is available and on for the current view. The
// display options that turn legends on come with the display commands; until then every legend
// reads as off.
int32_t toolbar_button_state(int32_t id);
