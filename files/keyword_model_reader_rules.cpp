// The member design rule section of a keyword model file ("[MEMBER_DESIGN_RULES]", or
// "[DESIGN_RULES]" in older files).
#include <cstdio>
#include <cstring>

#include "core/product_variant.h"
#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"

namespace {

int32_t converted(int32_t read)
{
    return read < 0 ? 0 : read;
}

int32_t scan_size_rule(const char* f, void* c)
{
    auto* r = static_cast<design_rule_record*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %lf", &r->max_depth, &r->min_depth, &r->max_width,
                                 &r->min_width, &r->max_bending_check, &r->max_shear_check));
}

int32_t scan_deflection_rule(const char* f, void* c)
{
    auto* r = static_cast<design_rule_record*>(c);
    return converted(std::sscanf(f, " %lf %lf %lf %lf %lf %lf %d %lf %lf %d %lf %lf", &r->deflection[0].absolute,
                                 &r->deflection[0].ratio, &r->deflection[1].absolute, &r->deflection[1].ratio,
                                 &r->deflection[2].absolute, &r->deflection[2].ratio, &r->deflection_int_a,
                                 &r->deflection_a.absolute, &r->deflection_a.ratio, &r->deflection_int_b,
                                 &r->deflection_b.absolute, &r->deflection_b.ratio));
}

struct rebar_row {
    design_rule_record* rule;
    staged_rule_fy* fy;
};

// The reinforcement yields of the file go to the old rule records, not to the rule.
int32_t scan_rebar_rule(const char* f, void* c)
{
    auto* row = static_cast<rebar_row*>(c);
    design_rule_record* r = row->rule;
    return converted(std::sscanf(f, " %d %d %d %lf %lf %lf %lf %d %lf %lf %lf", &r->min_flexural_bar,
                                 &r->max_flexural_bar, &r->shear_bar, &row->fy->flexure, &r->rebar_values[0],
                                 &row->fy->shear, &r->rebar_values[1], &r->legs_per_stirrup, &r->cover_top,
                                 &r->cover_bottom, &r->cover_side));
}

enum class rule_part { size, deflection, rebar };

// One subsection; rows beyond the rules read so far are not created by the later subsections.
int32_t read_rule_part(const char* block, const char* tag, const char* end_tag, rule_part part, keyword_stage& stage)
{
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* section = open_counted_section(block, tag, end_tag, &cursor, &count, &miscounted);
    if (!section)
        return !miscounted;
    count = clamp_to_capacity(tag, count, design_rule_capacity);
    if (part == rule_part::size) {
        stage.rules.assign(count, design_rule_record{});
        stage.rule_fy.assign(count, staged_rule_fy{});
        for (design_rule_record& rule : stage.rules)
            if (product_variant != 0)
                init_member_design_rules(&rule);
    }
    const int32_t width = stage.lengths.lengths[6];
    int32_t ok = 1;
    for (int32_t row = 0; row < count && ok; ++row) {
        if (row >= static_cast<int32_t>(stage.rules.size())) {
            // A row without its size rule has no rule to fill; its record is passed over.
            design_rule_record scratch;
            staged_rule_fy fy{};
            init_member_design_rules(&scratch);
            rebar_row context{&scratch, &fy};
            record_label_field label{width, label_size - 1, scratch.label};
            ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1,
                                      part == rule_part::rebar       ? scan_rebar_rule
                                      : part == rule_part::deflection ? scan_deflection_rule
                                                                      : scan_size_rule,
                                      part == rule_part::rebar ? static_cast<void*>(&context) : &scratch);
            continue;
        }
        design_rule_record& rule = stage.rules[row];
        record_label_field label{width, label_size - 1, rule.label};
        if (part == rule_part::size) {
            stage.rule_fy[row].size_read = 1;
            ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_size_rule, &rule);
        } else if (part == rule_part::deflection) {
            ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_deflection_rule, &rule);
        } else {
            rebar_row context{&rule, &stage.rule_fy[row]};
            ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_rebar_rule, &context);
        }
    }
    free_text_image(section);
    return ok;
}

}  // namespace

int32_t read_model_member_design_rules(const char* text, keyword_stage& stage)
{
    const char* prefix = ".MEMBER_";
    char* block = nullptr;
    if (!extract_tagged_block("[MEMBER_DESIGN_RULES]", "[END_MEMBER_DESIGN_RULES]", text, &block)) {
        if (text && std::strstr(text, "[MEMBER_DESIGN_RULES]")) {
            log_missing_end_tag("[END_MEMBER_DESIGN_RULES]");
            return 0;
        }
        if (!extract_tagged_block("[DESIGN_RULES]", "[END_DESIGN_RULES]", text, &block)) {
            if (text && std::strstr(text, "[DESIGN_RULES]")) {
                log_missing_end_tag("[END_DESIGN_RULES]");
                return 0;
            }
            return 1;
        }
        prefix = ".";
        stage.old_rule_form = 1;
    }
    stage.has_rules = 1;
    char tags[3][2][64];
    const char* names[3] = {"SIZE_UC_RULES", "DEFLECTION_RULES", "REBAR_RULES"};
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(tags[i][0], sizeof tags[i][0], "[%s%s]", prefix, names[i]);
        std::snprintf(tags[i][1], sizeof tags[i][1], "[.END_%s%s]", prefix + 1, names[i]);
    }
    int32_t ok = read_rule_part(block, tags[0][0], tags[0][1], rule_part::size, stage);
    ok = ok && read_rule_part(block, tags[1][0], tags[1][1], rule_part::deflection, stage);
    ok = ok && read_rule_part(block, tags[2][0], tags[2][1], rule_part::rebar, stage);
    free_text_image(block);
    return ok;
}
