#include "settings/recent_files_write.h"

void write_recent_files() {}
