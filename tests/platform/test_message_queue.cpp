// The queue: send and post order, retrieval filters, quitting, nested modal loops and loops
// with nothing to do.
#include "test_window_support.h"

#include "platform/internal/window_internal.h"

namespace {

using MessageQueue = WindowTest;
using ModalLoop = WindowTest;

TEST_F(MessageQueue, SendIsImmediateAndNestsWhilePostedMessagesWaitTheirTurn)
{
    HWND w = top_level("", WS_POPUP);
    // WM_USER+1 posts +2, sends +3 (which sends +4 inside it), then posts +5.
    react([](HWND h, UINT m, WPARAM, LPARAM, LRESULT& result) {
        if (m == WM_USER + 1) {
            PostMessage(h, WM_USER + 2, 0, 0);
            result = SendMessage(h, WM_USER + 3, 0, 0);
            PostMessage(h, WM_USER + 5, 0, 0);
            return true;
        }
        if (m == WM_USER + 3) {
            result = 10 + SendMessage(h, WM_USER + 4, 0, 0);
            return true;
        }
        if (m == WM_USER + 4) {
            result = 5;
            return true;
        }
        return false;
    });
    message_log().clear();
    EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 15);
    std::vector<UINT> users{WM_USER + 1, WM_USER + 2, WM_USER + 3, WM_USER + 4, WM_USER + 5};
    EXPECT_EQ(sequence(users), (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_USER + 4}));
    EXPECT_FALSE(plat_run_pending());
    EXPECT_EQ(sequence(users), (std::vector<UINT>{WM_USER + 1, WM_USER + 3, WM_USER + 4, WM_USER + 2, WM_USER + 5}));
}

TEST_F(MessageQueue, PeekFiltersByRangeAndWindowAndLeavesTheRest)
{
    HWND a = top_level("A", WS_POPUP);
    HWND b = top_level("B", WS_POPUP);
    PostMessage(a, WM_USER, 1, 0);
    PostMessage(b, WM_KEYDOWN, 'X', 0);
    PostMessage(a, WM_MOUSEMOVE, 0, 0);
    PostMessage(nullptr, WM_APP, 3, 0);  // a thread message
    MSG msg;
    struct peek {
        HWND window;
        UINT min, max;
        UINT remove;
        bool found;
        UINT message;
    };
    const peek steps[] = {
        {nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_NOREMOVE, true, WM_MOUSEMOVE},
        {nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE, true, WM_MOUSEMOVE},
        {nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE, false, 0},
        {b, 0, 0, PM_REMOVE, true, WM_KEYDOWN},
        {a, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE, false, 0},
        {reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE, true, WM_APP},  // thread messages only
        {nullptr, 0, 0, PM_REMOVE, true, WM_USER},
        {nullptr, 0, 0, PM_REMOVE, false, 0},
    };
    for (const peek& s : steps) {
        msg = MSG{};
        EXPECT_EQ(PeekMessage(&msg, s.window, s.min, s.max, s.remove) != FALSE, s.found);
        if (s.found) {
            EXPECT_EQ(msg.message, s.message);
        }
    }
    EXPECT_EQ(GetQueueStatus(QS_ALLINPUT), 0u);
}

TEST_F(MessageQueue, QuitEndsGetMessageWithItsCodeAfterPostedMessages)
{
    HWND w = top_level("", WS_POPUP);
    PostMessage(w, WM_USER, 0, 0);
    PostQuitMessage(42);
    EXPECT_EQ(HIWORD(GetQueueStatus(QS_POSTMESSAGE)), QS_POSTMESSAGE);
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    // A loop for one window never sees WM_QUIT (it is a thread message).
    EXPECT_FALSE(PeekMessage(&msg, w, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 42u);
    EXPECT_EQ(GetMessage(&msg, reinterpret_cast<HWND>(0x999), 0, 0), -1);
}

TEST_F(MessageQueue, TranslateMakesCharactersWithTheShiftState)
{
    HWND w = top_level("", WS_POPUP | WS_VISIBLE);
    SetFocus(w);
    plat_press_key('A');
    plat_press_key('A', PLAT_SHIFT);
    plat_press_key('1', PLAT_SHIFT);
    plat_press_key(VK_RETURN);
    plat_press_key('S', PLAT_CONTROL);
    plat_press_key('F', PLAT_ALT);
    plat_press_key('Z', PLAT_CONTROL | PLAT_ALT);  // no character
    message_log().clear();
    plat_run_pending();
    std::vector<WPARAM> chars;
    for (const auto& m : received(w, WM_CHAR))
        chars.push_back(m.wparam);
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 'A', '!', '\r', 0x13}));
    auto sys = received(w, WM_SYSCHAR);
    ASSERT_EQ(sys.size(), 1u);
    EXPECT_EQ(sys[0].wparam, static_cast<WPARAM>('f'));
}

