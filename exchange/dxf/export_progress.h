// The small modeless window that shows a DXF export's headline, step and bar while the export
// runs; waiting window messages run after every change.
#pragma once

#include "core/progress.h"
#include "platform/windows.h"

class dxf_export_progress final : public progress_channel {
public:
    explicit dxf_export_progress(HWND owner);
    ~dxf_export_progress() override;
    dxf_export_progress(const dxf_export_progress&) = delete;
    dxf_export_progress& operator=(const dxf_export_progress&) = delete;

    void begin_stage(int32_t range) override;
    void step() override;
    void set_position(int32_t position) override;
    void set_range(int32_t range) override;
    void set_text(progress_line line, const char* text) override;
    bool cancelled() override { return false; }
    void pending_error() override;

private:
    HWND dialog_ = nullptr;
    HWND bar_ = nullptr;
    progress_scope scope_{*this};
};
