#include "mesh/quad_mesher_progress.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "core/progress.h"

zqProgress_Interface* mesher_progress_ref = nullptr;

namespace {

constexpr int32_t check_cancelled_status = 1;

alignas(zqProgress_Interface) unsigned char progress_storage[sizeof(zqProgress_Interface)];
zqProgress_Interface* progress_instance = nullptr;
bool progress_destroyed = false;  // never set: the interface outlives every caller

void mesher_progress_exit()
{
    if (progress_instance)
        progress_instance->~zqProgress_Interface();
}

// Runs during static initialisation so that the interface exists before any mesher runs.
zqProgress_Interface* bind_mesher_progress()
{
    if (!progress_instance) {
        if (progress_destroyed)
            mesher_singleton_error();
        mesher_progress_init();
    }
    mesher_progress_ref = progress_instance;
    return mesher_progress_ref;
}

zqProgress_Interface* const bound_progress = bind_mesher_progress();

}  // namespace

void mesher_singleton_error() { throw std::runtime_error("[Singelton error] - Dead reference detected!\n"); }

zqProgress_Interface* mesher_progress_init()
{
    if (!progress_instance) {
        zqProgress_Interface* made = ::new (progress_storage) zqProgress_Interface();
        std::atexit(mesher_progress_exit);
        progress_instance = made;
    }
    return progress_instance;
}

int32_t zqProgress_Interface::map(int32_t percent) const
{
    return range_start + (range_end - range_start) * percent / 100;
}

int32_t zqProgress_Interface::report(int32_t, int32_t units)
{
    int32_t answer = cancel_callback ? cancel_callback() : 0;
    if (window)
        window->set_position(units);
    return answer;
}

void zqProgress_Interface::append_stage(const char* text, int32_t span, int32_t& total)
{
    int2 stage{};
    stage.from = total;
    stage.to = total + span;
    std::strncpy(stage.text, text, sizeof stage.text - 1);
    stages.push_back(stage);
    total += span;
}

void zqProgress_Interface::build_stage_list(const quadmesher_param* param)
{
    stages.list_remove_all();
    const int32_t method = param ? param->method : 0;
    const int32_t smoothing = param ? param->smoothing_iterations : 0;
    const int32_t clean_up = param ? param->clean_up : 0;
    const int32_t subdivision = param ? param->subdivision_mode : -1;
    const bool meshing = method >= 1 && method <= 3;
    const bool refining = smoothing > 0 || clean_up == 1 || subdivision == 2;

    int32_t total = 0;
    append_stage("Check input data...", 6, total);
    if (meshing) {
        append_stage("Prepearing data for meshing...", 1, total);
        append_stage("Boundary sizing...", 8, total);
        append_stage("Meshing...", 25, total);
    }
    if (refining)
        append_stage("Prepearing mesh for refinement...", 8, total);
    if (clean_up == 1)
        append_stage("Clean up...", 20, total);
    if (smoothing > 0)
        append_stage("Smoothing...", 20, total);
    if (subdivision == 0 || subdivision == 1)
        append_stage("Check output mesh...", 4, total);
    if (refining)
        append_stage("Finalizing...", 8, total);

    if (total == 100)
        return;
    const double scale = 100.0 / total;
    for (int2* stage = stages.first(); stage; stage = stages.next()) {
        stage->from = static_cast<int32_t>(stage->from * scale);
        stage->to = static_cast<int32_t>(stage->to * scale);
    }
}

int32_t zqProgress_Interface::mesher_progress_stages(const quadmesher_param* param, int32_t start, int32_t end,
                                                     progress_channel* progress_window,
                                                     int32_t (*callback)())
{
    build_stage_list(param);
    stages.current = stages.head;
    if (start >= 0 && end > start) {
        range_start = start;
        range_end = end;
    } else {
        range_start = 0;
        range_end = 100;
    }
    window = progress_window;
    cancel_callback = callback;
    position = range_start;
    active = 1;
    current_stage = nullptr;
    stage_units = 0;
    units_done = 0;
    // The run's range of the caller's bar, standing at its start.
    if (window)
        window->set_range(range_end);
    return 0;
}

int32_t zqProgress_Interface::begin_stage(int32_t units)
{
    if (!active)
        return 0;
    stage_units = units;
    units_done = 1;
    const int2* stage = current_stage ? stages.next() : stages.first();
    if (!stage) {
        // The list is used up: from here on nothing is reported and nothing is asked.
        active = 0;
        current_stage = nullptr;
        return 0;
    }
    current_stage = stage;
    position = stage->from;
    if (window) {
        window->set_text(progress_line::step, stage->text);
        window->begin_stage(units);
        window->set_position(1);
    }
    return report(map(stage->from), units_done);
}

int32_t zqProgress_Interface::step(int32_t n)
{
    if (!active)
        return 0;
    units_done += n;
    // Before the first stage there is no span to move in: a step is only a cancel poll.
    if (current_stage && stage_units > 0) {
        const int32_t from = current_stage->from, to = current_stage->to;
        const int64_t p = from + static_cast<int64_t>(units_done) * (to - from) / stage_units;
        if (p >= position && p <= to)
            position = static_cast<int32_t>(p);
    }
    return report(map(position), units_done);
}

int32_t zqProgress_Interface::set_position(int32_t u)
{
    if (!active)
        return 0;
    return step(std::max(0, u - units_done));
}

int32_t zqProgress_Interface::complete_stage()
{
    if (!active)
        return 0;
    units_done = stage_units;
    if (current_stage)
        position = current_stage->to;
    return report(map(position), stage_units);
}

int32_t zqProgress_Interface::finish()
{
    stages.list_remove_all();
    current_stage = nullptr;
    position = 0;
    active = 0;
    window = nullptr;
    return 0;
}

void qms_check_progress::begin_stage(int32_t new_span)
{
    base += span;
    span = std::min(new_span, 100 - base);
    if (span < 0)
        span = 0;
}

void qms_check_progress::set_steps(int64_t n)
{
    total = n;
    current = 0;
}

void qms_check_progress::step(int64_t k)
{
    current = std::min(current + k, total);
    int32_t share = total > 0 ? static_cast<int32_t>(current * 100 / total) : 0;
    move_to(base + share * span / 100);
}

void qms_check_progress::end_stage() { move_to(base + span); }

void qms_check_progress::move_to(int32_t percent)
{
    if (mesher_progress()->set_position(percent))
        throw check_cancelled_status;
}
