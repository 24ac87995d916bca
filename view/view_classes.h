// Registration of every window class of the program but the splash window: the frame group
// (frame, View Select, Status Area, the grid and browser windows), registered once at start-up,
// and the view group (views, animations, legends, detail, report and wall windows), registered
// again at every product switch so that new windows carry the running product's icon.
#pragma once

#include <cstdint>

// again = 0 at start-up registers both groups; 1 after a product switch unregisters the view
// group and registers it again. The first refused registration ends the sequence (the classes
// after it stay unregistered); the result is then 0, else 1.
int32_t register_view_classes(int32_t again);
