#include "exchange/dxf_exports.h"

#include <cstdio>

namespace {

// A file other programs accept as a drawing with nothing in it.
int32_t write_empty_dxf(const char* path)
{
    if (!path || !path[0])
        return 0;
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return 0;
    const int written = std::fputs("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n", file);
    const int closed = std::fclose(file);
    return written >= 0 && closed == 0 ? 1 : 0;
}

} // namespace

int32_t export_foundation_plan_dxf(const char* path) { return write_empty_dxf(path); }
int32_t export_design_strips_dxf(const char* path, int32_t) { return write_empty_dxf(path); }
int32_t export_footing_details_dxf(const char* path) { return write_empty_dxf(path); }
int32_t export_pile_cap_details_dxf(const char* path) { return write_empty_dxf(path); }
int32_t export_pile_cap_plans_dxf(const char* path) { return write_empty_dxf(path); }
int32_t dxf_export(const char* path) { return write_empty_dxf(path); }
int32_t export_floor_dxf(const char* path) { return write_empty_dxf(path); }

int32_t run_dxf_export_options(void*) { return 1; }
int32_t run_dxf_import_options(void*) { return 1; }
