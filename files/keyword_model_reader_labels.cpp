// Making the labels of a model just read unique: a later duplicate gets "<label>_<n>", earlier
// items keep theirs, so references by label stay unambiguous.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <strings.h>

#include "core/error_state.h"
#include "core/product_variant.h"
#include "files/keyword_model_reader.h"
#include "model/design_rules.h"
#include "model/drawing_grids.h"
#include "model/frame_tables.h"
#include "model/material_tables.h"
#include "model/wall_tables.h"

namespace {

constexpr int32_t label_width = label_size - 1;
constexpr int32_t blank_label_error = 1006;

enum class compare { exact, normalised, material, grid };

struct label_table {
    int32_t count;
    std::function<char*(int32_t)> label;
    compare how;
};

std::string trimmed(const char* text, int32_t width)
{
    std::string s(text, strnlen(text, static_cast<size_t>(width)));
    size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

// Blanks removed and upper case.
std::string normalised(const char* text, int32_t width)
{
    std::string s;
    for (const char* p = text; p < text + width && *p; ++p)
        if (*p != ' ')
            s += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return s;
}

void store_padded(char* destination, const std::string& text, int32_t width)
{
    std::snprintf(destination, static_cast<size_t>(width) + 1, "%-*.*s", width, width, text.c_str());
}

// The first material of any family carrying the label, in the families' lookup order.
const char* find_material(const std::string& label)
{
    struct family {
        int32_t count;
        std::function<char*(int32_t)> label;
    };
    const family families[] = {
        {mat_gen_count, [](int32_t i) { return mat_gen_data[i].label; }},
        {mat_hrstl_count, [](int32_t i) { return mat_hrstl_data[i].label; }},
        {mat_cfstl_count, [](int32_t i) { return mat_cfstl_data[i].label; }},
        {mat_nds_count, [](int32_t i) { return mat_nds_data[i].label; }},
        {mat_masonry_count, [](int32_t i) { return mat_masonry_data[i].label; }},
        {mat_conc_count, [](int32_t i) { return mat_conc_data[i].label; }},
        {mat_alum_count, [](int32_t i) { return mat_alum_data[i].label; }},
    };
    for (const family& f : families)
        for (int32_t i = 0; i < f.count; ++i)
            if (strcasecmp(trimmed(f.label(i), label_width).c_str(), label.c_str()) == 0)
                return f.label(i);
    return nullptr;
}

// Whether `candidate` (already in the table's compared form) clashes with entries 0 to i-1.
bool clashes(const label_table& table, int32_t i, const std::string& candidate)
{
    if (table.how == compare::material)
        return find_material(candidate) != nullptr;
    char padded[label_size];
    store_padded(padded, candidate, label_width);
    for (int32_t j = 0; j < i; ++j) {
        const char* earlier = table.label(j);
        if (table.how == compare::exact ? std::strncmp(padded, earlier, label_width) == 0
                                        : strcasecmp(candidate.c_str(), trimmed(earlier, label_width).c_str()) == 0)
            return true;
    }
    return false;
}

void make_table_unique(const label_table& table)
{
    for (int32_t i = 1; i < table.count; ++i) {
        char* label = table.label(i);
        const bool by_form = table.how == compare::normalised || table.how == compare::grid;
        std::string base = by_form ? normalised(label, label_width) : trimmed(label, label_width);
        // A blank grid line simply takes a number; elsewhere a blank label is an error the
        // opener reports before discarding the model.
        const bool blank = by_form && base.empty();
        if (blank && table.how == compare::normalised) {
            error_id = blank_label_error;
            continue;
        }
        const bool duplicate = blank || (table.how == compare::material ? find_material(base) != label
                                                                        : clashes(table, i, base));
        if (!duplicate)
            continue;
        if (static_cast<int32_t>(base.size()) >= label_width)
            base.resize(label_width - 6);
        for (int32_t n = 1;; ++n) {
            const std::string candidate = base + "_" + std::to_string(n);
            if (!clashes(table, i, candidate)) {
                store_padded(label, candidate, label_width);
                break;
            }
        }
    }
}

}  // namespace

void make_labels_unique()
{
    if (product_variant != 2 && product_variant != 0)
        return;
    const bool floor = product_variant == 0;
    label_table tables[] = {
        {pg_h_count, [](int32_t i) { return pg_h_label[i]; }, compare::grid},
        {pg_v_count, [](int32_t i) { return pg_v_label[i]; }, compare::grid},
        {mat_gen_count, [](int32_t i) { return mat_gen_data[i].label; }, compare::material},
        {mat_hrstl_count, [](int32_t i) { return mat_hrstl_data[i].label; }, compare::material},
        {mat_cfstl_count, [](int32_t i) { return mat_cfstl_data[i].label; }, compare::material},
        {mat_nds_count, [](int32_t i) { return mat_nds_data[i].label; }, compare::material},
        {mat_conc_count, [](int32_t i) { return mat_conc_data[i].label; }, compare::material},
        {floor ? mat_masonry_count : 0, [](int32_t i) { return mat_masonry_data[i].label; }, compare::material},
        {HR_section_set_count, [](int32_t i) { return HR_section_set_data[i].label; }, compare::exact},
        {CF_section_set_count, [](int32_t i) { return CF_section_set_data[i].label; }, compare::exact},
        {NDS_section_set_count, [](int32_t i) { return NDS_section_set_data[i].label; }, compare::exact},
        {GEN_section_set_count, [](int32_t i) { return GEN_section_set_data[i].label; }, compare::exact},
        {CONC_section_set_count, [](int32_t i) { return CONC_section_set_data[i].label; }, compare::exact},
        {AL_section_set_count, [](int32_t i) { return AL_section_set_data[i].label; }, compare::exact},
        {member_design_rule_count, [](int32_t i) { return redesign_data[i].label; }, compare::exact},
        {wall_rule_count, [](int32_t i) { return redesign_data_wall[i].label; }, compare::exact},
        {floor ? 0 : joint_count, [](int32_t i) { return node_label[i]; }, compare::normalised},
        {floor ? 0 : member_count, [](int32_t i) { return bm_data[i].label; }, compare::exact},
        {floor ? 0 : plate_count, [](int32_t i) { return plate_data[i].label; }, compare::exact},
    };
    // Floor-program section sets are not walked.
    if (floor)
        for (int32_t t = 8; t < 14; ++t)
            tables[t].count = 0;
    for (const label_table& table : tables)
        make_table_unique(table);
}
