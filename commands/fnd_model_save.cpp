#include "commands/fnd_model_save.h"

#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/frame_pending.h"
#include "app/main_frame.h"
#include "files/model_paths.h"
#include "files/fnd_model_values.h"
#include "files/fnd_model_writer.h"
#include "files/fnd_results_file.h"
#include "commands/fnd_results_open_save.h"
#include "files/integrity_key.h"
#include "commands/open_model_steps.h"
#include "commands/save_results_dialog.h"
#include "platform/paths.h"
#include "platform/windows.h"
#include "settings/recent_files.h"
#include "app/recent_files_menu.h"
#include "settings/settings_values.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int32_t possible_write_error = 1082;

std::string recovery_copy;

void show_untitled_refused()
{
    char text[sizeof untitled_name + 40];
    std::snprintf(text, sizeof text, "Can't use a file name of \" %s \" !", untitled_name);
    MessageBox(main_window, text, "File Error", MB_OK | MB_ICONERROR);
}

// An autosave that cannot be written would fail again on every tick: it is switched off until the
// user sets it again.
void show_open_failure(const char* path, int32_t autosave)
{
    if (autosave) {
        autosave_interval = 0;
        MessageBox(main_window, "Unable to write Automatic Save file!\nAutomatic Save has now been disabled!",
                   "Autosave File Error", MB_OK | MB_ICONERROR);
        return;
    }
    std::string text = std::string("Unable to open ") + path + " !";
    MessageBox(main_window, text.c_str(), "File Error", MB_OK | MB_ICONERROR);
}

void show_write_failure(const char* path, int32_t autosave)
{
    if (autosave) {
        show_open_failure(path, autosave);
        return;
    }
    error_id = possible_write_error;
    set_error_args(path, nullptr);
    show_error_dialog();
}

