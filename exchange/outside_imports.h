// Models read from and written for outside programs: DXF drawings, STAAD files and ProSteel
// exchange files.
#pragma once

#include <cstdint>

// Each reads the file into the model and returns non-zero on success. The readers are not built
// yet: each reads nothing and returns 0, so the caller reports the file as not translated.
int32_t dxf_import(const char* path);
int32_t import_dxf(const char* path);
int32_t import_staad_file(const char* path);
int32_t import_prosteel_exchange(const char* path);
// Writes the ProSteel exchange file; non-zero on success. Not built yet: writes nothing, 0.
int32_t export_prosteel_exchange(const char* path);
// Lists the DXF file's layers for the floor program's import dialog; the list stays empty for now.
void scan_dxf_layers(const char* path);
void free_dxf_layers();
