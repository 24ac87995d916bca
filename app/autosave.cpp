#include "app/autosave.h"

#include "app/main_frame.h"
#include "core/product_variant.h"
#include "app/splash.h"
#include "commands/fnd_model_open.h"
#include "commands/fnd_model_save.h"
#include "commands/model_file_open.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "settings/product_setup.h"
#include "settings/settings_values.h"

#include <cstdio>

int32_t solution_running = 0;
int32_t last_autosave_second = 0;

namespace {

constexpr int32_t foundation_variant = 3;
constexpr size_t autosave_path_size = sizeof data_folder + sizeof autosave_name_format;

const char* program_name()
{
    static const char* const names[] = {"Kazmira", "Dovar", "Tellar", "Grundo"};
    return product_variant >= 0 && product_variant <= 3 ? names[product_variant] : names[3];
}

// The writers of the 3D, 2D and floor formats do not exist yet; they autosave nothing.
int32_t write_autosave(const char* path)
{
    if (product_variant == foundation_variant && !attached_to_3d)
        return write_fnd_model_file(path, 1, nullptr, nullptr, nullptr);
    return 1;
}

void report_autosave_failure(const char* path)
{
    char text[autosave_path_size + 160];
    std::snprintf(text, sizeof text,
                  "The automatic save file could not be written:\n%s\nAutomatic saving is switched off.", path);
    MessageBoxA(main_window, text, "Autosave", MB_OK | MB_ICONWARNING);
}

// The model file reader does not exist yet, so nothing can be read back.
// 1 when the autosave file became the model (recovered work counts as unsaved).
int32_t read_autosave_model(const char* path)
{
    if (product_variant == 3)
        return open_fnd_model_file(path, 1);
    return open_model_file(path, 1, nullptr, nullptr);
}

void report_autosave_kept(const char* path)
{
    char text[autosave_path_size + 160];
    std::snprintf(text, sizeof text, "The automatic save file could not be read. It has been kept as:\n%s", path);
    MessageBoxA(mdi_client_window, text, "Recover Autosave Data", MB_OK | MB_ICONWARNING);
}

} // namespace

bool autosave_path(char* path, size_t size)
{
    const int length = std::snprintf(path, size, autosave_name_format, data_folder);
    return length > 0 && static_cast<size_t>(length) < size;
}

void autosave_tick()
{
    if (solution_running || autosave_interval <= 0 || elapsed_seconds - last_autosave_second <= autosave_interval)
        return;
    char path[autosave_path_size];
    const bool have_path = autosave_path(path, sizeof path);
    last_autosave_second = elapsed_seconds;
    if (have_path && write_autosave(path))
        return;
    // The writer switches autosave off and tells the user itself; one message is enough.
    if (autosave_interval == 0)
        return;
    autosave_interval = 0;  // one failure is enough; it would only fail again on every tick
    report_autosave_failure(have_path ? path : data_folder);
}

int32_t autosave_recover()
{
    char path[autosave_path_size];
    if (!autosave_path(path, sizeof path))
        return 0;
    HANDLE probe = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return 0;
    CloseHandle(probe);
    destroy_splash();
    if (mdi_client_window)
        UpdateWindow(mdi_client_window);
    char question[200];
    std::snprintf(question, sizeof question,
                  "An automatic save file for %s has been detected.\nWould you like to recover the data in this file?",
                  program_name());
    if (MessageBoxA(mdi_client_window, question, "Recover Autosave Data", MB_YESNO | MB_ICONWARNING) != IDYES) {
        DeleteFileA(path);
        return 0;
    }
    if (!read_autosave_model(path)) {
        report_autosave_kept(path);
        return 0;
    }
    DeleteFileA(path);
    return 1;
}
