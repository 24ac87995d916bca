// The recent-file entries 110-114 of the frame's File menu, between the last fixed item and the
// separator 109 above "E&xit".
#pragma once

// Rebuilds the list from the program's file and its menu entries.
void update_recent_files_menu();
// Puts the entries of the list in memory into the menu, after a file went to its head.
void show_recent_files_in_menu();
