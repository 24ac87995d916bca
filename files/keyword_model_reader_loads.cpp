// The load sections of a keyword model file: basic load cases, joint loads and combinations.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/progress.h"
#include "core/product_variant.h"
#include "files/keyword_model_reader_records.h"
#include "files/keyword_model_reader_stage.h"
#include "files/tagged_text.h"
#include "platform/windows.h"

namespace {

// The frame programs' load categories; a case with a higher category has none.
constexpr int32_t frame_category_max = 65;

struct case_row {
    int32_t number;
    staged_load_case* load_case;
};

int32_t scan_case(const char* fields, void* context)
{
    staged_load_case* c = static_cast<case_row*>(context)->load_case;
    int32_t read = std::sscanf(fields, " %d %d %d %d %d %d %d %lf %lf %lf %d", &c->counts[0], &c->counts[1],
                               &c->counts[2], &c->counts[3], &c->counts[4], &c->counts[5], &c->category,
                               &c->gravity[0], &c->gravity[1], &c->gravity[2], &c->last);
    return read < 0 ? 0 : read;
}

void reset_case(staged_load_case& c)
{
    std::memset(&c, 0, sizeof c);
    std::memset(c.label, ' ', label_size - 1);
    c.last = -1;
}

int32_t scan_combination(const char* fields, void* context)
{
    auto* lc = static_cast<load_combination_record*>(context);
    int32_t unused = 0;
    int32_t read = std::sscanf(fields, " %d %d %d %d %d %lf %lf %lf %d %d %d %d %d %d %d %d %d %d %d %d %d",
                               &lc->srss, &lc->pdelta, &lc->solve, &lc->int_92, &lc->solved, &lc->asif, &lc->cd,
                               &lc->abif, &lc->int_128, &lc->service, &lc->design_hot_rolled,
                               &lc->design_cold_formed, &lc->design_wood, &lc->switch_152, &lc->switch_156,
                               &lc->design_concrete, &lc->design_footings, &unused, &lc->design_masonry,
                               &lc->design_connection, &lc->design_aluminum);
    return read < 0 ? 0 : read;
}

// The eight entries after a combination's settings: a quoted label up to its closing quote and a
// factor each.
void read_combination_entries(const char* record, load_combination_record& lc)
{
    const char* p = record;
    for (int32_t entry = 0; entry < combination_entries; ++entry) {
        const char* open = std::strchr(p, '"');
        if (!open)
            return;
        p = open + 1;
        char label[label_size];
        read_text_until(&p, "\"", 1, 0, label, label_size);
        if (*p != '"')
            return;
        ++p;
        std::snprintf(lc.entry_labels[entry], label_size, "%-32.32s", label);
        int32_t used = 0;
        if (std::sscanf(p, " %lf%n", &lc.factors[entry], &used) != 1)
            return;
        p += used;
    }
}

}  // namespace

int32_t read_model_basic_load_cases(const char* text, keyword_stage& stage)
{
    const char* tag = "[BASIC_LOAD_CASES]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_BASIC_LOAD_CASES]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    stage.has_load_cases = 1;
    stage.load_cases.assign(basic_load_case_capacity, staged_load_case{});
    for (staged_load_case& c : stage.load_cases)
        reset_case(c);
    count = clamp_to_capacity(tag, count, basic_load_case_capacity);
    int32_t ok = 1, recategorised = 0;
    char record[256];
    for (int32_t row = 0; row < count && ok; ++row) {
        int32_t number = 0, used = 0;
        copy_record(cursor, record, sizeof record);
        if (std::sscanf(record, " %d%n", &number, &used) != 1 || number < 1 || number > basic_load_case_capacity) {
            log_record_error(tag, row + 1, "The load case number lies outside 1 to 1000.");
            ok = 0;
            break;
        }
        // Skip the number so that the label is the record's first field.
        cursor += used;
        staged_load_case c;
        reset_case(c);
        record_label_field label{stage.lengths.lengths[11], label_size - 1, c.label};
        case_row context{number, &c};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_case, &context);
        if (!ok)
            break;
        if (c.category > frame_category_max) {
            c.category = 0;
            recategorised = 1;
        }
        for (int32_t& n : c.counts)
            if (n < 0)
                n = 0;
        if (product_variant == 1) {
            c.counts[4] = c.counts[5] = 0;
            c.gravity[2] = 0.0;
        }
        stage.load_cases[number - 1] = c;
    }
    free_text_image(block);
    if (recategorised) {
        char message[200];
        std::snprintf(message, sizeof message,
                      "BLC Categories greater than %d are not present in\nthis Version. Changing these Categories "
                      "to \"None\".",
                      frame_category_max);
        progress().notice(message, "Warning");
    }
    return ok;
}

namespace {

// Link codes of loads generated from the floor program survive only in the floor program.
int32_t kept_link_code(int32_t code)
{
    return product_variant == 0 ? code : 0;
}

// Reads a load list without labels: each record is parsed from its own copy after the record's
// initialiser ran.
template <typename Record, typename Parse>
int32_t read_load_list(const char* text, const char* tag, const char* end_tag, void (*init)(Record*),
                       std::vector<Record>& list, Parse parse)
{
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, end_tag, &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, load_list_capacity);
    list.assign(count, Record{});
    char record[512];
    for (int32_t row = 0; row < count; ++row) {
        init(&list[row]);
        cursor = copy_record(cursor, record, sizeof record);
        parse(record, list[row]);
    }
    free_text_image(block);
    return 1;
}

}  // namespace

