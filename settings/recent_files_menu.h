// The recent-file entries 110-114 of the frame's File menu.
#pragma once

// Rebuilds the entries from the recent-files list; the list is not kept yet, so the menu stays.
void update_recent_files_menu();
