#include "floor/unique_labels.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"
#include "model/wall_tables.h"
#include "settings/settings_values.h"

namespace {

constexpr int32_t foundation_variant = 3;

template <class Row>
int32_t find_in_rows(const Row* rows, int32_t count, const char* label)
{
    for (int32_t i = 0; rows && i < count; ++i)
        if (labels_equal(rows[i].label, label))
            return i;
    return -1;
}

const char* default_stem(int32_t kind)
{
    switch (kind) {
    case label_kind_joint: return program_settings.jointprefix;
    case label_kind_member: return program_settings.memberprefix;
    case label_kind_plate: return program_settings.plateprefix;
    case label_kind_solid: return program_settings.solidprefix;
    case label_kind_wall_panel: return program_settings.wallpanelprefix;
    }
    return "";
}

// Free when nobody holds it, or only the item whose number was given (relabelling in place).
bool label_free(int32_t kind, const char* label, int32_t own_number)
{
    int32_t found = find_kind_label(kind, label);
    return found < 0 || found + 1 == own_number;
}

// Trimmed and lowered as labels_equal compares, so that equal labels share a key.
std::string label_key(const char* label)
{
    if (!label)
        return std::string();
    const char* start = label;
    while (*start == ' ')
        ++start;
    size_t n = std::strlen(start);
    while (n > 0 && start[n - 1] == ' ')
        --n;
    std::string key(start, n);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

struct plate_label_index {
    int32_t batches_open = 0;
    const plate_record* rows = nullptr;
    int32_t rows_read = 0;
    // Key to the first row holding it, as the plain scan finds it.
    std::unordered_map<std::string, int32_t> first_row;
};

plate_label_index plate_index;

void index_plate_row(int32_t row)
{
    std::string key = label_key(fnd_plate_data[row].label);
    // A blank row (a new plate not labelled yet) is left to the plain scan.
    if (key.empty())
        return;
    auto [at, added] = plate_index.first_row.try_emplace(std::move(key), row);
    if (!added && row < at->second)
        at->second = row;
}

void reread_plates()
{
    plate_index.first_row.clear();
    plate_index.rows = fnd_plate_data;
    plate_index.rows_read = 0;
}

// Brings the index up to the table; the lowest row holding `label`, or -1.
int32_t find_indexed_plate(const char* label)
{
    if (plate_index.rows != fnd_plate_data || fnd_plate_count < plate_index.rows_read)
        reread_plates();
    for (; plate_index.rows_read < fnd_plate_count; ++plate_index.rows_read)
        index_plate_row(plate_index.rows_read);
    auto at = plate_index.first_row.find(label_key(label));
    return at == plate_index.first_row.end() ? -1 : at->second;
}

int32_t find_fnd_plate(const char* label)
{
    // A blank label matches blank rows, which the index leaves out.
    if (plate_index.batches_open == 0 || !fnd_plate_data || label_key(label).empty())
        return find_in_rows(fnd_plate_data, fnd_plate_count, label);
    int32_t row = find_indexed_plate(label);
    if (row < 0 || (row < fnd_plate_count && labels_equal(fnd_plate_data[row].label, label)))
        return row;
    // A plate relabelled or removed behind the batch's back.
    reread_plates();
    return find_indexed_plate(label);
}

void write_label(char* label, const char* text)
{
    // A base and number past 32 characters are cut there.
    size_t n = std::strlen(text);
    if (n > static_cast<size_t>(label_length))
        n = label_length;
    std::memcpy(label, text, n);
    label[n] = '\0';
    pad_text(label, label_length);
}

}  // namespace

int32_t find_kind_label(int32_t kind, const char* label)
{
    bool foundation = product_variant == foundation_variant;
    switch (kind) {
    case label_kind_joint:
        for (int32_t i = 0; node_label && i < joint_count; ++i)
            if (labels_equal(node_label[i], label))
                return i;
        return -1;
    case label_kind_member:
        return foundation ? find_in_rows(fnd_beams, fnd_beam_count, label)
                          : find_in_rows(bm_data, member_count, label);
    case label_kind_plate:
        return foundation ? find_fnd_plate(label) : find_in_rows(plate_data, plate_count, label);
    case label_kind_solid: return find_in_rows(solid_data, solid_count, label);
    case label_kind_wall_panel: return find_in_rows(wallPanel, wall_panel_count, label);
    }
    return -1;
}

int32_t make_unique_label(int32_t kind, char* stem, int32_t number, char* label)
{
    if (std::strlen(stem) >= static_cast<size_t>(label_length))
        std::strcpy(stem, "TempVexa");
    const char* base = stem;
    if (stem[0] == '\0' || stem[0] == ' ' || (stem[0] >= '0' && stem[0] <= '9'))
        base = default_stem(kind);

    char text[96];
    std::snprintf(text, sizeof text, "%s%d", base, number);
    if (label_free(kind, text, number)) {
        write_label(label, text);
        return 0;
    }
    // With a suffix the label is never the item's own, so any holder makes it taken.
    for (char a = 'A'; a <= 'Z'; ++a) {
        std::snprintf(text, sizeof text, "%s%d%c", base, number, a);
        if (find_kind_label(kind, text) < 0) {
            write_label(label, text);
            return 0;
        }
    }
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            std::snprintf(text, sizeof text, "%s%d%c%c", base, number, a, b);
            if (find_kind_label(kind, text) < 0) {
                write_label(label, text);
                return 0;
            }
        }
    write_label(label, "    ");
    return 0;
}

plate_label_batch::plate_label_batch()
{
    if (plate_index.batches_open++ == 0)
        reread_plates();
}

plate_label_batch::~plate_label_batch()
{
    if (--plate_index.batches_open == 0) {
        plate_index.first_row = std::unordered_map<std::string, int32_t>();
        plate_index.rows = nullptr;
        plate_index.rows_read = 0;
    }
}

void note_plate_labelled(int32_t row)
{
    if (plate_index.batches_open == 0 || plate_index.rows != fnd_plate_data || row < 0 ||
        row >= plate_index.rows_read || row >= fnd_plate_count)
        return;
    index_plate_row(row);
}
