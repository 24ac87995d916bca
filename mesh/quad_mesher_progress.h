// The one progress interface through which every stage of the quad mesher reports progress on the
// solution dialog's bars and learns that the user cancelled.
#pragma once

#include <cstdint>

#include "platform/windows.h"

class zqProgress_Interface {
public:
    virtual ~zqProgress_Interface() = default;

    // Asks the cancel poll (its answer is the result), then moves the stage bar to stage and the
    // overall bar, when it is another window, to overall.
    virtual int32_t report(int32_t overall, int32_t stage);

    // Starts a stage over the percent range (from, to) of the whole run with units of work.
    void start_stage(const int32_t* range, int32_t units);
    // Adds k units of work; nonzero when the user cancelled. Disabled: always 0.
    int32_t step(int32_t k);
    int32_t set_position(int32_t n);
    int32_t complete_stage();

    const int32_t* stage_range = nullptr;
    int32_t overall_low = 0;
    int32_t overall_high = 100;
    int32_t stage_percent = 0;
    int32_t stage_units = 0;
    int32_t units_done = 0;
    int32_t enabled = 0;
    const HWND* bars = nullptr;  // overall bar, stage bar; either may be 0
    int32_t (*callback)() = nullptr;

private:
    int32_t report_current();
};

// The mesher's stages and their percent ranges of one run.
enum quadmesher_stage : int32_t {
    stage_check_input,
    stage_first_mesh,
    stage_convert_to_refinement,
    stage_refinement,
    stage_convert_from_refinement,
    quadmesher_stage_count,
};
extern const int32_t quadmesher_stage_ranges[quadmesher_stage_count][2];

// Creates the single interface over the caller's two bars (overall, stage; the array must outlive
// the run) and cancel poll, enabled, with the overall range 0 to 100.
zqProgress_Interface* mesher_progress_init(const HWND* bars, int32_t (*cancel_poll)());
// The interface of the current run; null outside a run.
zqProgress_Interface* mesher_progress();
void mesher_progress_close();

// Progress of one check stage as a share of the input check's own 0 to 100.
// Step counts grow with the square of the edge count, so they are 64-bit.
struct qms_check_progress {
    int32_t base = 0;
    int32_t span = 0;
    int64_t total = 0;
    int64_t current = 0;

    void begin_stage(int32_t new_span);
    void set_steps(int64_t n);
    // Each of these throws the status 1 when the user cancelled.
    void step(int64_t k);
    void end_stage();
    void poll_cancel() { step(0); }

private:
    void move_to(int32_t position);
};
