#include "settings/misc_defaults.h"

#include <cstdio>

#include "core/product_variant.h"
#include "settings/default_file_read.h"
#include "settings/default_file_write.h"
#include "settings/new_model_options.h"
#include "settings/product_setup.h"
#include "settings/record_scan.h"

int32_t apply_options[apply_option_count] = {};
int32_t report_printing_options[report_printing_option_count] = {};
int32_t print_title_bar = 1;
double print_symbol_scale = 0.5;
double print_text_scale = 0.5;

namespace {

constexpr const char* misc_stem = "_misc_";

void append_line(std::string& text, const char* line) { text += line; }

std::string version_line()
{
    char line[80];
    if (product_variant == 1 || product_variant == 3)
        std::snprintf(line, sizeof line, "%f;\n", product_variant == 3 ? fnd_version : frame_version);
    else
        std::snprintf(line, sizeof line, "%f %f;\n", frame_version, floor_version);
    return line;
}

}  // namespace

void read_misc_defaults()
{
    char path[700];
    product_default_path(path, sizeof path, misc_stem);
    read_default_block(path, "[MISC]", "[END_MISC]", [](char* block) {
        if (const char* at = default_section(block, "[.NEWFILE_GLOBAL]"))
            record_scan(at).whole(open_global_parameters_with_new);
        if (const char* at = default_section(block, "[.PRINT_OPTIONS]")) {
            record_scan scan(at);
            scan.real(print_symbol_scale);
            scan.real(print_text_scale);
            scan.whole(print_title_bar);
        }
        if (const char* at = default_section(block, "[.REPORT_PRINTING]")) {
            record_scan scan(at);
            for (int32_t& v : report_printing_options)
                scan.whole(v);
        }
        if (const char* at = default_section(block, "[.APPLY_OPTIONS]")) {
            record_scan scan(at);
            for (int32_t& v : apply_options)
                scan.whole(v);
        }
    });
}

std::string misc_defaults_text()
{
    std::string text = "[MISC]\n\n[.VERSION]\n" + version_line() + "[.END_VERSION]\n\n";
    char line[400];
    std::snprintf(line, sizeof line, "[.NEWFILE_GLOBAL]\n%d ;\n[.END_NEWFILE_GLOBAL]\n\n", open_global_parameters_with_new);
    append_line(text, line);
    std::snprintf(line, sizeof line, "[.PRINT_OPTIONS]\n%f %f %d ;\n[.END_PRINT_OPTIONS]\n\n", print_symbol_scale,
                  print_text_scale, print_title_bar);
    append_line(text, line);
    const int32_t* r = report_printing_options;
    std::snprintf(line, sizeof line, "[.REPORT_PRINTING]\n%d %d %d %d %d ;\n[.END_REPORT_PRINTING]\n\n", r[0], r[1],
                  r[2], r[3], r[4]);
    append_line(text, line);
    append_line(text, "[.APPLY_OPTIONS]\n");
    for (int32_t v : apply_options) {
        std::snprintf(line, sizeof line, "%d ", v);
        append_line(text, line);
    }
    append_line(text, ";\n[.END_APPLY_OPTIONS]\n\n[END_MISC]\n\n");
    return text;
}

bool write_misc_defaults()
{
    char path[700];
    product_default_path(path, sizeof path, misc_stem);
    return replace_default_file(path, misc_defaults_text());
}
