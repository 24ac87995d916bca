// What the data folders ask of the windows above them (the New-model reset, the frame's status
// bar, the current view's load category, the drawing fonts), installed once at start-up.
#pragma once

void install_data_layer_hooks();
