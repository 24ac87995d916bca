// The one progress interface of the quad mesher: the run's list of stages with their share of the
// caller's bar, the progress channel it reports them on, and the caller's cancel poll that it asks
// at every step.
#pragma once

#include <cstdint>

#include "mesh/quad_mesher_records.h"
#include "mesh/zq_list.h"

class progress_channel;

// One stage of a run: its span in percent of the whole run and its status text.
struct int2 {
    int32_t from;
    int32_t to;
    char text[1024];
};

// Every operation answers non-zero when the user asked to stop. While inactive (before a stage list
// is built, after the last stage or finish) every operation answers 0 without asking the callback.
class zqProgress_Interface {
public:
    zqProgress_Interface() = default;
    virtual ~zqProgress_Interface() = default;
    zqProgress_Interface(const zqProgress_Interface&) = delete;
    zqProgress_Interface& operator=(const zqProgress_Interface&) = delete;

    // Asks the callback, then puts the window's bar at units. A window with a bar for the whole run
    // reads the run's position from `position` (map(position) on the caller's range, the
    // `overall` given here).
    virtual int32_t report(int32_t overall, int32_t units);

    // Builds the stage list of one run from the parameters (null: the input check alone) over the
    // overall range [start, end] (0..100 unless start >= 0 and end > start). The stages show on
    // `progress_window` (its step line and bar); null shows nothing.
    int32_t mesher_progress_stages(const quadmesher_param* param, int32_t start, int32_t end,
                                   progress_channel* progress_window, int32_t (*callback)());
    // The run's position on the caller's range for a stage position in percent.
    int32_t map(int32_t percent) const;
    // Takes the next stage of the list, whatever the caller means by it.
    int32_t begin_stage(int32_t units);
    // step(0) is the plain cancel poll; the position never goes back nor past the stage's end.
    int32_t step(int32_t n);
    int32_t set_position(int32_t u);
    int32_t complete_stage();
    int32_t finish();

    List<int2> stages;
    const int2* current_stage = nullptr;
    int32_t range_start = 0;
    int32_t range_end = 100;
    int32_t position = 0;
    int32_t stage_units = 0;
    int32_t units_done = 0;
    int32_t active = 0;
    progress_channel* window = nullptr;  // the caller's progress window; null for none
    int32_t (*cancel_callback)() = nullptr;

private:
    void append_stage(const char* text, int32_t span, int32_t& total);
    void build_stage_list(const quadmesher_param* param);
};

// Constructs the single interface on first use; later calls only return it again.
zqProgress_Interface* mesher_progress_init();
// The program-wide interface every mesher stage reports through; set during static initialisation.
extern zqProgress_Interface* mesher_progress_ref;
inline zqProgress_Interface* mesher_progress() { return mesher_progress_ref; }
[[noreturn]] void mesher_singleton_error();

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
