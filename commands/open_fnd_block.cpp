#include "commands/open_fnd_block.h"

#include <cstring>
#include <string>

#include "app/error_dialog.h"
#include "core/error_state.h"
#include "core/product_variant.h"
#include "commands/fnd_model_open.h"
#include "files/fnd_model_reader.h"
#include "files/fnd_model_values.h"
#include "commands/open_model_steps.h"
#include "files/read_log.h"
#include "platform/files.h"

namespace {

constexpr int32_t variant_floor = 0;

std::string rest_of_file(FILE* file)
{
    std::string text;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    return text;
}

// The foundation reader takes single line feeds.
std::string without_cr(const std::string& raw)
{
    std::string text;
    text.reserve(raw.size());
    for (char c : raw)
        if (c != '\r')
            text += c;
    return text;
}

}  // namespace

int32_t read_fnd_block_after_model(FILE* file, const char* model_path)
{
    int flag = 0;
    if (!file || std::fscanf(file, "%d", &flag) != 1 || flag != 1)
        return 1;
    const std::string text = without_cr(rest_of_file(file));
    fnd_model_file_values values;
    collect_fnd_model_file_values(&values);
    values.rebar_layouts = fnd_file_rebar_layouts{};
    // The previous model's description must not pass to a file that has none.
    values.project = fnd_project_description{};
    read_limit_reported = 0;
    // The 3D model just read stays: the foundation is added to it.
    const fnd_read_outcome outcome = read_fnd_model_text(text.c_str(), &values, 0);
    if (read_log_written != read_log_clean) {
        report_read_log_failure();
        return 1;
    }
    if (outcome.status != fnd_read_done) {
        show_error_dialog();
        return 1;
    }
    apply_fnd_model_file_values(values);
    if (error_id)
        show_error_dialog();
    return open_fnd_results_beside(model_path, outcome.key, "Foundation Solution Results");
}

FILE* open_base_file_after_model(const char* base_path)
{
    FILE* file = base_path && base_path[0] ? plat_fopen(base_path, "rb") : nullptr;
    if (!file)
        return nullptr;
    const std::string raw = rest_of_file(file);
    const char* start_tag = product_variant == variant_floor ? "[Kazmira_INPUT_DATA]" : "[Tellar_INPUT_DATA]";
    const char* finish_tag = "[Tellar_FINISH]";
    const size_t start = raw.find(start_tag);
    const size_t finish = start == std::string::npos ? std::string::npos : raw.find(finish_tag, start);
    if (finish == std::string::npos ||
        fseeko(file, static_cast<off_t>(finish + std::strlen(finish_tag)), SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}
