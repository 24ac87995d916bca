// The companion programs' older model layouts: tower files and the positional 2D and 3D files.
// Their readers do not exist yet; a file in those layouts is refused through the read log, never
// opened as an empty model.
#pragma once

#include <cstdint>
#include <cstdio>

// Turns a tower file into a temporary text model file, replacing the path (size bytes) with the
// temporary one; non-zero on success. None can be decoded yet: 0, the path unchanged.
int32_t decode_tower_file(char* path, int32_t size);

// Old positional 2D and 3D model readers; each notes in the read log that the layout cannot be
// read, so that the open refuses the file.
void dvr_read(const char* path, int32_t kind, void* finish_flags);
void tlr_read(const char* path, FILE* file, int64_t read_size, char* key, int32_t* read_failed, void* finish_flags);

// After an old-format read: brings wall panels and section sets in line with the material
// records the readers noted. With no old reader there is nothing to do.
void fix_old_format_records(void* finish_flags);

// For files older than 7.03: copies the matching foundation file beside the model into the
// recovery file. Nothing is copied yet.
void legacy_fnd_link_copy(const char* path, const char* key);
