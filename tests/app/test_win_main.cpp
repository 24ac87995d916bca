#include "app/about_dialog.h"
#include "app/default_printer.h"
#include "app/gdiplus_loader.h"
#include "app/main_frame.h"
#include "app/single_instance.h"
#include "app/splash.h"
#include "app/win_main.h"
#include "model/frame_tables.h"
#include "platform/testing.h"
#include "reports/print_monitor.h"
#include "resources/program_resources.h"
#include "settings/product_setup.h"
#include "tests/support/private_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char click_key[] = "Software\\Vexa Works\\Grundo\\4.0";

// What a test does once the program's loop idles for the first time; the frame is closed
// afterwards as a user would close it.
struct idle_script {
    std::function<void(HWND)> once;
    bool ran = false;
};
idle_script script;

bool run_script_then_close(void*)
{
    HWND frame = FindWindow("VexaMainWin", nullptr);
    if (!frame)
        return false;
    if (!script.ran) {
        script.ran = true;
        if (script.once)
            script.once(frame);
    }
    model_saved = 1;  // nothing to save: closing asks no question
    PostMessage(frame, WM_CLOSE, 0, 0);
    return true;
}

class WinMain : public ::testing::Test {
protected:
    private_system system;
    plat_test_session session;

    std::string models;   // real model files the tests hand to the program

    void SetUp() override
    {
        script = idle_script{};
        model_saved = 1;   // a fresh program has nothing to save
        char folder[] = "/tmp/grundo-models-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        models = folder;
        for (const char* name : {"house.fnd", "second.fnd", "with space.fnd"})
            std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/pump_house.fnd", models + "/" + name);
    }
    void TearDown() override
    {
        plat_set_idle_handler(nullptr, nullptr);
        std::filesystem::remove_all(models);
    }

    // Without a file to open, start-up begins a new model and shows the Starting a Model panel,
    // which the user closes.
    int start(const char* command_line, std::function<void(HWND)> once = nullptr, bool new_model = true)
    {
        script = idle_script{std::move(once), false};
        plat_set_idle_handler(run_script_then_close, nullptr);
        if (new_model)
            plat_when_dialog("FNDNEWFILEDLG", [](HWND dialog) { EndDialog(dialog, IDCANCEL); });
        std::string line = command_line;
        return win_main(GetModuleHandle(nullptr), nullptr, line.data(), SW_SHOWNORMAL);
    }

    // A second start from inside the running program, as another process would make it.
    static int second_start(const std::string& command_line)
    {
        std::string line = command_line;
        return win_main(GetModuleHandle(nullptr), nullptr, line.data(), SW_SHOWNORMAL);
    }
};

} // namespace

