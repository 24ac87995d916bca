// What the program does last, when its frame is destroyed.
#pragma once

// Deletes the temporary, lock and recovery files and writes the defaults kept between runs. For
// now it shuts GDI+ down, deletes the save recovery copy and frees the concrete design results.
void exit_cleanup();
