// What the data folders ask of the windows above them (the New-model reset, the frame's status
// bar, the current view's load category and plan flags, the drawing fonts, the error dialog, the
// model path the lock logs sit beside), installed once at start-up.
#pragma once

void install_data_layer_hooks();
