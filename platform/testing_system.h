// Test kit for the system part of the layer: where the registry, the temporary folder and the
// named mutexes live, so that tests run apart from the user's files and from each other.
#pragma once

#include "platform/win_types.h"

// The registry's folder (one file per root). Null returns to the default. Also exported as
// GRUNDO_REGISTRY_DIR so that a program the test starts uses the same folder.
void plat_set_registry_folder(const char* path);

// The folder under which GetTempPath makes the process's private folder. Null returns to
// $TMPDIR or /tmp. The next GetTempPath makes a new private folder there.
void plat_set_temp_root(const char* path);

// The folder of the named mutexes' lock files. Null returns to the default.
void plat_set_runtime_folder(const char* path);
