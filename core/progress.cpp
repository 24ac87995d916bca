#include "core/progress.h"

#include "core/error_state.h"
#include "core/frame_windows.h"
#include "core/message_pump.h"
#include "platform/windows.h"

namespace {

pending_error_report error_report = nullptr;

// Work run with no dialog of its own: no bar or lines, but the interface keeps running, Cancel is
// still honoured and messages still reach the user over the frame.
class frame_channel final : public progress_channel {
public:
    void begin_stage(int32_t) override {}
    void step() override {}
    void set_position(int32_t) override {}
    void set_range(int32_t) override {}
    void set_text(progress_line, const char*) override {}
    bool cancelled() override { return pump_messages_check_cancel() != 0; }
    void pending_error() override
    {
        if (error_report)
            error_report();
        else
            error_id = 0;
    }
};

frame_channel frame;
progress_channel* current = &frame;

}  // namespace

void progress_channel::notice(const char* text, const char* caption)
{
    MessageBox(main_window, text, caption, MB_OK);
}

void progress_channel::warning(const char* text, const char* caption)
{
    MessageBox(main_window, text, caption, MB_OK | MB_ICONWARNING);
}

void progress_channel::error(const char* text, const char* caption)
{
    MessageBox(main_window, text, caption, MB_OK | MB_ICONERROR);
}

progress_channel& progress()
{
    return *current;
}

pending_error_report set_pending_error_report(pending_error_report report)
{
    pending_error_report previous = error_report;
    error_report = report;
    return previous;
}

progress_scope::progress_scope(progress_channel& channel) : previous_(current)
{
    current = &channel;
}

progress_scope::~progress_scope()
{
    current = previous_;
}
