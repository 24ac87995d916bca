// Paths as the program writes them. Both '/' and '\\' separate components wherever a path is
// split or joined; "." and ".." are folded and trailing separators dropped, by text alone as the
// platform does. A component missing under its exact name is looked for without case, so
// "sub\\DIR\\MODEL.fnd" finds "Sub/Dir/Model.FND"; an exact name always wins, and among several
// case variants the first in byte order is taken. A leading drive letter ("C:\\x") is not
// supported: it is an ordinary relative component named "C:".
#pragma once

#include "platform/win_types.h"

#include <cstddef>
#include <cstdio>
#include <string>

// The path the file calls of the layer open for `path`: every component that exists is spelled
// as on disk; from the first missing one on, the path is kept as given (so a new file gets the
// name the program chose, in the folder that exists). False when `out` is too small or the path
// is empty. Nothing needs to exist.
bool plat_resolve_path(const char* path, char* out, size_t size);
std::string plat_resolve_path(const char* path);

// fopen for the program's C streams, with the same resolution. Writing a file whose read-only
// attribute is set fails with EACCES, as it does on the platform (even for root here); opening
// a folder fails with EISDIR. Streams are binary: "t" in the mode changes nothing.
FILE* plat_fopen(const char* path, const char* mode);

// The current folder, and the full path of a name by text alone (no look-up on disk); the file
// part points into `buffer` after the last separator, or is null when the path ends in one.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
BOOL SetCurrentDirectoryA(LPCSTR path);
DWORD GetFullPathNameA(LPCSTR file_name, DWORD size, LPSTR buffer, LPSTR* file_part);
#define GetCurrentDirectory GetCurrentDirectoryA
#define SetCurrentDirectory SetCurrentDirectoryA
#define GetFullPathName GetFullPathNameA

// The temporary-files folder: a folder private to this process under the system temp folder
// ($TMPDIR or /tmp, or the test kit's root), made on first use, ending in '/', and removed with
// everything in it when the process exits normally. GetTempFileName makes "<prefix><hex>.TMP"
// names in a folder and, when `unique` is 0, creates the file.
DWORD GetTempPathA(DWORD size, LPSTR buffer);
UINT GetTempFileNameA(LPCSTR path, LPCSTR prefix, UINT unique, LPSTR temp_file_name);
#define GetTempPath GetTempPathA
#define GetTempFileName GetTempFileNameA
