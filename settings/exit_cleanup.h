// What the program does last, when its frame is destroyed.
#pragma once

// Deletes the temporary, lock and recovery files and writes the defaults kept between runs. For
// now it only shuts GDI+ down.
void exit_cleanup();