TEST_F(WinMain, RunsTheFrameUntilItIsClosed)
{
    struct seen_state {
        bool frame_is_main = false, zoomed = false, splash_gone = false;
        std::string title, path;
    } seen;
    int code = start("", [&](HWND frame) {
        seen.frame_is_main = frame == frame_window() && frame == main_window_handle();
        char title[256] = {};
        GetWindowText(frame, title, sizeof title);
        seen.title = title;
        seen.zoomed = IsZoomed(frame);
        seen.splash_gone = splash_window == nullptr && !FindWindow("Initial", nullptr);
        seen.path = model_path;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(seen.frame_is_main);
    // The new model's maximised view adds its title, as a maximised MDI child does.
    EXPECT_EQ(seen.title, "Grundo - [" + std::string(data_folder) + "untitled.fnd] - [Model View]");
    EXPECT_TRUE(seen.zoomed);
    EXPECT_TRUE(seen.splash_gone);
    // A new model starts in the data folder.
    EXPECT_EQ(seen.path, std::string(data_folder) + "untitled.fnd");
    EXPECT_EQ(frame_window(), nullptr);
    EXPECT_DOUBLE_EQ(pi_value, std::acos(-1.0));
    EXPECT_DOUBLE_EQ(degrees_per_radian * radians_per_degree, 1.0);
    EXPECT_DOUBLE_EQ(90.0 * radians_per_degree, pi_value / 2.0);

    // The mutex went with the program: the next start owns it anew.
    HANDLE mutex = CreateMutex(nullptr, TRUE, instance_mutex_name);
    EXPECT_NE(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
    CloseHandle(mutex);
}

TEST_F(WinMain, FrameSizeBeforeMaximising)
{
    struct { int32_t width, height; RECT place; } cases[] = {
        {1024, 768, {112, 84, 912, 684}},       // not larger in both directions: 800 x 600
        {1025, 768, {112, 84, 912, 684}},
        {1280, 1024, {128, 128, 1152, 896}},    // 1024 x 768
        {800, 600, {0, 0, 800, 600}},
        {640, 480, {0, 0, 640, 480}},           // too small: the screen's own size
        {640, 900, {0, 150, 640, 750}},
    };
    for (const auto& c : cases) {
        RECT place = frame_start_rect(c.width, c.height);
        EXPECT_EQ(place.left, c.place.left) << c.width << "x" << c.height;
        EXPECT_EQ(place.top, c.place.top) << c.width << "x" << c.height;
        EXPECT_EQ(place.right, c.place.right) << c.width << "x" << c.height;
        EXPECT_EQ(place.bottom, c.place.bottom) << c.width << "x" << c.height;
    }
}

TEST_F(WinMain, ASmallScreenIsWarnedAboutAndStartUpGoesOn)
{
    plat_set_screen_size(640, 480);
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "Grundo is designed for a MINIMUM screen resolution of 800x600!\nCurrently your "
                           "resolution is 640x480 so certain program\nfeatures may not be usable.";
    plat_answer_message_box(answer);
    bool frame_seen = false;
    EXPECT_EQ(start("", [&](HWND) { frame_seen = true; }), 0);
    EXPECT_TRUE(frame_seen);
    ASSERT_EQ(plat_message_box_log().size(), 1u);
    EXPECT_EQ(plat_message_box_log()[0].caption, "");
    EXPECT_TRUE(plat_message_box_log()[0].flags & MB_ICONWARNING);
}

TEST_F(WinMain, AFileOnTheCommandLineIsOpenedOnceTheLoopRuns)
{
    std::string path;
    start((models + "/house.fnd").c_str(), [&](HWND) { path = model_path; }, false);
    EXPECT_EQ(path, models + "/house.fnd");

    // A path of 1000 characters or more is no path: the program starts with a new model.
    plat_testing_end();
    plat_testing_begin();
    start(std::string(1000, 'a').c_str(), [&](HWND) { path = model_path; });
    EXPECT_EQ(path, std::string(data_folder) + "untitled.fnd");
}

TEST_F(WinMain, ASecondStartHandsItsFileToTheRunningFrame)
{
    struct outcome {
        int code = -1;
        std::string path, title, click_file;
    } second, quoted;
    start("", [&](HWND frame) {
        second.code = second_start(models + "/second.fnd");
        second.path = model_path;
        char title[200] = {};
        GetWindowText(frame, title, sizeof title);
        second.title = title;
        second.click_file = registry_text(HKEY_CURRENT_USER, click_key, "Click File");

        quoted.code = second_start("\"" + models + "/with space.fnd\"");
        quoted.path = model_path;
    });
    EXPECT_EQ(second.code, 0);
    EXPECT_EQ(second.path, models + "/second.fnd");
    EXPECT_EQ(second.title, "Grundo - [" + models + "/second.fnd]");
    EXPECT_EQ(second.click_file, "<none>") << "the running frame takes the value away";
    EXPECT_EQ(quoted.code, 0);
    EXPECT_EQ(quoted.path, models + "/with space.fnd");
    EXPECT_TRUE(plat_message_box_log().empty());
}

TEST_F(WinMain, ASecondStartWithoutAFileRestoresOrTellsTheUser)
{
    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "An instance of Dovar, Tellar, Kazmira or \nGrundo is already running on this system.";
    answer.caption_contains = "File Open Error";
    plat_answer_message_box(answer);
    plat_answer_message_box(answer);
    struct outcome {
        int plain = -1, long_path = -1, minimised = -1;
        bool restored = false;
        std::string click_file;
    } seen;
    start("", [&](HWND frame) {
        seen.plain = second_start("");
        // A path too long to hand over counts as none.
        seen.long_path = second_start(std::string(1000, 'b'));
        seen.click_file = registry_text(HKEY_CURRENT_USER, click_key, "Click File");
        // A minimised frame is only restored.
        ShowWindow(frame, SW_MINIMIZE);
        seen.minimised = second_start("");
        seen.restored = !IsIconic(frame);
    });
    EXPECT_EQ(seen.plain, 0);
    EXPECT_EQ(seen.long_path, 0);
    EXPECT_EQ(seen.minimised, 0);
    EXPECT_TRUE(seen.restored);
    EXPECT_EQ(seen.click_file, "<none>");
    EXPECT_EQ(plat_message_box_log().size(), 2u);
}

TEST_F(WinMain, HandOverStoresTheFileForTheRunningFrame)
{
    EXPECT_EQ(forward_to_running_instance("/models/a.fnd"), 0) << "no frame, nothing handed over";
    EXPECT_EQ(registry_text(HKEY_CURRENT_USER, click_key, "Click File"), "<none>");

    // A frame that only records what reaches it, to see the value before anyone takes it.
    static std::string stored;
    static LPARAM received = 0;
    stored.clear();
    received = 0;
    WNDCLASS frame_class = {};
    frame_class.lpszClassName = "VexaMainWin";
    frame_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message == open_file_message) {
            received = lparam;
            stored = registry_text(HKEY_CURRENT_USER, click_key, "Click File");
        }
        return DefWindowProc(window, message, wparam, lparam);
    };
    RegisterClass(&frame_class);
    CreateWindowEx(0, "VexaMainWin", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                   nullptr);
    product_setup(1);
    EXPECT_EQ(forward_to_running_instance("/models/a.fnd"), 1);
    EXPECT_EQ(received, click_file_lparam);
    EXPECT_EQ(stored, "/models/a.fnd");

    char taken[model_path_size] = "x";
    EXPECT_EQ(take_click_file(taken, sizeof taken), 1);
    EXPECT_STREQ(taken, "/models/a.fnd");
    EXPECT_EQ(take_click_file(taken, sizeof taken), -1) << "taken once";
    EXPECT_STREQ(taken, "");
}

TEST_F(WinMain, AnotherProcessStartingUpHoldsTheMutex)
{
    // The first start runs in a child process; across processes the frame cannot be found yet,
    // so this start sees only the mutex and tells the user that another one is starting.
    int ready[2], finish[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(finish), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        close(finish[1]);
        HANDLE mutex = CreateMutex(nullptr, TRUE, instance_mutex_name);
        char byte = GetLastError() == ERROR_ALREADY_EXISTS ? 'x' : 'r';
        (void)!write(ready[1], &byte, 1);
        (void)!read(finish[0], &byte, 1);
        CloseHandle(mutex);
        _exit(0);
    }
    close(ready[1]);
    close(finish[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'r');

    plat_box_answer answer;
    answer.result = IDOK;
    answer.text_contains = "An instance of Dovar, Tellar, Kazmira or \nGrundo is already starting up.";
    plat_answer_message_box(answer);
    std::string line = "/models/late.fnd";
    EXPECT_EQ(win_main(GetModuleHandle(nullptr), nullptr, line.data(), SW_SHOWNORMAL), 0);
    EXPECT_EQ(FindWindow("VexaMainWin", nullptr), nullptr) << "this start ended before making a frame";
    EXPECT_EQ(registry_text(HKEY_CURRENT_USER, click_key, "Click File"), "<none>");

    (void)!write(finish[1], "d", 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // With the first program gone the mutex is free again.
    HANDLE mutex = CreateMutex(nullptr, TRUE, instance_mutex_name);
    EXPECT_NE(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
    CloseHandle(mutex);
}

TEST_F(WinMain, AboutBoxCentresOverTheClientAndShowsTheVersion)
{
    register_program_resources();
    product_setup(1);
    mdi_client_window = CreateWindowEx(0, "Static", "", WS_POPUP | WS_VISIBLE, 100, 50, 600, 400, nullptr, nullptr,
                                       nullptr, nullptr);
    struct seen_state {
        std::string version;
        RECT box = {};
    } seen;
    plat_when_dialog("#105", [&](HWND dialog) {
        char text[100] = {};
        GetDlgItemText(dialog, about_version_control, text, sizeof text);
        seen.version = text;
        GetWindowRect(dialog, &seen.box);
        plat_press_key(VK_RETURN);
    });
    EXPECT_EQ(DialogBox(GetModuleHandle(nullptr), MAKEINTRESOURCE(105), nullptr, about_dialog_proc), 0);
    EXPECT_EQ(seen.version, "Grundo Version 4.0.0");
    const int width = seen.box.right - seen.box.left, height = seen.box.bottom - seen.box.top;
    EXPECT_EQ(seen.box.left, 100 + (600 - width) / 2);
    EXPECT_EQ(seen.box.top, 50 + (400 - height) / 2);
    EXPECT_EQ(plat_events("sound"), std::vector<std::string>{"NOTIFYWAV"});
    DestroyWindow(mdi_client_window);
    mdi_client_window = nullptr;
}

TEST_F(WinMain, PrintDialogsStartFromTheDefaultPrinter)
{
    ASSERT_TRUE(take_default_printer());
    DEVMODE saved;
    std::memcpy(&saved, default_printer_devmode, sizeof saved);
    ASSERT_NE(saved.dmDeviceName[0], 0);
    // The engineer's last paper and copies are kept in the saved device mode.
    saved.dmPaperSize = DMPAPER_A4;
    saved.dmCopies = 3;
    std::memcpy(default_printer_devmode, &saved, sizeof saved);

    struct { int32_t orientation, force_portrait; short expected; } cases[] = {
        {1, 0, DMORIENT_LANDSCAPE}, {0, 0, DMORIENT_PORTRAIT}, {1, 1, DMORIENT_PORTRAIT}};
    for (const auto& c : cases) {
        print_orientation = c.orientation;
        PRINTDLG record;
        get_default_printer(record, c.force_portrait);
        EXPECT_TRUE(record.Flags & PD_RETURNDC);
        EXPECT_TRUE(record.Flags & PD_HIDEPRINTTOFILE);
        EXPECT_FALSE(record.Flags & PD_RETURNDEFAULT);
        ASSERT_NE(record.hDevMode, nullptr);
        const DEVMODE* mode = (const DEVMODE*)GlobalLock(record.hDevMode);
        EXPECT_EQ(mode->dmPaperSize, DMPAPER_A4);
        EXPECT_EQ(mode->dmCopies, 3);
        EXPECT_EQ(mode->dmOrientation, c.expected);
        EXPECT_TRUE(mode->dmFields & DM_ORIENTATION);
        GlobalUnlock(record.hDevMode);
        GlobalFree(record.hDevMode);
        GlobalFree(record.hDevNames);
    }
    print_orientation = 0;

    // The print monitor's own settings, never saved yet: the printer's paper stays.
    print_monitor_state = {};
    print_monitor_state.landscape = 1;
    PRINTDLG record;
    print_monitor_printer(record, 0);
    const DEVMODE* mode = (const DEVMODE*)GlobalLock(record.hDevMode);
    EXPECT_NE(mode->dmPaperSize, 0);
    EXPECT_NE(mode->dmCopies, 0);
    EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
    GlobalUnlock(record.hDevMode);
    GlobalFree(record.hDevMode);
    GlobalFree(record.hDevNames);
    std::memset(default_printer_devmode, 0, sizeof default_printer_devmode);
}

TEST_F(WinMain, GdiplusIsUsedOnlyWhenItLoads)
{
    load_gdiplus();
    EXPECT_EQ(gdiplus_ready, 1);
    EXPECT_NE(gdiplus.GdipFillPolygon2I, nullptr);
    load_gdiplus();   // once is enough
    unload_gdiplus();
    EXPECT_EQ(gdiplus_ready, 0);
    EXPECT_EQ(gdiplus.GdipFillPolygon2I, nullptr);

    plat_set_gdiplus_present(false);
    load_gdiplus();
    EXPECT_EQ(gdiplus_ready, 0);
    unload_gdiplus();
    plat_set_gdiplus_present(true);
}
