#include "exchange/outside_imports.h"

int32_t dxf_import(const char*) { return 0; }
int32_t import_dxf(const char*) { return 0; }
int32_t import_staad_file(const char*) { return 0; }
int32_t import_prosteel_exchange(const char*) { return 0; }
int32_t export_prosteel_exchange(const char*) { return 0; }
void scan_dxf_layers(const char*) {}
void free_dxf_layers() {}
