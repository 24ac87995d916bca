// Keeping the interface alive during long operations: the message pump, the cancel poll that
// every long operation calls between steps, and the modeless dialogs that take part in the
// program's keyboard navigation.
#pragma once

#include "platform/windows.h"

#include <cstdint>

// 1 after the user pressed Cancel in a progress dialog; each progress dialog clears it when it
// starts and sets it on Cancel.
extern int32_t cancel_requested;

// The current drawing tool dialog, the Data Entry button bar and the Results button bar; 0 when
// closed.
extern HWND tool_dialog;
extern HWND data_entry_bar;
extern HWND results_bar;

// Runs every message waiting in the queue through the MDI and frame accelerators and dispatches
// it; returns once the queue is empty.
void pump_messages();

// pump_messages, then 1 when the user has cancelled (error_id becomes 2062, the entry text
// empty), else 0. cancel_requested stays set, so every later call answers 1 until the next
// progress dialog starts.
int32_t pump_messages_check_cancel();

// Returns once n seconds of wall time have passed, handling messages meanwhile.
void wait_seconds(int32_t n);

// Offers a message to the modeless dialogs, in the order the program's loop does; true when one
// of them consumed it.
bool modeless_dialog_message(MSG& msg);
