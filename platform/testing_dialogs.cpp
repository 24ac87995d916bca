// The test kit's modal dialog expectations.
#include "platform/testing_dialogs.h"

#include "platform/internal/bridge.h"
#include "platform/internal/dialog_internal.h"
#include "platform/testing_core.h"
#include "platform/window.h"

#include <deque>
#include <strings.h>

namespace {

struct expectation {
    std::string match;
    std::function<void(HWND)> callback;
};

std::deque<expectation>& queue()
{
    static std::deque<expectation> q;
    return q;
}

std::vector<plat_dialog_record>& log()
{
    static std::vector<plat_dialog_record> records;
    return records;
}

void reset(bool at_end)
{
    if (at_end && !queue().empty())
        plat_fail("dialog expectations never met:\n%s", plat_dialogs_unused().c_str());
    queue().clear();
    log().clear();
}

void hook_reset()
{
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        plat_testing_on_reset(reset);
    }
}

std::string caption_of(HWND dialog)
{
    char text[256];
    GetWindowText(dialog, text, sizeof text);
    return text;
}

bool matches(const std::string& match, const std::string& name, const std::string& caption)
{
    return match.empty() || strcasecmp(match.c_str(), name.c_str()) == 0 ||
           strcasecmp(match.c_str(), caption.c_str()) == 0;
}

}  // namespace

void plat_when_dialog(const std::string& name_or_caption, std::function<void(HWND)> callback)
{
    hook_reset();
    queue().push_back({name_or_caption, std::move(callback)});
}

const std::vector<plat_dialog_record>& plat_dialog_log()
{
    return log();
}

std::string plat_dialogs_unused()
{
    std::string lines;
    for (const expectation& e : queue())
        lines += "dialog \"" + e.match + "\"\n";
    return lines;
}

bool plat_testing_dialog_opened(HWND dialog, const std::string& name)
{
    hook_reset();
    std::string caption = caption_of(dialog);
    if (queue().empty()) {
        log().push_back({name, caption, false});
        plat_fail("modal dialog \"%s\" (caption \"%s\") opened with no plat_when_dialog expectation; "
                  "ended with IDCANCEL", name.c_str(), caption.c_str());
        EndDialog(dialog, IDCANCEL);
        return false;
    }
    expectation next = std::move(queue().front());
    queue().pop_front();
    if (!matches(next.match, name, caption)) {
        log().push_back({name, caption, false});
        plat_fail("expected dialog \"%s\" but \"%s\" (caption \"%s\") opened; ended with IDCANCEL",
                  next.match.c_str(), name.c_str(), caption.c_str());
        EndDialog(dialog, IDCANCEL);
        return false;
    }
    log().push_back({name, caption, true});
    if (next.callback)
        next.callback(dialog);
    return IsWindow(dialog) != FALSE;
}

void plat_testing_dialog_left_open(HWND dialog, const std::string& name)
{
    plat_fail("modal dialog \"%s\" (caption \"%s\") still open with nothing left to do; ended with IDCANCEL",
              name.c_str(), caption_of(dialog).c_str());
}
