#include "files/fnd_point_insert.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/text_fields.h"
#include "files/fnd_row_deletes.h"
#include "mesh/fnd_mesh_state.h"
#include "model/fnd_definitions.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

namespace {

void raise_from(int32_t& reference, int32_t point)
{
    if (reference >= point)
        ++reference;
}

// Every reference to point `point` (from 1) or a later one moves up by one.
void renumber_points_from(int32_t point)
{
    for_each_fnd_point_reference([point](int32_t& reference) { raise_from(reference, point); });
}

// The numbers n for which prefix + n names a point, as labels compare (trimmed, case ignored).
// The search starts at the point count and finds a free number within as many steps as there
// are points, so twice the capacity holds every number it can meet.
struct taken_numbers {
    int32_t runs_open = 0;
    bool known = false;
    std::string prefix;  // as given, cut to the width the label text takes
    int32_t count = 0;   // the point count the numbers were read at
    std::vector<uint8_t> taken;
};

taken_numbers numbers;

char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The number a label carries after the prefix `stem` (already left-trimmed and folded), or 0
// when the label is not the stem followed by a number written as "%d" writes it.
int64_t number_after(const char* label, const std::string& stem)
{
    while (*label == ' ')
        ++label;
    size_t length = std::strlen(label);
    while (length > 0 && label[length - 1] == ' ')
        --length;
    if (length <= stem.size() || length - stem.size() > 10)
        return 0;
    for (size_t i = 0; i < stem.size(); ++i)
        if (fold(label[i]) != stem[i])
            return 0;
    const char* digits = label + stem.size();
    const size_t count = length - stem.size();
    if (digits[0] < '1' || digits[0] > '9')
        return 0;
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return 0;
        value = value * 10 + (digits[i] - '0');
    }
    return value;
}

void read_taken_numbers(const std::string& prefix, int32_t count)
{
    std::string stem;
    size_t start = 0;
    while (start < prefix.size() && prefix[start] == ' ')
        ++start;
    for (size_t i = start; i < prefix.size(); ++i)
        stem += fold(prefix[i]);
    numbers.prefix = prefix;
    numbers.count = count;
    numbers.taken.assign(2 * static_cast<size_t>(fnd_point_capacity) + 2, 0);
    for (int32_t i = 0; i < count; ++i) {
        const int64_t n = number_after(fnd_points[i].label, stem);
        if (n > 0 && n < static_cast<int64_t>(numbers.taken.size()))
            numbers.taken[static_cast<size_t>(n)] = 1;
    }
    numbers.known = true;
}

// The first number from `count` (the point count before the insert, plus one) whose label no
// point among the first `count` holds; `count` includes the new row, which holds no label yet.
int32_t first_free_number(const char* prefix, int32_t count)
{
    char cut[32];
    std::snprintf(cut, sizeof cut, "%.20s", prefix ? prefix : "");
    if (numbers.runs_open == 0 || !numbers.known || numbers.prefix != cut || numbers.count != count - 1)
        read_taken_numbers(cut, count);
    int32_t number = count;
    while (number < static_cast<int32_t>(numbers.taken.size()) && numbers.taken[static_cast<size_t>(number)])
        ++number;
    if (number < static_cast<int32_t>(numbers.taken.size()))
        numbers.taken[static_cast<size_t>(number)] = 1;
    numbers.count = count;
    return number;
}

}  // namespace

int32_t insert_fnd_point(double z, double x, const char* prefix, int32_t row, int32_t* count)
{
    if (!count || *count >= fnd_point_capacity || row < 0 || row > *count)
        return -1;
    std::memmove(&fnd_points[row + 1], &fnd_points[row],
                 sizeof(fnd_point) * static_cast<size_t>(*count - row));
    ++*count;
    renumber_points_from(row + 1);

    fnd_point& point = fnd_points[row];
    init_fnd_point(&point);
    point.z = z;
    point.x = x;
    // The new row still holds no label, so labels are looked for among the others only.
    point.label[0] = '\0';
    char label[64];
    std::snprintf(label, sizeof label, "%.20s%d", prefix ? prefix : "", first_free_number(prefix, *count));
    set_padded_text(point.label, label, label_size - 1);
    model_saved = 0;
    return row;
}

fnd_point_insert_run::fnd_point_insert_run()
{
    if (numbers.runs_open++ == 0)
        numbers.known = false;
}

fnd_point_insert_run::~fnd_point_insert_run()
{
    if (--numbers.runs_open == 0) {
        numbers.known = false;
        numbers.taken = std::vector<uint8_t>();
    }
}

void clear_generated_points()
{
    fnd_plate_count = 0;
    fnd_mesh_built = 0;
    // Only the plates should name generated points. Anything else that does goes with its point
    // through the full delete, so that no reference is left on a removed point.
    std::vector<uint8_t> named(static_cast<size_t>(fnd_point_count) + 1, 0);
    for_each_fnd_point_reference([&named](int32_t& reference) {
        if (reference >= 1 && reference < static_cast<int32_t>(named.size()))
            named[static_cast<size_t>(reference)] = 1;
    });
    for (int32_t row = fnd_point_count - 1; row >= 0; --row)
        if (fnd_points[row].point_kind == fnd_point_kind_generated && named[static_cast<size_t>(row) + 1])
            delete_point_row(row);

    // The rest go in one pass; every reference moves to its point's new number.
    const int32_t before = fnd_point_count;
    std::vector<int32_t> new_number(static_cast<size_t>(before) + 1, 0);
    int32_t kept = 0;
    for (int32_t row = 0; row < before; ++row) {
        if (fnd_points[row].point_kind == fnd_point_kind_generated)
            continue;
        if (kept != row)
            fnd_points[kept] = fnd_points[row];
        new_number[static_cast<size_t>(row) + 1] = ++kept;
    }
    if (kept == before)
        return;
    for_each_fnd_point_reference([&new_number, before](int32_t& reference) {
        if (reference >= 1 && reference <= before)
            reference = new_number[static_cast<size_t>(reference)];
    });
    fnd_point_count = kept;
    model_saved = 0;
}
