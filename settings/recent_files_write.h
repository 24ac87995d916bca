// Writing the recent-files default file.
#pragma once

// Writes the recent-files list to its default file. The list is not kept yet, so nothing is written.
void write_recent_files();
