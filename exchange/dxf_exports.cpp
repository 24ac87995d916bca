#include "exchange/dxf_exports.h"

#include <cstdio>

#include "commands/dxf_export_options_dialog.h"
#include "core/product_variant.h"
#include "exchange/dxf/dxf_writer.h"

namespace {

// A file other programs accept as a drawing with nothing in it, put in place only once whole.
int32_t write_empty_dxf(const char* path)
{
    if (!path || !path[0])
        return 0;
    dxf_output output(path);
    std::FILE* file = output.file();
    if (!file)
        return 0;
    write_dxf_section_start(file, "BLOCKS");
    write_dxf_section_end(file);
    write_dxf_section_start(file, "ENTITIES");
    write_dxf_section_end(file);
    write_dxf_eof(file);
    return output.commit() ? 1 : 0;
}

} // namespace

int32_t dxf_export(const char* path) { return write_empty_dxf(path); }
int32_t export_floor_dxf(const char* path) { return write_empty_dxf(path); }

int32_t run_dxf_export_options(void* owner)
{
    // The frame and floor programs' export options are not built yet: they export as they stand.
    if (product_variant != 3)
        return 1;
    return run_dxf_export_options_dialog(static_cast<HWND>(owner));
}
int32_t run_dxf_import_options(void*) { return 1; }
