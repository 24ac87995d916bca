// The design-parameter, supplementary and detailing sub-sections of "[MEMBERS]".
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "files/model_file_lock.h"
#include "core/product_variant.h"
#include "core/warning_log.h"
#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"

namespace {

constexpr int32_t stored_label = label_size - 1;

int32_t scan_design_parameters(const char* fields, void* context)
{
    aisc_parms_record* a = static_cast<aisc_parms_record*>(context);
    double* b = a->values_before_k;
    double* k = a->values_after_k;
    int32_t read = std::sscanf(fields, " %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %d %d %d %lf %lf %lf %lf %lf %lf",
                               &a->int_first, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &a->k_yy, &a->k_zz, &k[0],
                               &k[1], &k[2], &k[3], &a->int_before_sway, &a->sway_yy, &a->sway_zz, &k[4], &k[5],
                               &a->value_after_sway, &a->values_block[0], &a->values_block[1], &a->values_block[2]);
    return read < 0 ? 0 : read;
}

// The rest of a design-parameter record after its 22 numbers: two quoted rebar-layout names and
// a real, when present.
void read_layout_names(const char* rest, aisc_parms_record& parms)
{
    const char* p = rest;
    for (int32_t i = 0; i < 2; ++i) {
        const char* open = std::strchr(p, '"');
        if (!open)
            return;
        p = open + 1;
        char name[label_size];
        read_text_until(&p, "\"", 1, 0, name, label_size);
        if (*p != '"')
            return;
        ++p;
        size_t n = std::strlen(name);
        while (n > 0 && name[n - 1] == ' ')
            name[--n] = '\0';
        std::snprintf(parms.layout_texts[i], label_size, "%s", name);
    }
    std::sscanf(p, " %lf", &parms.values_block[3]);
}

// "Default" and a blank name both mean the program chooses the layout; a blank one is noted.
void settle_layout_names(aisc_parms_record& parms, const char* member_label)
{
    bool blank = false;
    for (char* name : {parms.layout_texts[0], parms.layout_texts[1]}) {
        if (name[0] == '\0')
            blank = true;
        if (name[0] == '\0' || std::strcmp(name, "Default") == 0)
            std::strcpy(name, "Optimize");
    }
    if (!blank)
        return;
    std::string label(member_label);
    label.erase(label.find_last_not_of(' ') + 1);
    char warning[200];
    std::snprintf(warning, sizeof warning, "No rebar layout found for member %s, Optimize assigned.", label.c_str());
    add_warning_message(warning);
}

int32_t scan_detailing(const char* fields, void* context)
{
    member_record* m = static_cast<member_record*>(context);
    int32_t read = std::sscanf(fields, " %d %lf %lf %lf %d %lf %lf %lf", &m->i_cardinal_point, &m->i_detail_offsets[0],
                               &m->i_detail_offsets[1], &m->i_detail_offsets[2], &m->j_cardinal_point,
                               &m->j_detail_offsets[0], &m->j_detail_offsets[1], &m->j_detail_offsets[2]);
    return read < 0 ? 0 : read;
}

// Rows that a sub-section may fill: its own count, cut at the capacity and at the rows that the
// main data made.
int32_t sub_section_rows(const char* tag, int32_t count, const keyword_stage& stage)
{
    count = clamp_to_capacity(tag, count, member_capacity);
    const int32_t members = static_cast<int32_t>(stage.members.size());
    return count < members ? count : members;
}

}  // namespace

int32_t read_member_design_parameters(const char* members, keyword_stage& stage)
{
    const char* tag = "[.MEMBERS_DESIGN_PARAMETERS]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(members, tag, "[.END_MEMBERS_DESIGN_PARAMETERS]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = sub_section_rows(tag, count, stage);
    const bool old_file = product_variant == 1 ? stage.version <= 10.0 - 1e-6 : stage.version <= 9.1 - 1e-6;
    int32_t ok = 1;
    char record[2048];
    for (int32_t row = 0; row < count && ok; ++row) {
        member_record& m = stage.members[row];
        aisc_parms_record& parms = stage.parms[row];
        char* start = cursor;
        record_label_field label{stage.lengths.lengths[8], stored_label, m.label};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_design_parameters, &parms);
        if (!ok)
            break;
        if (old_file && std::fabs(parms.values_before_k[2]) < 1e-9)
            parms.values_before_k[3] = 0.0;
        // The layout names follow the 22 numbers, after the label's closing quote.
        copy_record(start, record, sizeof record);
        const char* p = std::strchr(record, '"');
        p = p ? std::strchr(p + 1, '"') : nullptr;
        for (int32_t field = 0; p && field <= 22; ++field) {
            p += std::strspn(p, " \t");
            p += std::strcspn(p, " \t");
        }
        if (p && std::strlen(p) > 3)
            read_layout_names(p, parms);
        else
            parms.layout_texts[0][0] = parms.layout_texts[1][0] = '\0';
        settle_layout_names(parms, m.label);
    }
    free_text_image(block);
    return ok;
}

int32_t read_member_detailing(const char* members, keyword_stage& stage)
{
    const char* tag = "[.MEMBERS_DETAILING_DATA]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(members, tag, "[.END_MEMBERS_DETAILING_DATA]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = sub_section_rows(tag, count, stage);
    int32_t ok = 1;
    char label[label_size];
    for (int32_t row = 0; row < count && ok; ++row) {
        record_label_field wanted{stage.lengths.lengths[8], stored_label, label};
        ok = read_labelled_fields(&cursor, &wanted, 1, tag, row + 1, scan_detailing, &stage.members[row]);
    }
    free_text_image(block);
    return ok;
}

void read_source_key(const char* record, member_record& member)
{
    // After the label and the seven numbers: the quoted key and the one-byte flag, when present.
    const char* p = std::strchr(record, '"');
    p = p ? std::strchr(p + 1, '"') : nullptr;
    for (int32_t field = 0; p && field <= 7; ++field) {
        p += std::strspn(p, " \t");
        p += std::strcspn(p, " \t");
    }
    if (p && std::strlen(p) > 3) {
        const char* open = std::strchr(p, '"');
        if (open) {
            p = open + 1;
            char key[source_tag_size];
            read_text_until(&p, "\"", 1, 0, key, source_tag_size);
            std::snprintf(member.source_tag, source_tag_size, "%-36s", key);
            if (*p == '"') {
                int32_t flag = 0;
                if (std::sscanf(p + 1, " %d", &flag) == 1)
                    member.byte_after_text = static_cast<uint8_t>(flag);
            }
        }
    }
    settle_source_key(member);
}

// A source key that is empty or the placeholder gets a fresh key of its own.
void settle_source_key(member_record& member)
{
    char placeholder[source_tag_size];
    std::snprintf(placeholder, sizeof placeholder, "%-36s", "GeneratedByVexa");
    std::string key(member.source_tag);
    key.erase(key.find_last_not_of(' ') + 1);
    if (!key.empty() && std::strncmp(member.source_tag, placeholder, source_tag_size - 1) != 0)
        return;
    new_guid_text(member.source_tag);
}