bool read_only_file(const char* path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// The foundation part appended to the 3D writer's file; its length is that file's length.
int32_t append_to_open_file(FILE* file, const fnd_model_file_values& values, const char* key, int64_t* count)
{
    int32_t written = write_fnd_model_text(file, values, key, tlr_model_in_fnd ? 1 : 0, count);
    written = written && std::fflush(file) == 0 && !std::ferror(file);
    const int64_t length = written ? static_cast<int64_t>(ftello(file)) : -1;
    written = (std::fclose(file) == 0) && written;
    return written && length >= 0 && length == *count;
}

// Writes the whole text to a new temporary file beside `target` and checks it reached the disk:
// every write, the flush and the length. The temporary name on success, empty otherwise (with
// *opened 0 when the file could not even be created).
std::string write_temporary(const std::string& target, const fnd_model_file_values& values, const char* key,
                            int64_t* count, int32_t* opened)
{
    remove_stale_save_temporaries(target);
    std::string temporary = save_temporary_template(target);
    const int descriptor = mkstemp(temporary.data());
    *opened = descriptor >= 0;
    if (descriptor < 0)
        return {};
    fchmod(descriptor, 0644);
    FILE* file = fdopen(descriptor, "wb");
    if (!file) {
        close(descriptor);
        unlink(temporary.c_str());
        *opened = 0;
        return {};
    }
    int32_t written = write_fnd_model_text(file, values, key, tlr_model_in_fnd ? 1 : 0, count);
    written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    written = (std::fclose(file) == 0) && written;
    struct stat status {};
    written = written && stat(temporary.c_str(), &status) == 0 && static_cast<int64_t>(status.st_size) == *count;
    if (!written) {
        unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

bool copy_file(const std::string& from, const std::string& to)
{
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in)
        return false;
    FILE* out = std::fopen(to.c_str(), "wb");
    bool ok = out != nullptr;
    char buffer[65536];
    size_t got = 0;
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        ok = std::fwrite(buffer, 1, got, out) == got;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    if (out)
        ok = (std::fclose(out) == 0) && ok;
    if (!ok)
        unlink(to.c_str());
    return ok;
}

// The old model file stays reachable under the recovery name once the new one replaces it. A
// copy that cannot be made does not stop the save: the new file is complete by now.
void keep_recovery_copy(const std::string& target)
{
    if (access(target.c_str(), F_OK) != 0)
        return;
    const std::string copy = fnd_save_recovery_path(target.c_str());
    if (!recovery_copy.empty() && recovery_copy != copy)
        delete_fnd_save_recovery_copy();
    unlink(copy.c_str());
    if (link(target.c_str(), copy.c_str()) == 0 || copy_file(target, copy))
        recovery_copy = copy;
}

// 1 when the user answers the Save Results question with Save.
bool ask_save_results()
{
    return DialogBox(GetModuleHandle(nullptr), "FNDSAVERESULTS", main_window, save_results_dialog_proc) == IDOK;
}

// The results of the previous save are gone before any new ones are written, so a results file on
// disk always carries the key of the model file beside it.
void replace_results(const char* path, const char* key)
{
    const std::string results = fnd_results_path(path);
    if (!results.empty())
        DeleteFile(results.c_str());
    if (!fnd_results_available)
        return;
    if (saveresults == 0 || (saveresults == 1 && ask_save_results() && fnd_results_available))
        write_fnd_results(path, key);
}

void set_saved_title(const char* path)
{
    set_main_window_title(path);
    note_recent_model_file(path);
}

}  // namespace

std::string fnd_save_recovery_path(const char* path)
{
    const std::string text = path ? path : "";
    const size_t name = text.find_last_of("/\\");
    const size_t dot = text.find_last_of('.');
    if (dot == std::string::npos || (name != std::string::npos && dot < name))
        return text + "_VEXA_recovery_";
    return text.substr(0, dot) + "_VEXA_recovery_." + text.substr(dot + 1);
}

const char* fnd_save_recovery_copy()
{
    return recovery_copy.c_str();
}

void delete_fnd_save_recovery_copy()
{
    if (!recovery_copy.empty())
        unlink(recovery_copy.c_str());
    recovery_copy.clear();
}

void note_recent_model_file(const char* path)
{
    int32_t found = recent_file_count < recent_file_capacity ? recent_file_count : recent_file_capacity - 1;
    for (int32_t k = 0; k < recent_file_count; ++k) {
        if (strcasecmp(recent_file_paths[k], path) == 0) {
            found = k;
            break;
        }
    }
    if (found == recent_file_count)
        ++recent_file_count;
    for (int32_t k = found; k > 0; --k)
        std::memcpy(recent_file_paths[k], recent_file_paths[k - 1], recent_file_path_size);
    std::snprintf(recent_file_paths[0], recent_file_path_size, "%s", path);
    show_recent_files_in_menu();
}

int32_t write_fnd_model_file(const char* path, int32_t autosave, FILE* open_file, int64_t* byte_count,
                             const char* key)
{
    if (autosave && autosave_interval == 0)
        return 0;
    char new_key[integrity_key_size] = {};
    if (!open_file || !key || !key[0]) {
        integrity_key_now(new_key);
        key = new_key;
    }
    if (is_untitled_path(path)) {
        show_untitled_refused();
        if (open_file)
            std::fclose(open_file);
        return 0;
    }
    fnd_model_file_values values;
    clear_fnd_model_file_values(&values);
    collect_fnd_model_file_values(&values);

    int64_t count = open_file && byte_count ? *byte_count : 0;
    if (open_file) {
        const int32_t written = append_to_open_file(open_file, values, key, &count);
        if (byte_count)
            *byte_count = count;
        if (!written) {
            show_write_failure(path, autosave);
            return 0;
        }
    } else {
        // Through a symbolic link the file it leads to is replaced, not the link.
        std::string target = plat_resolve_path(path);
        char real[PATH_MAX];
        if (!target.empty() && realpath(target.c_str(), real))
            target = real;
        int32_t opened = 0;
        std::string temporary;
        if (!target.empty() && !read_only_file(path))
            temporary = write_temporary(target, values, key, &count, &opened);
        if (temporary.empty()) {
            if (opened)
                show_write_failure(path, autosave);
            else
                show_open_failure(path, autosave);
            return 0;
        }
        if (!autosave)
            keep_recovery_copy(target);
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            unlink(temporary.c_str());
            show_write_failure(path, autosave);
            return 0;
        }
        if (byte_count)
            *byte_count = count;
    }
    if (!autosave) {
        replace_results(path, key);
        set_saved_title(path);
    }
    return 1;
}
