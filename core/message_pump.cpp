#include "core/message_pump.h"
#include "core/error_state.h"
#include "core/frame_windows.h"
#include "platform/accelerator.h"
#include "platform/clock.h"

int32_t cancel_requested = 0;
HWND tool_dialog = nullptr;
HWND data_entry_bar = nullptr;
HWND results_bar = nullptr;

namespace {

constexpr int32_t cancelled_error = 2062;   // "Solution has been terminated as requested."

} // namespace

void pump_messages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A quit taken here belongs to the program's loop: put it back and stop, or the
        // program would go on without its frame.
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            return;
        }
        if (TranslateMDISysAccel(mdi_client_window, &msg))
            continue;
        if (TranslateAccelerator(main_window, frame_accelerators, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

int32_t pump_messages_check_cancel()
{
    pump_messages();
    if (!cancel_requested)
        return 0;
    error_id = cancelled_error;
    set_error_entry_text("");
    return 1;
}

void wait_seconds(int32_t n)
{
    // Wall time, with the window answering and the processor free: a loaded machine would
    // otherwise stretch the wait, and a busy loop would freeze the frame.
    const uint64_t start = GetTickCount64();
    while (GetTickCount64() - start < static_cast<uint64_t>(n) * 1000) {
        pump_messages();
        Sleep(10);
    }
}

bool modeless_dialog_message(MSG& msg)
{
    for (HWND dialog : {tool_dialog, data_entry_bar, results_bar})
        if (dialog && IsDialogMessage(dialog, &msg))
            return true;
    return false;
}