TEST_F(MessageQueue, TimerProceduresAreCalledByDispatch)
{
    static std::vector<UINT_PTR> fired;
    fired.clear();
    struct local {
        static void CALLBACK tick(HWND, UINT message, UINT_PTR id, DWORD) { fired.push_back(message == WM_TIMER ? id : 0); }
    };
    UINT_PTR id = SetTimer(nullptr, 0, 100, local::tick);
    EXPECT_NE(id, 0u);
    plat_advance_clock(100);
    plat_run_pending();
    EXPECT_EQ(fired, (std::vector<UINT_PTR>{id}));
    // A forged WM_TIMER naming a procedure no timer registered calls nothing.
    MSG forged{nullptr, WM_TIMER, 999, reinterpret_cast<LPARAM>(local::tick), 0, {}};
    DispatchMessage(&forged);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(KillTimer(nullptr, id));
}

// The modal loop as DialogBox uses it: a flag set from inside ends it.
bool loop_done;
bool is_done(void*)
{
    return loop_done;
}

TEST_F(ModalLoop, EndedFromInsideReenablesTheOwner)
{
    HWND owner = top_level("Owner");
    HWND dialog = CreateWindow("Recorder", "Dialog", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, nullptr, nullptr, nullptr);
    react([](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_USER + 7)
            loop_done = true;  // what EndDialog does
        return false;
    });
    loop_done = false;
    PostMessage(dialog, WM_USER + 6, 0, 0);
    PostMessage(dialog, WM_USER + 7, 0, 0);
    PostMessage(dialog, WM_USER + 8, 0, 0);
    static bool owner_disabled_inside;
    react([](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_USER + 6)
            owner_disabled_inside = !IsWindowEnabled(GetWindow(GetActiveWindow(), GW_OWNER));
        return false;
    });
    plat_modal_loop_params params;
    params.owner_to_disable = owner;
    params.finished = is_done;
    EXPECT_EQ(plat_modal_loop(params), 1);
    EXPECT_TRUE(owner_disabled_inside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // The message after the end is still queued for the outer loop.
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 8));
}

TEST_F(ModalLoop, QuitInsideEndsEveryLoopWithTheSameCode)
{
    HWND owner = top_level("Owner");
    react([](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_USER + 1) {  // a command that opens a modal loop, in which the program quits
            PostQuitMessage(3);
            plat_modal_loop_params params;
            params.owner_to_disable = GetActiveWindow();
            params.finished = is_done;
            loop_done = false;
            EXPECT_EQ(plat_modal_loop(params), 0);
        }
        return false;
    });
    PostMessage(owner, WM_USER + 1, 0, 0);
    MSG msg;
    int dispatched = 0;
    while (GetMessage(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        ++dispatched;
        ASSERT_LT(dispatched, 1000);
    }
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

const char* last_failure = nullptr;
std::string failure_text;
void capture_failure(const char* text)
{
    failure_text = text;
    last_failure = failure_text.c_str();
}

void report_to_gtest(const char* text)
{
    ADD_FAILURE() << "platform: " << text;
}

TEST_F(ModalLoop, AWaitWithNothingToDoFailsInsteadOfHanging)
{
    plat_set_failure_handler(capture_failure);
    last_failure = nullptr;
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    plat_set_failure_handler(report_to_gtest);
    ASSERT_NE(last_failure, nullptr);
    EXPECT_NE(std::string(last_failure).find("wait forever"), std::string::npos);
}

TEST_F(ModalLoop, TheIdleHandlerFeedsAWaitingLoop)
{
    HWND w = top_level("", WS_POPUP);
    static int idle_calls;
    idle_calls = 0;
    struct local {
        static bool idle(void* window)
        {
            ++idle_calls;
            if (idle_calls == 1)
                PostMessage(static_cast<HWND>(window), WM_USER + 9, 0, 0);
            else
                PostQuitMessage(8);
            return true;
        }
    };
    plat_set_idle_handler(local::idle, w);
    MSG msg;
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 9));
    EXPECT_EQ(GetMessage(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.wParam, 8u);
    EXPECT_EQ(idle_calls, 2);
}

}  // namespace
