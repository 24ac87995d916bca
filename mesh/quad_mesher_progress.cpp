#include "mesh/quad_mesher_progress.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/commctrl.h"

const int32_t quadmesher_stage_ranges[quadmesher_stage_count][2] = {
    {0, 10}, {10, 50}, {50, 60}, {60, 90}, {90, 100},
};

namespace {
std::unique_ptr<zqProgress_Interface> current_progress;
constexpr int32_t check_cancelled_status = 1;
}  // namespace

int32_t zqProgress_Interface::report(int32_t overall, int32_t stage)
{
    int32_t answer = callback ? callback() : 0;
    HWND overall_bar = bars ? bars[0] : nullptr;
    HWND stage_bar = bars ? bars[1] : nullptr;
    if (stage_bar)
        SendMessage(stage_bar, PBM_SETPOS, static_cast<WPARAM>(stage), 0);
    if (overall_bar && overall_bar != stage_bar)
        SendMessage(overall_bar, PBM_SETPOS, static_cast<WPARAM>(overall), 0);
    return answer;
}

void zqProgress_Interface::start_stage(const int32_t* range, int32_t units)
{
    stage_range = range;
    stage_units = units;
    units_done = 0;
    stage_percent = range ? range[0] : 0;
}

int32_t zqProgress_Interface::report_current()
{
    return report(overall_low + (overall_high - overall_low) * stage_percent / 100, units_done);
}

int32_t zqProgress_Interface::step(int32_t k)
{
    if (!enabled)
        return 0;
    units_done += k;
    if (stage_range && stage_units > 0) {
        int32_t from = stage_range[0], to = stage_range[1];
        int64_t percent = from + static_cast<int64_t>(units_done) * (to - from) / stage_units;
        if (percent >= stage_percent && percent <= to)
            stage_percent = static_cast<int32_t>(percent);
    }
    return report_current();
}

int32_t zqProgress_Interface::set_position(int32_t n)
{
    if (!enabled)
        return 0;
    return step(std::max(n - units_done, 0));
}

int32_t zqProgress_Interface::complete_stage()
{
    if (!enabled)
        return 0;
    units_done = stage_units;
    if (stage_range)
        stage_percent = stage_range[1];
    return report_current();
}

zqProgress_Interface* mesher_progress_init(const HWND* bars, int32_t (*cancel_poll)())
{
    current_progress = std::make_unique<zqProgress_Interface>();
    current_progress->bars = bars;
    current_progress->callback = cancel_poll;
    current_progress->enabled = 1;
    current_progress->overall_low = 0;
    current_progress->overall_high = 100;
    return current_progress.get();
}

zqProgress_Interface* mesher_progress() { return current_progress.get(); }

void mesher_progress_close() { current_progress.reset(); }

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

void qms_check_progress::move_to(int32_t position)
{
    zqProgress_Interface* progress = mesher_progress();
    if (progress && progress->set_position(position))
        throw check_cancelled_status;
}