int32_t read_model_node_loads(const char* text, keyword_stage& stage)
{
    stage.has_node_loads = 1;
    return read_load_list(text, "[NODE_LOADS]", "[END_NODE_LOADS]", init_node_load, stage.node_loads,
                          [](const char* record, node_load_record& load) {
                              std::sscanf(record, " %d %d %lf %d %d %d", &load.joint, &load.direction,
                                          &load.magnitude, &load.int_after_link, &load.companion_link, &load.link);
                              const int32_t code = load.companion_link;
                              if (product_variant == 2)
                                  load.companion_link = code == 2 || code == 4 || code == 6 ? code : 0;
                              else
                                  load.companion_link = kept_link_code(code);
                          });
}

int32_t read_model_point_loads(const char* text, keyword_stage& stage)
{
    return read_load_list(text, "[POINT_LOADS]", "[END_POINT_LOADS]", init_point_load, stage.point_loads,
                          [](const char* record, point_load_record& load) {
                              std::sscanf(record, " %d %d %lf %lf %d %d %lf %d", &load.member, &load.direction,
                                          &load.magnitude, &load.location, &load.companion_link, &load.int_two,
                                          &load.value_after_location, &load.link);
                              load.companion_link = kept_link_code(load.companion_link);
                          });
}

int32_t read_model_direct_distributed_loads(const char* text, keyword_stage& stage)
{
    return read_load_list(text, "[DIRECT_DISTRIBUTED_LOADS]", "[END_DIRECT_DISTRIBUTED_LOADS]",
                          init_direct_dist_load, stage.direct_dist_loads,
                          [](const char* record, direct_dist_load_record& load) {
                              std::sscanf(record, " %d %d %lf %lf %lf %lf %d %d %lf %lf %d", &load.member,
                                          &load.direction, &load.start_magnitude, &load.end_magnitude,
                                          &load.start_location, &load.end_location, &load.companion_link,
                                          &load.int_two, &load.values_after_locations[0],
                                          &load.values_after_locations[1], &load.link);
                              load.companion_link = kept_link_code(load.companion_link);
                          });
}

int32_t read_model_area_loads(const char* text, keyword_stage& stage)
{
    const int32_t joints = static_cast<int32_t>(stage.joints.size());
    return read_load_list(text, "[AREA_LOADS]", "[END_AREA_LOADS]", init_area_load, stage.area_loads,
                          [joints](const char* record, area_load_record& load) {
                              int32_t* j = load.joints;
                              std::sscanf(record, " %d %d %d %d %d %d %lf %d %d", &j[0], &j[1], &j[2], &j[3],
                                          &load.direction, &load.distribution, &load.magnitude,
                                          &load.int_after_joints, &load.link);
                              if (j[3] < 0 || j[3] > joints)
                                  j[3] = 0;  // three-joint area
                              load.link = kept_link_code(load.link);
                          });
}

int32_t read_model_surface_loads(const char* text, keyword_stage& stage)
{
    return read_load_list(text, "[SURFACE_LOADS]", "[END_SURFACE_LOADS]", init_surface_load, stage.surface_loads,
                          [](const char* record, surface_load_record& load) {
                              std::sscanf(record, " %d %d %lf %d %d %lf %lf %lf", &load.element, &load.direction,
                                          &load.magnitude, &load.element_kind, &load.link, &load.values[0],
                                          &load.values[1], &load.values[2]);
                          });
}

int32_t read_model_load_combinations(const char* text, keyword_stage& stage)
{
    const char* tag = "[LOAD_COMBINATIONS]";
    char* cursor = nullptr;
    int32_t count = 0, miscounted = 0;
    char* block = open_counted_section(text, tag, "[END_LOAD_COMBINATIONS]", &cursor, &count, &miscounted);
    if (!block)
        return !miscounted;
    count = clamp_to_capacity(tag, count, combination_capacity);
    stage.has_combinations = 1;
    stage.combinations.assign(count, load_combination_record{});
    int32_t ok = 1;
    char record[2048];
    for (int32_t row = 0; row < count && ok; ++row) {
        load_combination_record& lc = stage.combinations[row];
        init_load_combination(&lc);
        char* start = cursor;
        record_label_field label{stage.lengths.lengths[13], combination_label_size - 1, lc.label};
        ok = read_labelled_fields(&cursor, &label, 1, tag, row + 1, scan_combination, &lc);
        if (!ok)
            break;
        if (stage.version < 9.11 - 1e-7)
            lc.design_connection = lc.design_hot_rolled;
        // The entries follow the 21 settings; find them after the description's closing quote.
        copy_record(start, record, sizeof record);
        const char* after_label = std::strchr(record, '"');
        after_label = after_label ? std::strchr(after_label + 1, '"') : nullptr;
        if (after_label)
            read_combination_entries(after_label + 1, lc);
    }
    free_text_image(block);
    return ok;
}
