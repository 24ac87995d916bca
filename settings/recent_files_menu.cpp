#include "settings/recent_files_menu.h"

void update_recent_files_menu() {}
