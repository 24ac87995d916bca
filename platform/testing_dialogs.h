// Driving modal dialogs and property sheets from tests. Headless nobody sits in front of a modal
// dialog, so a test queues what to do with the next one first: once the dialog is initialised
// (WM_INITDIALOG has returned) and shown, the callback gets its window and works it as a user
// would (plat_click, plat_press_key, plat_type_text, or the item helpers) and ends it, e.g. by
// pressing Enter or clicking OK. Input the callback queues is run by the dialog's own loop.
// A modal dialog with nothing queued, or a different one than queued, fails the test and is
// ended with IDCANCEL; so is a dialog still open once its loop has nothing left to do.
#pragma once

#include "platform/win_types.h"

#include <functional>
#include <string>
#include <vector>

// `name_or_caption` matches the template name ("#123" for a number) or the caption, without
// case; empty matches any dialog.
void plat_when_dialog(const std::string& name_or_caption, std::function<void(HWND)> callback);

struct plat_dialog_record {
    std::string name;     // template name; empty for in-memory templates and sheets
    std::string caption;  // the caption when it opened
    bool expected;        // a queued expectation took it
};
// The modal dialogs opened since the test began.
const std::vector<plat_dialog_record>& plat_dialog_log();

// Expectations queued but never met: empty when all were used, else one line each. Left-over
// expectations fail the test at plat_testing_end.
std::string plat_dialogs_unused();
