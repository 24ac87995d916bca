// The progress channel of the solution dialogs: the dialog's step and phase lines, its bar and
// the frame's status bar.
#pragma once

#include "core/progress.h"
#include "platform/windows.h"

// The handles are read at every report: with the dialog or its bar gone (0) the report is
// dropped, and Cancel is still polled.
class solution_progress_channel final : public progress_channel {
public:
    solution_progress_channel(HWND& dialog, HWND& bar) : dialog_(dialog), bar_(bar) {}

    void begin_stage(int32_t range) override;
    void step() override;
    void set_position(int32_t position) override;
    void set_range(int32_t range) override;
    void set_text(progress_line line, const char* text) override;
    bool cancelled() override;
    void pending_error() override;

private:
    HWND& dialog_;
    HWND& bar_;
};
