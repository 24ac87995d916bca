#include "files/keyword_model_reader.h"

#include <cstring>
#include <string>
#include <vector>
#include <strings.h>

#include "core/progress.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "files/keyword_model_reader_stage.h"
#include "files/read_log.h"
#include "files/tagged_text.h"
#include "model/load_lists.h"
#include "platform/paths.h"
#include "platform/windows.h"

double model_file_version = 6.0;
int32_t old_2d_model_read = 0;
int32_t exchange_file_read = 0;
keyword_file_info model_file_info{};

namespace {

const char* const exchange_caption = "Base Exchange Compatibility";

bool has_extension(const char* path, const char* extension)
{
    size_t length = std::strlen(path);
    return length > 4 && strcasecmp(path + length - 4, extension) == 0;
}

void show_error(const char* text, const char* caption)
{
    progress().error(text, caption);
}

// The model sections of one file image (comment lines already blanked). 0 when a section put a
// problem into the read log.
int32_t read_model_sections(const char* image, keyword_stage& stage)
{
    read_model_version_number(image, stage);
    read_model_data_integrity_key(image, stage);
    read_model_units(image, stage);
    read_model_global_parameters(image, stage);
    read_model_label_lengths(image, stage);
    const bool frame_2d = product_variant == 1;
    int32_t ok = read_model_project_grid_data(image, stage);
    ok = ok && read_model_material_properties(image, stage);
    ok = ok && read_model_section_sets(image, stage);
    ok = ok && read_model_member_design_rules(image, stage);
    ok = ok && read_model_nodes(image, stage);
    ok = ok && read_model_boundary_conditions(image, stage);
    ok = ok && (frame_2d || read_model_diaphragms(image, stage));
    ok = ok && read_model_members(image, stage);
    ok = ok && read_model_plates(image, stage);
    ok = ok && read_model_solids(image, stage);
    ok = ok && read_model_footing_data(image, stage);
    ok = ok && read_model_basic_load_cases(image, stage);
    ok = ok && read_model_node_loads(image, stage);
    ok = ok && read_model_point_loads(image, stage);
    ok = ok && read_model_direct_distributed_loads(image, stage);
    ok = ok && (frame_2d || read_model_area_loads(image, stage));
    ok = ok && (frame_2d || read_model_surface_loads(image, stage));
    ok = ok && read_model_load_combinations(image, stage);
    return ok;
}

// Reads a whole file image with its comment lines blanked; refuses one that names a keyword twice.
char* load_model_image(const char* path, int32_t* duplicated)
{
    char* image = nullptr;
    int64_t length = 0;
    *duplicated = 0;
    if (!load_text_image(path, &image, &length))
        return nullptr;
    strip_comment_lines(image);
    if (report_duplicate_keywords(image)) {
        *duplicated = 1;
        free_text_image(image);
        return nullptr;
    }
    return image;
}

// Leaves the open model file just after "[Tellar_FINISH]" (the floor program: the one after
// "[Kazmira_INPUT_DATA]"), where the foundation-block flag line follows.
void position_after_finish_tag(FILE* file)
{
    if (!file || std::fseek(file, 0, SEEK_SET) != 0)
        return;
    std::string raw;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        raw.append(chunk, got);
    const char* start_tag = product_variant == 0 ? "[Kazmira_INPUT_DATA]" : "[Tellar_INPUT_DATA]";
    const char* finish_tag = "[Tellar_FINISH]";
    size_t start = raw.find(start_tag);
    size_t finish = start == std::string::npos ? std::string::npos : raw.find(finish_tag, start);
    if (finish != std::string::npos)
        fseeko(file, static_cast<off_t>(finish + std::strlen(finish_tag)), SEEK_SET);
}

void warn_if_newer(double version)
{
    if (version <= keyword_program_version + 1e-7)
        return;
    if (product_variant == 1)
        progress().warning("Warning, this file was created by a more recent version of Dovar\nand may contain "
                           "modeling elements not available in this version. ",
                           "File Version Warning");
    else if (product_variant == 2 && !old_2d_model_read)
        progress().warning("Warning, this file was created by a more recent version of Tellar\nand may contain "
                           "modeling elements not available in this version. ",
                           "File Version Warning");
}

// The exchange file's own sections, read into their own stage and merged into the base stage.
int32_t read_and_merge_exchange(const char* path, const keyword_file_info& info, keyword_stage& base)
{
    int32_t duplicated = 0;
    char* image = load_model_image(path, &duplicated);
    if (!image)
        return 0;
    keyword_stage exchange;
    exchange.version = base.has_version ? base.version : model_file_version;
    default_solution_parameters(exchange.solution);
    int32_t ok = read_model_sections(image, exchange);
    free_text_image(image);
    if (!ok || read_log_written != read_log_clean)
        return 0;
    if (!check_staged_references(exchange))
        return 0;
    if (exchange.has_version) {
        base.version = exchange.version;
        base.has_version = 1;
    }
    if (exchange.key[0])
        std::memcpy(base.key, exchange.key, keyword_key_size);
    base.lengths = exchange.lengths;
    merge_exchange_stage(base, exchange, info.link, staged_merge_tolerance(base));
    return 1;
}

// Reads the base model of an exchange file into the stage: 1 read or no usable base, 0 refused.
int32_t read_exchange_base(const keyword_file_info& info, keyword_stage& stage)
{
    default_solution_parameters(stage.solution);
    FILE* base = info.base_file[0] ? plat_fopen(info.base_file, "rb") : nullptr;
    if (!base)
        return 1;
    int first = std::fgetc(base);
    std::fclose(base);
    if (first != '[') {
        show_error("Base File must be Keyword Delimited", exchange_caption);
        return 0;
    }
    int32_t duplicated = 0;
    char* image = load_model_image(info.base_file, &duplicated);
    if (!image)
        return 0;
    int32_t ok = read_model_sections(image, stage);
    free_text_image(image);
    return ok;
}

// Puts the checked stage into the tables with the file's description, keeping the warnings the
// read gave, and shows load case 1 on every load sheet.
void install_model(const keyword_stage& stage, const keyword_file_info& info, const char* path, bool exchange,
                   FILE* file, int32_t warnings_before)
{
    // The New reset under the commit empties the warning log: keep what this read put there.
    std::vector<std::string> warnings;
    const warning_list& log = current_warning_log();
    for (int32_t i = warnings_before; i < log.count; ++i)
        warnings.emplace_back(log.entries[i]);
    commit_keyword_stage(stage, !exchange);
    model_file_info = info;
    old_2d_model_read = has_extension(path, ".dvr");
    exchange_file_read = exchange;
    for (const std::string& warning : warnings)
        add_warning_message(warning.c_str());
    cur_node_load_case = cur_point_load_case = cur_dist_load_case = 1;
    cur_direct_dist_load_case = cur_surface_load_case = cur_area_load_case = 1;
    load_current_blc_loads(0);
    if (!exchange)
        position_after_finish_tag(file);
}

}  // namespace

