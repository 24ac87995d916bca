// Shared by the toolbar tests: a frame with a toolbar made from a button table as the program
// writes it, the images of test bitmap 300 (a 40 x 20 strip: image 0 red, image 1 blue above
// and face grey below), and a record of the notifications the frame receives.
#pragma once

#include "platform/commctrl.h"
#include "test_window_support.h"

#include <functional>
#include <vector>

void register_test_resources();

// Button n: image, command, state, style. 20 x 20 images make 27 x 26 buttons (padding 7, 6).
inline const TBBUTTON test_buttons[] = {
    {0, 100, TBSTATE_ENABLED, TBSTYLE_BUTTON, {0}, 0, 0},
    {1, 101, TBSTATE_ENABLED, TBSTYLE_BUTTON, {0}, 0, 0},
    {0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, {0}, 0, 0},
    {1, 182, TBSTATE_ENABLED | TBSTATE_INDETERMINATE, TBSTYLE_BUTTON, {0}, 0, 0},
    {0, 103, 0, TBSTYLE_BUTTON, {0}, 0, 0},
    {1, 104, TBSTATE_ENABLED, TBSTYLE_CHECK, {0}, 0, 0},
    {0, 38005, TBSTATE_ENABLED, BTNS_DROPDOWN, {0}, 0, 0},
};
constexpr int test_button_count = sizeof test_buttons / sizeof test_buttons[0];

struct toolbar_note {
    UINT code;
    int item;       // NMTOOLBAR's iItem where the code carries one, else -1
    TBBUTTON button;
    RECT rect;
};

// The notifications that come with an NMTOOLBAR.
inline bool carries_button(UINT code)
{
    return code == TBN_GETBUTTONINFO || code == TBN_QUERYINSERT || code == TBN_QUERYDELETE || code == TBN_DROPDOWN ||
           code == TBN_DELETINGBUTTON;
}

class ToolbarTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        register_test_resources();
        InitCommonControls();
        frame = top_level("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 400});
        react([this](HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
            if (message != WM_NOTIFY || window != frame)
                return false;
            auto* header = reinterpret_cast<NMHDR*>(lparam);
            toolbar_note note = {header->code, -1, {}, {}};
            if (carries_button(header->code)) {
                auto* info = reinterpret_cast<NMTOOLBAR*>(lparam);
                note.item = info->iItem;
                note.button = info->tbButton;
                note.rect = info->rcButton;
            }
            notes.push_back(note);
            return answer ? answer(header, result) : false;
        });
    }

    HWND make_toolbar(DWORD style = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, int count = test_button_count)
    {
        HWND made = CreateToolbarEx(frame, WS_CHILD | WS_VISIBLE | style, 815, 2, GetModuleHandle(nullptr), 300,
                                    test_buttons, count, 0, 0, 20, 20, sizeof(TBBUTTON));
        EXPECT_NE(made, nullptr);
        return made;
    }

    LRESULT send(HWND toolbar, UINT message, WPARAM wparam = 0, LPARAM lparam = 0)
    {
        return SendMessage(toolbar, message, wparam, lparam);
    }

    RECT item_rect(HWND toolbar, int index)
    {
        RECT r = {};
        send(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
        return r;
    }

    std::vector<int> commands(HWND toolbar)
    {
        std::vector<int> out;
        int count = static_cast<int>(send(toolbar, TB_BUTTONCOUNT));
        for (int i = 0; i < count; ++i) {
            TBBUTTON button = {};
            send(toolbar, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
            out.push_back(button.idCommand);
        }
        return out;
    }

    // The command ids of WM_COMMAND the frame received from the toolbar.
    std::vector<int> frame_commands(HWND toolbar)
    {
        std::vector<int> out;
        for (const logged_message& m : received(frame, WM_COMMAND))
            if (reinterpret_cast<HWND>(m.lparam) == toolbar)
                out.push_back(LOWORD(m.wparam));
        return out;
    }

    std::vector<UINT> codes() const
    {
        std::vector<UINT> out;
        for (const toolbar_note& note : notes)
            out.push_back(note.code);
        return out;
    }

    HWND frame = nullptr;
    std::vector<toolbar_note> notes;
    // Answers the frame gives to notifications: return true with `result` set to answer.
    std::function<bool(NMHDR*, LRESULT&)> answer;
};
