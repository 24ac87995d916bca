// Shared by the window-manager tests: a test session, a class whose procedure records every
// message, and helpers to read the record.
#pragma once

#include "platform/testing.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct logged_message {
    HWND window;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
};

// Every message the recording procedure saw, in order.
std::vector<logged_message>& message_log();
// Per-message reactions: return true with a result to answer instead of DefWindowProc.
using message_reaction = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;
void react(message_reaction reaction);

LRESULT CALLBACK recording_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The messages of one kind a window received, in order.
std::vector<logged_message> received(HWND window, UINT message);
// The message numbers among `interesting` in the order they arrived (any window).
std::vector<UINT> sequence(const std::vector<UINT>& interesting);
std::vector<std::pair<HWND, UINT>> sequence_with_windows(const std::vector<UINT>& interesting);

class WindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A registered recording class (CS_DBLCLKS etc. via style).
    const char* register_class(const char* name, UINT style = 0, int extra = 0,
                               HCURSOR cursor = nullptr);
    HWND top_level(const char* title = "Top", DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                   RECT at = RECT{100, 100, 500, 400}, DWORD ex_style = 0);
    HWND child(HWND parent, int id, RECT at, DWORD style = WS_CHILD | WS_VISIBLE, DWORD ex_style = 0,
               const char* class_name = "Recorder");
};
