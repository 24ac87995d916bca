#include "test_window_support.h"

namespace {

std::vector<message_reaction>& reactions()
{
    static std::vector<message_reaction> list;
    return list;
}

}  // namespace

std::vector<logged_message>& message_log()
{
    static std::vector<logged_message> log;
    return log;
}

void react(message_reaction reaction)
{
    reactions().push_back(std::move(reaction));
}

LRESULT CALLBACK recording_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    message_log().push_back({window, message, wparam, lparam});
    for (auto& reaction : reactions()) {
        LRESULT result = 0;
        if (reaction(window, message, wparam, lparam, result))
            return result;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

std::vector<logged_message> received(HWND window, UINT message)
{
    std::vector<logged_message> out;
    for (const auto& m : message_log())
        if (m.window == window && m.message == message)
            out.push_back(m);
    return out;
}

std::vector<UINT> sequence(const std::vector<UINT>& interesting)
{
    std::vector<UINT> out;
    for (const auto& m : message_log())
        for (UINT i : interesting)
            if (m.message == i)
                out.push_back(m.message);
    return out;
}

std::vector<std::pair<HWND, UINT>> sequence_with_windows(const std::vector<UINT>& interesting)
{
    std::vector<std::pair<HWND, UINT>> out;
    for (const auto& m : message_log())
        for (UINT i : interesting)
            if (m.message == i)
                out.emplace_back(m.window, m.message);
    return out;
}

void WindowTest::SetUp()
{
    plat_testing_begin();
    message_log().clear();
    reactions().clear();
    register_class("Recorder");
}

void WindowTest::TearDown()
{
    // Windows go while the reactions they may call still exist.
    plat_testing_end();
    reactions().clear();
    message_log().clear();
}

const char* WindowTest::register_class(const char* name, UINT style, int extra, HCURSOR cursor)
{
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = recording_proc;
    wc.cbWndExtra = extra;
    wc.hCursor = cursor;
    wc.lpszClassName = name;
    EXPECT_NE(RegisterClass(&wc), 0) << name;
    return name;
}

HWND WindowTest::top_level(const char* title, DWORD style, RECT at, DWORD ex_style)
{
    HWND w = CreateWindowEx(ex_style, "Recorder", title, style, at.left, at.top, at.right - at.left,
                            at.bottom - at.top, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(w, nullptr);
    return w;
}

HWND WindowTest::child(HWND parent, int id, RECT at, DWORD style, DWORD ex_style, const char* class_name)
{
    HWND w = CreateWindowEx(ex_style, class_name, "", style, at.left, at.top, at.right - at.left,
                            at.bottom - at.top, parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)),
                            nullptr, nullptr);
    EXPECT_NE(w, nullptr);
    return w;
}
