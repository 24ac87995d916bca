#include "settings/design_rule_defaults.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "files/tagged_text.h"
#include "model/design_rules.h"
#include "settings/default_file_read.h"
#include "settings/default_file_write.h"
#include "settings/product_setup.h"
#include "settings/record_scan.h"
#include "units/unit_choices.h"
#include "units/unit_factors.h"
#include "walls/wood_schedules.h"

namespace {

// The file keeps two places of the rebar record that nothing reads.
constexpr double unread_rebar_value = 60.0;
constexpr int32_t rule_label_width = label_size - 1;

double dimension_factor() { return unit_factor_or_one(factor_slot_dimensions); }
double deflection_factor() { return unit_factor_or_one(factor_slot_deflections); }
double stress_factor() { return unit_factor_or_one(factor_slot_stresses); }

// Limits that mean "none" unless positive are converted only when positive.
double limit_out(double v, double factor) { return v > 0.0 ? v * factor : v; }
double limit_in(double v, double factor) { return v > 0.0 ? v / factor : v; }

void append(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append(std::string& text, const char* format, ...)
{
    char line[1200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

void append_version(std::string& text)
{
    if (product_variant == 1 || product_variant == 3)
        append(text, "%f;\n", product_variant == 3 ? fnd_version : frame_version);
    else
        append(text, "%f %f;\n", frame_version, floor_version);
}

// ---- reading

void read_rule_label(record_scan& scan, design_rule_record& rule)
{
    char label[label_size];
    if (scan.label(label, label_size)) {
        pad_text(label, rule_label_width);
        std::memcpy(rule.label, label, label_size);
    }
}

void read_size_record(design_rule_record& rule, const char* cursor)
{
    record_scan scan(cursor);
    read_rule_label(scan, rule);
    for (double* v : {&rule.max_depth, &rule.min_depth, &rule.max_width, &rule.min_width})
        if (scan.real(*v))
            *v = limit_in(*v, dimension_factor());
    scan.real(rule.max_bending_check);
    scan.real(rule.max_shear_check);
}

void read_deflection_record(design_rule_record& rule, const char* cursor)
{
    record_scan scan(cursor);
    read_rule_label(scan, rule);
    const auto limit = [&](deflection_limit& d) {
        if (scan.real(d.absolute))
            d.absolute = limit_in(d.absolute, deflection_factor());
        scan.real(d.ratio);
    };
    for (deflection_limit& d : rule.deflection)
        limit(d);
    scan.whole(rule.deflection_int_a);
    limit(rule.deflection_a);
    scan.whole(rule.deflection_int_b);
    limit(rule.deflection_b);
}

void read_rebar_record(design_rule_record& rule, const char* cursor)
{
    record_scan scan(cursor);
    read_rule_label(scan, rule);
    scan.whole(rule.min_flexural_bar);
    scan.whole(rule.max_flexural_bar);
    scan.whole(rule.shear_bar);
    double unread = 0.0;
    scan.real(unread);
    scan.real(rule.rebar_values[0], factor_slot_stresses);
    scan.real(unread);
    scan.real(rule.rebar_values[1], factor_slot_stresses);
    scan.whole(rule.legs_per_stirrup);
    for (double* v : {&rule.cover_top, &rule.cover_bottom, &rule.cover_side, &rule.spacings[0], &rule.spacings[1],
                      &rule.spacings[2], &rule.spacings[3], &rule.rebar_value_a, &rule.rebar_value_b})
        scan.real(*v, factor_slot_dimensions);
    for (int32_t& v : rule.rebar_ints)
        scan.whole(v);
    scan.real(rule.rebar_value_c, factor_slot_dimensions);
}

// The section's records into the first rules, each by `read` from its own start; returns the
// record count (0 without the section).
int32_t read_section(char* block, const char* tag, void (*read)(design_rule_record&, const char*),
                     bool initialise)
{
    char* cursor = block;
    int32_t n = 0;
    if (!seek_tag_count(tag, &cursor, &n) || n <= 0)
        return 0;
    n = std::min(n, design_rule_capacity);
    if (initialise)
        member_design_rule_count = n;
    for (int32_t r = 0; r < n; ++r) {
        if (initialise)
            init_member_design_rules(&redesign_data[r]);
        // Rules beyond the records present keep their initial values.
        if (!cursor || !*cursor)
            continue;
        read(redesign_data[r], cursor);
        char* end = std::strchr(cursor, ';');
        cursor = end ? end + 1 : nullptr;
    }
    return n;
}

// Reads the block; true when it held size rules.
bool read_rule_block(char* image, const char* tag, const char* end_tag)
{
    char* block = nullptr;
    if (!extract_tagged_block(tag, end_tag, image, &block))
        return false;
    strip_comment_lines(block);
    // Without size rules the built-in rules stay and nothing else of the file is read.
    const bool read = read_section(block, "[.SIZE_UC_RULES]", read_size_record, true) > 0;
    if (read) {
        read_section(block, "[.DEFLECTION_RULES]", read_deflection_record, false);
        read_section(block, "[.REBAR_RULES]", read_rebar_record, false);
        // As with the built-in rule: the initialiser's diaphragm schedule is not kept.
        wood_diaphragm_schedules.nodes.clear();
    }
    free_text_image(block);
    return read;
}

} // namespace

std::string member_design_rule_defaults_text()
{
    const double dim = dimension_factor();
    const double defl = deflection_factor();
    const double stress = stress_factor();
    const int32_t n = member_design_rule_count;
    std::string text = "[MEMBER_DESIGN_RULES]\n\n[.VERSION]\n";
    append_version(text);
    append(text, "[.END_VERSION]\n\n[.SIZE_UC_RULES] <%d>\n", n);
    for (int32_t r = 0; r < n; ++r) {
        const design_rule_record& d = redesign_data[r];
        append(text, "\"%.*s\" %.16g %f %f %f %f %f;\n", rule_label_width, d.label, limit_out(d.max_depth, dim),
               limit_out(d.min_depth, dim), limit_out(d.max_width, dim), limit_out(d.min_width, dim),
               d.max_bending_check, d.max_shear_check);
    }
    append(text, "[.END_SIZE_UC_RULES]\n\n[.DEFLECTION_RULES] <%d>\n", n);
    for (int32_t r = 0; r < n; ++r) {
        const design_rule_record& d = redesign_data[r];
        append(text, "\"%.*s\" %f %f %f %f %f %f %d %f %f %d %f %f;\n", rule_label_width, d.label,
               limit_out(d.deflection[0].absolute, defl), d.deflection[0].ratio,
               limit_out(d.deflection[1].absolute, defl), d.deflection[1].ratio,
               limit_out(d.deflection[2].absolute, defl), d.deflection[2].ratio, d.deflection_int_a,
               limit_out(d.deflection_a.absolute, defl), d.deflection_a.ratio, d.deflection_int_b,
               limit_out(d.deflection_b.absolute, defl), d.deflection_b.ratio);
    }
    append(text, "[.END_DEFLECTION_RULES]\n\n[.REBAR_RULES] <%d>\n", n);
    for (int32_t r = 0; r < n; ++r) {
        const design_rule_record& d = redesign_data[r];
        append(text, "\"%.*s\" %d %d %d %f %f %f %f %d", rule_label_width, d.label, d.min_flexural_bar,
               d.max_flexural_bar, d.shear_bar, unread_rebar_value * stress, d.rebar_values[0] * stress,
               unread_rebar_value * stress, d.rebar_values[1] * stress, d.legs_per_stirrup);
        for (double v : {d.cover_top, d.cover_bottom, d.cover_side, d.spacings[0], d.spacings[1], d.spacings[2],
                         d.spacings[3], d.rebar_value_a, d.rebar_value_b})
            append(text, " %f", v * dim);
        for (int32_t v : d.rebar_ints)
            append(text, " %d", v);
        append(text, " %f;\n", d.rebar_value_c * dim);
    }
    text += "[.END_REBAR_RULES]\n\n";
    text += "[END_MEMBER_DESIGN_RULES]";
    return text;
}

int32_t write_member_design_rule_defaults()
{
    char path[700];
    product_default_path(path, sizeof path, "_dsgn_rl_mem_");
    return replace_default_file(path, member_design_rule_defaults_text()) ? 1 : 0;
}

void read_dsgn_rl_mem_defaults()
{
    char path[700];
    product_default_path(path, sizeof path, "_dsgn_rl_mem_");
    char* image = nullptr;
    int64_t length = 0;
    bool older = false;
    if (!load_text_image(path, &image, &length)) {
        product_default_path(path, sizeof path, "_dsgn_rl_");
        if (!load_text_image(path, &image, &length))
            return;
        older = true;
    }
    const bool read = older ? read_rule_block(image, "[DESIGN_RULES]", "[END_DESIGN_RULES]")
                            : read_rule_block(image, "[MEMBER_DESIGN_RULES]", "[END_MEMBER_DESIGN_RULES]");
    free_text_image(image);
    // The older combined file is replaced by the current form at once.
    if (older && read)
        write_member_design_rule_defaults();
}
