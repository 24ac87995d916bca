// A window that shows a quad mesher run on its own controls: a bar for the whole run on the
// caller's range, a bar for the current stage and a status line. The foundation program gives
// the same bar twice.
#pragma once

#include "core/progress.h"
#include "platform/windows.h"

// Any control may be null. The stage bar takes the channel's bar; the overall bar follows the
// mesher's position on its run (mesh/quad_mesher_progress.h).
class mesher_progress_window final : public progress_channel {
public:
    mesher_progress_window() = default;
    mesher_progress_window(HWND overall, HWND stage, HWND status)
        : overall_bar(overall), stage_bar(stage), status_text(status)
    {
    }

    void begin_stage(int32_t range) override;
    void step() override;
    void set_position(int32_t position) override;
    // The run's range: the overall bar spans the mesher's range up to `range` and stands at its
    // start.
    void set_range(int32_t range) override;
    void set_text(progress_line line, const char* text) override;
    bool cancelled() override;
    void pending_error() override;

    HWND overall_bar = nullptr;
    HWND stage_bar = nullptr;
    HWND status_text = nullptr;
};
