// The program on a private Xvfb solving a large mat: the Solve button of the toolbar opens the
// solution dialog, which paints its text while the solution runs, and its Cancel, pressed on
// screen, stops the run with the cancellation message. Skipped without Xvfb, xdotool or the
// built program.
#include "fnd_solve_fixture.h"

#include "app/frame_toolbars.h"
#include "app/main_frame.h"
#include "app/toolbar_buttons.h"
#include "settings/settings_values.h"
#include "platform/commctrl.h"
#include "commands/fnd_model_save.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/x11_display.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// A mat of `side` inches square meshed at 12 in, one load at its middle, saved to `path`; and
// where the toolbar puts the Solve button, measured on a headless frame built the same way.
class large_mat_writer : public fnd_solve_test {
public:
    void TestBody() override {}

    bool write(const std::string& path, double side)
    {
        SetUp();
        mat_on_soil(side, side, 12, 3000, 0.2, 0.1);
        load(point(side / 2, side / 2), 100);
        live_combination();
        global_params.fnd_mesh_size = 12;
        saveresults = 0;
        const bool written = write_fnd_model_file(path.c_str(), 0, nullptr, nullptr, nullptr) == 1;
        TearDown();
        return written;
    }

    // The Solve button's rectangle in the frame's client area.
    RECT solve_button()
    {
        SetUp();
        product_variant = 3;
        init_toolbar_buttons();
        HWND frame = CreateWindowEx(0, "STATIC", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1280, 1024,
                                    nullptr, nullptr, nullptr, nullptr);
        create_frame_toolbar(frame);
        RECT button{};
        if (main_toolbar) {
            SendMessage(main_toolbar, TB_AUTOSIZE, 0, 0);
            const LRESULT index = SendMessage(main_toolbar, TB_COMMANDTOINDEX, 197, 0);
            SendMessage(main_toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button));
            MapWindowPoints(main_toolbar, frame, reinterpret_cast<POINT*>(&button), 2);
            DestroyWindow(main_toolbar);
            main_toolbar = nullptr;
        }
        DestroyWindow(frame);
        TearDown();
        return button;
    }
};

class X11DisplaySolve : public x11_display_test {
protected:
    X11DisplaySolve() : x11_display_test("") {}

    void SetUp() override
    {
        program = std::string(TEST_BINARY_DIR) + "/grundo";
        struct stat built {};
        if (stat(program.c_str(), &built) != 0)
            GTEST_SKIP() << "the program is not built in " << TEST_BINARY_DIR;
        if (!on_path("Xvfb") || !on_path("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed: display tests skipped";
        x11_display_test::SetUp();
    }

    void TearDown() override
    {
        stop_process(child);
        x11_display_test::TearDown();
    }

    Window find_window(const std::string& title, int timeout_ms = 60000)
    {
        return find_window_where([&](Window w) { return window_title(w).rfind(title, 0) == 0; }, timeout_ms);
    }

    bool gone(Window w, int timeout_ms)
    {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            if (!viewable(w))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Pixels of the dialogs' navy text inside a window.
    int navy_pixels(Window w)
    {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(display, w, &a))
            return -1;
        XImage* image = XGetImage(display, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!image)
            return -1;
        int navy = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                navy += ((p >> 16) & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) > 0x60;
            }
        XDestroyImage(image);
        return navy;
    }

    std::string program;
    scratch_folder home;
    pid_t child = 0;
};

// 200 ft square at 12 in: some 40,000 points, a solution of several seconds even on a fast
// machine. The dialog shows its lines while the solution runs (the pump paints during the work)
// and Cancel, pressed as a user would, stops the run with the cancellation message.
TEST_F(X11DisplaySolve, CancelOnTheSolutionDialogStopsALargeSolve)
{
    const std::string model = home.path() + "/large mat.fnd";
    large_mat_writer writer;
    ASSERT_TRUE(writer.write(model, 2400));
    const RECT button = writer.solve_button();
    ASSERT_GT(button.right, button.left) << "no Solve button on the toolbar";

    child = start_program_on_display(program, name, home.path(), model);
    Window frame = find_window("Grundo - [" + model);
    ASSERT_NE(frame, 0u) << "the frame never showed the model";
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(display, frame, &a));
    // Client origin: 4 pixels of sizing frame, the 19-pixel caption and the 19-pixel menu bar.
    const int x = a.x + 4 + (button.left + button.right) / 2;
    const int y = a.y + 4 + 19 + 19 + (button.top + button.bottom) / 2;
    ASSERT_TRUE(xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.3 click 1"));

    Window dialog = find_window("Solution", 30000);
    ASSERT_NE(dialog, 0u) << "the Solve button opened no solution dialog";
    bool painted = false;
    for (int i = 0; i < 100 && !painted; ++i) {
        painted = navy_pixels(dialog) > 20;
        if (!painted)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(painted) << "the solution dialog shows no text while the solution runs";

    // Cancel has the keyboard: the Return a user types reaches it while the solution runs. The
    // run stops with the cancellation message over the dialog, which closes after it.
    press(dialog, XK_Return);
    Window message = find_window("Error", 60000);
    ASSERT_NE(message, 0u) << "Cancel did not stop the solution";
    press(message, XK_Return);
    EXPECT_TRUE(gone(dialog, 20000)) << "the solution dialog stayed after the cancellation message";
}

}  // namespace
