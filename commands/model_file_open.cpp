#include "commands/model_file_open.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/dynamic_results.h"
#include "analysis/frame_solution_state.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "app/main_frame.h"
#include "files/model_file_lock.h"
#include "core/product_variant.h"
#include "app/program_switching.h"
#include "app/save_check.h"
#include "app/unit_settings_snapshot.h"
#include "design/bar_size_table.h"
#include "design/code_factors.h"
#include "design/concrete_code.h"
#include "design/concrete_code_factors.h"
#include "files/keyword_model_reader.h"
#include "files/model_snapshot.h"
#include "files/older_model_formats.h"
#include "commands/open_fnd_block.h"
#include "commands/open_model_steps.h"
#include "files/read_log.h"
#include "model/frame_tables.h"
#include "platform/files.h"
#include "platform/windows.h"
#include "results/frame_results_files.h"
#include "results/result_buffers.h"
#include "view/grid_refresh.h"
#include "view/view_windows.h"

namespace {

constexpr int32_t variant_floor = 0;
constexpr int32_t variant_2d = 1;
constexpr int32_t variant_3d = 2;

bool frame_program()
{
    return product_variant == variant_2d || product_variant == variant_3d;
}

// "x.mst" in lower case, with "mst" nowhere else in the path.
bool is_tower_path(const char* path)
{
    const size_t length = std::strlen(path);
    if (length < 3 || std::strcmp(path + length - 3, "mst") != 0)
        return false;
    const char* first = std::strstr(path, "mst");
    return first == path + length - 3;
}

struct open_state {
    char path[model_path_size];       // the file read (a tower file's temporary copy)
    char user_path[model_path_size];  // the file the user chose
    int32_t kind;
    bool tower;
    bool embedded;                    // the floor program's reader handed the file in
    FILE* file;
    char key[keyword_key_size];
    int32_t read_failed;
    int32_t finish_pass;
};

void close_own_file(open_state& s)
{
    if (s.file && !s.embedded)
        std::fclose(s.file);
    s.file = nullptr;
}

int64_t file_length(const char* path)
{
    FILE* file = plat_fopen(path, "rb");
    if (!file)
        return 0;
    std::fseek(file, 0, SEEK_END);
    const int64_t length = ftello(file);
    std::fclose(file);
    return length < 0 ? 0 : length;
}

// The first character tells a keyword file ("[") from an old positional one.
void read_model(open_state& s)
{
    const int first = std::fgetc(s.file);
    if (first != EOF)
        std::ungetc(first, s.file);
    if (first == '[') {
        read_keyword_model(s.path, s.file, -1, s.key, &s.read_failed, nullptr, &s.finish_pass);
        return;
    }
    if (product_variant == variant_2d || s.kind == open_old_2d_model)
        dvr_read(s.path, 3, nullptr);
    else
        tlr_read(s.path, s.file, -1, s.key, &s.read_failed, nullptr);
    s.finish_pass = 1;
}

void rebuild_member_designs()
{
    static std::vector<int32_t> joints(joint_capacity);
    for (int32_t m = 0; m < member_count; ++m) {
        clear_member_design(m);
        int32_t count = joint_capacity;
        get_member_node_list(m, joints.data(), &count);
    }
}

// An exchange file's model belongs to its base file: the base file named in it, else the
// exchange path with the program's own extension.
void take_exchange_model_path(open_state& s)
{
    frame_solution_done = 0;
    envelope_solution_done = 0;
    dynamic_results_present = 0;
    if (model_file_info.base_file[0]) {
        std::snprintf(s.user_path, sizeof s.user_path, "%s", model_file_info.base_file);
        return;
    }
    const size_t length = std::strlen(s.user_path);
    if (length >= 3)
        std::memcpy(s.user_path + length - 3, product_variant == variant_2d ? "dvr" : "tlr", 3);
}

void set_up_code_tables()
{
    set_concrete_code_factors();
    init_rebar_data();
    code_clause_table(0);
    set_steel_resistance_factors();
    cf_resistance_factors();
}

const char* static_ending()
{
    return product_variant == variant_2d ? "__e" : "__s";
}

const char* dynamic_ending()
{
    return product_variant == variant_2d ? "__d" : "__r";
}

// 0 when the user refused to delete a results file that does not belong to the model.
int32_t read_frame_results(const open_state& s)
{
    const char* path = s.user_path;
    const int64_t read_size = s.tower ? file_length(s.path) : -1;
    if (read_static_results_file(path, s.key, s.kind, read_size) == 2) {
        show_error_dialog();  // another version or another save of the model, when so
        if (!agree_to_delete_results("Solution Results")) {
            confirm_clear_results(2);
            become_untitled_empty_model();
            return 0;
        }
        DeleteFileA(companion_file_path(path, static_ending()).c_str());
    }
    if (read_dynamic_results(path, s.key) == 2) {
        if (!agree_to_delete_results("Dynamic Restart")) {
            become_untitled_empty_model();
            return 0;
        }
        DeleteFileA(companion_file_path(path, dynamic_ending()).c_str());
    }
    return 1;
}

// The foundation block follows the 3D model in its own file, or, for an exchange file, in the
// base file it names.
int32_t read_foundation_block(open_state& s)
{
    if (s.tower)
        return 1;
    FILE* base = exchange_file_read ? open_base_file_after_model(model_file_info.base_file) : nullptr;
    const int32_t kept = read_fnd_block_after_model(base ? base : s.file, s.user_path);
    if (base)
        std::fclose(base);
    return kept;
}

// Older files numbered the concrete codes above 2 one lower.
void adjust_concrete_code()
{
    const double version = model_file_version;
    if (product_variant == variant_2d && concrete_code > 2 && version < 9.0)
        ++concrete_code;
    if (product_variant == variant_3d && concrete_code > 2 && version < 7.1) {
        ++concrete_code;
        if (old_2d_model_read && version < 9.0)
            ++concrete_code;
    }
}

void finish_open(open_state& s)
{
    if (s.finish_pass)
        fix_old_format_records(nullptr);
    if (frame_program())
        update_results_menus();
    if (product_variant == variant_floor && (frame_solution_done || dynamic_results_present))
        save_model_snapshot();
    show_open_status(nullptr);
    adjust_concrete_code();
    if (product_variant != variant_2d && model_file_version < 7.03)
        legacy_fnd_link_copy(s.user_path, s.key);
    if (!frame_program())
        return;
    tile_view_windows();
    refresh_all_grids(1);
    if (s.kind != open_autosave_model)
        set_main_window_title(s.user_path);
}

// Once the model is in the tables: everything that hangs on it, then its results. 0 when the
// user refused to delete results that do not belong to it (the model is then empty).
int32_t after_model_read(open_state& s)
{
    show_open_status("Initializations...");
    if (dynamic_results_present)
        clear_dynamic_results(0);
    current_combination = 0;
    rebuild_member_designs();
    if (error_id)
        show_error_dialog();  // a notice of the reader (records beyond a table's capacity)
    if (exchange_file_read)
        take_exchange_model_path(s);
    set_up_code_tables();
    // A recovered model exists nowhere else once the autosave file is gone, so it stays unsaved.
    model_saved = s.kind == open_autosave_model ? 0 : 1;
    fnd_model_fresh = 0;
    if (!s.embedded) {
        if (s.kind == open_autosave_model)
            release_model_file_lock();
        else
            hold_opened_model_lock(s.user_path);
    }
    if (exchange_file_read) {
        DeleteFileA(companion_file_path(s.user_path, static_ending()).c_str());
        DeleteFileA(companion_file_path(s.user_path, dynamic_ending()).c_str());
    }
    if (s.kind == open_user_model && !read_frame_results(s))
        return 0;
    if (!read_foundation_block(s))
        return 0;
    finish_open(s);
    return 1;
}

// Until the model is read nothing of the program changes; 0 when the open stops here.
int32_t open_and_read(open_state& s, int32_t* read_size)
{
    if (!s.embedded) {
        if (refuse_model_locked_elsewhere(s.user_path, "File %s is being used by: %s!"))
            return 0;
        s.file = regular_model_file(s.path) ? plat_fopen(s.path, "rb") : nullptr;
        if (!s.file) {
            report_model_unopened(s.path, s.kind, std::strerror(errno));
            return 0;
        }
    }
    if (frame_program()) {
        begin_read_log(s.path);
        if (read_log_written != read_log_clean) {
            close_own_file(s);
            report_read_log_failure();
            return 0;
        }
    }
    snapshot_unit_settings();
    show_open_status("Begin File Read...");
    read_model(s);
    if (s.tower) {
        if (read_size)
            *read_size = static_cast<int32_t>(file_length(s.path));
        close_own_file(s);
        DeleteFileA(s.path);
    }
    show_open_status(nullptr);
    if (frame_program() && read_log_written != read_log_clean) {
        report_read_log_failure();
        return 0;
    }
    if (s.read_failed) {
        show_error_dialog();
        return 0;
    }
    return 1;
}

}  // namespace

int32_t open_model_file(const char* path, int32_t kind, int32_t* read_size, FILE* file)
{
    if (read_size)
        *read_size = 0;
    if (!path || !path[0])
        return 0;
    open_state s{};
    std::snprintf(s.path, sizeof s.path, "%s", path);
    std::snprintf(s.user_path, sizeof s.user_path, "%s", path);
    std::memcpy(s.key, "  ", 3);
    s.kind = kind;
    s.file = file;
    s.embedded = file != nullptr;
    if (is_tower_path(s.path) && !s.embedded)
        s.tower = decode_tower_file(s.path, sizeof s.path) != 0;
    const int32_t opened = open_and_read(s, read_size) && after_model_read(s);
    close_own_file(s);
    return opened;
}

int32_t open_floor_file(const char*, int32_t)
{
    return 0;
}
