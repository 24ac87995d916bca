// The folders the program reads and writes its own files in: the install folder's data (read-only,
// shipped with the program) and the user's data folder (settings, defaults, registry, scratch),
// which starts as a copy of the install data.
#pragma once

#include "platform/windows.h"

#include <cstddef>
#include <cstdint>

// The install data folder with a trailing '/': data/ beside the executable, else the source
// tree's data/ in a development build. False, and an empty text, when neither exists.
bool install_data_folder(char* text, size_t size);

// The user's data folder with a trailing '/': $XDG_DATA_HOME/grundo/, or ~/.local/share/grundo/
// when XDG_DATA_HOME is unset, empty or not absolute. False when no home folder is known.
bool user_data_folder(char* text, size_t size);

// Makes the folder `to` (with its parents) and copies into it every file and subfolder of `from`
// that it lacks; a file already there is never replaced. A missing or empty `from` copies nothing.
// False when `to` cannot be made or a file cannot be copied.
bool seed_data_folder(const char* from, const char* to);

// The folder that the "Local Path" value under key_path names, read from HKEY_LOCAL_MACHINE and
// then HKEY_CURRENT_USER. On the first run, when neither holds the value, the user's data folder
// is made, seeded from the install data and written as the value (HKEY_LOCAL_MACHINE, or
// HKEY_CURRENT_USER when that cannot be written). A value naming the user's data folder after
// that folder was removed has it made and seeded again. The folder ends in a separator; root
// receives the root key that answers. False when no folder could be established.
bool local_path_folder(const char* key_path, char* folder, size_t size, HKEY* root);
