// The one channel through which long computations (meshing, solving, design, file reading) talk
// to the user: stages with a bar, text lines, the Cancel button, warnings and errors. The dialog
// that runs the work implements it and installs it for the work's duration; the computation code
// knows nothing of windows.
#pragma once

#include <cstdint>

// The text lines a progress report may set. A dialog shows the lines it has; the others are
// dropped.
enum class progress_line : int32_t {
    stage = 0,    // the upper line: what the whole run is doing
    step = 1,     // the lower line: the current step
    status = 2,   // the frame's status bar, for counts that outlive the dialog
};

class progress_channel {
public:
    virtual ~progress_channel() = default;

    // Starts a stage: the bar runs from 0 to `range` in steps of one and stands at 0.
    virtual void begin_stage(int32_t range) = 0;
    // One step along the bar.
    virtual void step() = 0;
    // Puts the bar at `position` of the current stage.
    virtual void set_position(int32_t position) = 0;
    // Gives the bar the range 0..`range` and leaves its position and step alone: the solvers
    // learn a stage's length only after it has started.
    virtual void set_range(int32_t range) = 0;
    virtual void set_text(progress_line line, const char* text) = 0;
    // Lets the interface run (pending messages are handled) and answers whether the user asked to
    // stop; once true it stays true until the next run starts.
    virtual bool cancelled() = 0;
    // A message the user must see, in a box over the frame unless the channel shows it otherwise:
    // the work goes on after a notice or a warning and stops after an error. A null caption is the
    // box's own ("Error"). A notice has no icon.
    virtual void notice(const char* text, const char* caption);
    virtual void warning(const char* text, const char* caption);
    virtual void error(const char* text, const char* caption);
    // Shows the error pending in error_id (core/error_state.h) in the error dialog and clears it.
    virtual void pending_error() = 0;
};

// The channel of the run in progress. With no dialog running the work it shows no bar or lines,
// pumps messages and reads the Cancel flag, and shows warnings and errors in message boxes over
// the frame.
progress_channel& progress();

// How the channel without a dialog shows a pending error: the frame installs its error dialog at
// start-up. With none installed the error is dropped (error_id cleared). Returns the one replaced.
using pending_error_report = void (*)();
pending_error_report set_pending_error_report(pending_error_report report);

// Installs a channel for the life of the scope and puts the previous one back after it, so runs
// can nest (the solver's stages inside a Solve).
class progress_scope {
public:
    explicit progress_scope(progress_channel& channel);
    ~progress_scope();
    progress_scope(const progress_scope&) = delete;
    progress_scope& operator=(const progress_scope&) = delete;

private:
    progress_channel* previous_;
};
