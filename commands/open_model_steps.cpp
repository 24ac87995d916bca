#include "commands/open_model_steps.h"

#include <cstdio>
#include <cstring>

#include "app/error_dialog.h"
#include "app/frame_title.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "app/new_model.h"
#include "files/read_log.h"
#include "platform/commctrl.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "settings/settings_values.h"

std::string companion_file_path(const char* model_path, const char* ending)
{
    const size_t length = model_path ? std::strlen(model_path) : 0;
    if (length < 4)
        return std::string();
    std::string path(model_path, length - 3);
    return path + ending;
}

int32_t refuse_model_locked_elsewhere(const char* path, const char* named_format)
{
    char holder[lock_holder_size];
    if (!model_file_locked(path, holder))
        return 0;
    std::string text;
    const size_t size = std::strlen(path) + sizeof holder + 80;
    text.resize(size);
    int length;
    if (holder[0])
        length = std::snprintf(text.data(), size, named_format, path, holder);
    else
        length = std::snprintf(text.data(), size, "File %s is in use by another user!", path);
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    MessageBox(main_window, text.c_str(), "File Error", MB_OK | MB_ICONERROR);
    return 1;
}

bool regular_model_file(const char* path)
{
    const DWORD attributes = path && path[0] ? GetFileAttributes(path) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

int32_t model_file_readable(const char* path)
{
    // A pipe would block the read until something writes to it; a folder or device is no model.
    if (!regular_model_file(path))
        return 0;
    FILE* file = plat_fopen(path, "rb");
    if (!file)
        return 0;
    std::fclose(file);
    return 1;
}

void report_model_unopened(const char* path, int32_t kind, const char* system_error)
{
    if (kind == open_autosave_model) {
        MessageBox(main_window, "Unable to read Automatic Save file!", "Autosave File Error", MB_OK | MB_ICONERROR);
        autosave_interval = 0;
        return;
    }
    std::string text = "Unable to open ";
    text += path ? path : "";
    if (system_error) {
        text += "! Error ";
        text += system_error;
    } else {
        text += " !";
    }
    MessageBox(main_window, text.c_str(), "File Error", MB_OK | MB_ICONERROR);
}

void report_read_log_failure()
{
    read_log_error();
    show_error_dialog();
    show_open_status(nullptr);
    read_log_written = read_log_clean;
}

int32_t agree_to_delete_results(const char* what)
{
    std::string text = " WARNING: There is a problem with the ";
    text += what;
    text += " file and it must be deleted to\ncontinue reading this input file.  Do you want to Continue ?";
    return MessageBox(main_window, text.c_str(), "Warning", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void hold_opened_model_lock(const char* path)
{
    if (!take_model_file_lock(path))
        release_model_file_lock();
}

void set_main_window_title(const char* path)
{
    if (path != model_path)
        std::snprintf(model_path, sizeof model_path, "%s", path ? path : "");
    set_frame_title();
}

void become_untitled_empty_model()
{
    clear_model();
    release_model_file_lock();
    set_main_window_title((std::string(model_folder) + untitled_name).c_str());
}

void show_open_status(const char* text)
{
    if (status_bar)
        SendMessage(status_bar, SB_SETTEXT, 0, (LPARAM)(text ? text : ""));
}
