// DXF files written for other drawing programs: the foundation plan, strip reinforcing, pedestal
// and pile cap details, and the frame and floor models.
#pragma once

#include <cstdint>

// Each writes the file at `path` and returns non-zero on success. Those of the frame and floor
// programs write a DXF file with an empty entities section until their drawings are built.
int32_t export_foundation_plan_dxf(const char* path);
// vertical 0: the strips whose bars run closer to the plan's x axis (|cos| above 0.7071067812).
int32_t export_design_strips_dxf(const char* path, int32_t vertical);
bool strip_is_horizontal(double angle_degrees);
int32_t export_pile_cap_detail_sheets_dxf(const char* path);
int32_t dxf_export(const char* path);
int32_t export_floor_dxf(const char* path);

// The export and import options dialogs of the running program; non-zero on OK. Until their
// templates exist they accept the current options without showing anything.
int32_t run_dxf_export_options(void* owner);
int32_t run_dxf_import_options(void* owner);
