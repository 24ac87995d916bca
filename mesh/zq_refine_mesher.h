// The runner of the refinement actions: it holds the refinement parameters, runs the action list
// over a refinement mesh one action at a time, logs each action and drives the progress bar. Also
// the actions without a manager of their own: statistics and subdivision.
#pragma once

#include <cstdint>

#include "mesh/zq_dynamic_array.h"
#include "mesh/zq_refine_mesher_quality.h"
#include "mesh/zq_refine_params.h"

class zqMesher;
struct zqFacet;
struct zqMesherSegment;
class refine_run;

// Progress and log record of the action being run.
class action_log {
public:
    void init(refine_run* owner, int32_t kind, zqMesher* mesh);
    // Writes the Start line and opens the action's progress stage; throws 101 on cancel.
    void start();
    void end(int32_t status);
    void check_cancel();
    int32_t step(int32_t n);
    // Steps up to n units done; never steps back.
    void advance_to(int32_t n);
    [[noreturn]] void terminate();

    refine_run* run = nullptr;
    zqMesher* mesher = nullptr;
    int32_t action = action_empty;
    int32_t total = 100;
    int32_t done = 0;
    int32_t reported = 0;
    uint8_t quiet = 0;
    double start_time = 0.0;

private:
    double elapsed() const;
};

class refine_run {
public:
    refine_run() { construct(); }
    refine_run(const refine_run&) = delete;
    refine_run& operator=(const refine_run&) = delete;

    void construct();
    // 0, or the status of the first action that failed; the rest of the list is not run.
    int32_t run_actions(zq_dynamic_array<int32_t> actions, zqMesher& mesher);
    int32_t run_action(zqMesher& mesher);
    int32_t statistic(zqMesher& mesher);
    int32_t subdivision_if(zqMesher& mesher);

    zqMesher_Param param;
    int32_t current_action = action_empty;
    action_log log;
    uint8_t subdivided = 0;
};

// Seconds on a millisecond clock, as the action and driver logs print them.
double refine_clock_seconds();

// Statistics of one facet's lists against the quality limits.
int32_t facet_statistics(zqFacet* facet, const t_quality_limits& limits, t_facet_quality& out);
// Every facet's statistics into quality (and into the facet's own record); the sums into the
// mesher's totals.
int32_t mesher_statistics(zqMesher& mesher, const t_quality_limits& limits, t_mesher_quality& quality);
int32_t collect_mesher_statistics(zqMesher& mesher, const t_quality_limits& limits, t_mesher_quality& quality);

// Subdivision: straight-angle cells cut along a diagonal, every segment halved, every cell split
// around its centre.
int32_t mesher_subdivision(zqMesher& mesher, refine_run& run, action_log& log);
bool has_straight_angle_cell(zqMesher& mesher);
// -1 and nothing changed when t is within 1e-8 of either end.
int32_t split_segment_at(zqMesher& mesher, zqMesherSegment* segment, double t, zqMesherSegment** halves);

// What the smoothing and clean-up managers get from the runner.
int32_t mesher_smooth_action(zqMesher& mesher, const t_smooth_param& param, action_log& log, int32_t print_level);
int32_t cleanup_action(zqMesher& mesher, refine_run& run, action_log& log, void* manager);