void read_keyword_model(const char* path, FILE* file, int64_t /*read_size*/, char* key, int32_t* read_failed,
                        void* /*finish_flags*/, int32_t* /*finish_pass*/)
{
    int32_t failed_here = 0;
    if (!read_failed)
        read_failed = &failed_here;
    char key_here[keyword_key_size] = "  ";
    if (!key)
        key = key_here;
    *read_failed = 0;
    const int32_t warnings_before = current_warning_log().count;
    char* image = nullptr;
    int64_t length = 0;
    if (!path || !load_text_image(path, &image, &length)) {
        *read_failed = 1;
        return;
    }
    // File information and flags describe the model in memory: they change only with it.
    keyword_file_info info;
    read_model_file_information(image, &info);

    const bool exchange_extension = has_extension(path, ".exc");
    const bool exchange = info.type == 1;
    if (exchange_extension != exchange) {
        free_text_image(image);
        show_error("File Extn and File Type Data mis-match. Please check\nfile extension name and the data under "
                   "[FILE_TYPE] keyword",
                   exchange_caption);
        *read_failed = 1;
        return;
    }
    if (exchange_extension && info.source <= 10)
        info.base_file[0] = '\0';

    keyword_stage stage;
    stage.version = model_file_version;
    stage.from_2d_file = has_extension(path, ".dvr");
    std::memcpy(stage.key, key, keyword_key_size);
    stage.key[keyword_key_size - 1] = '\0';
    int32_t ok = 1;
    if (exchange) {
        free_text_image(image);
        ok = read_exchange_base(info, stage) && read_and_merge_exchange(path, info, stage);
    } else {
        strip_comment_lines(image);
        ok = !report_duplicate_keywords(image) && read_model_sections(image, stage);
        free_text_image(image);
    }
    // Anything in the read log refuses the whole model, so the tables are only filled after a clean read.
    ok = ok && read_log_written == read_log_clean && check_staged_references(stage);
    if (!ok) {
        *read_failed = 1;
        return;
    }
    std::memcpy(key, stage.key, keyword_key_size);
    install_model(stage, info, path, exchange, file, warnings_before);
    // A pending error means the opener discards the model anyway.
    if (error_id == 0)
        make_labels_unique();
    warn_if_newer(model_file_version);
}
