#include "floor/project_grid_generation.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/error_state.h"
#include "core/text_fields.h"
#include "floor/project_grid_settings.h"
#include "model/drawing_grids.h"
#include "model/increment_list.h"

namespace {

constexpr int32_t increment_limit = 1000;
constexpr long long number_bound = 2147483643LL;

struct grid_list {
    int32_t* count;
    char (*labels)[label_size];
    double* locations;
    double* increments;
};

bool list_of(int32_t table_id, grid_list* list)
{
    if (table_id == 811)
        *list = {&pg_h_count, pg_h_label, pg_h_location, pg_h_increment};
    else if (table_id == 812)
        *list = {&pg_v_count, pg_v_label, pg_v_location, pg_v_increment};
    else
        return false;
    return true;
}

bool label_used(int32_t table_id, const std::string& label)
{
    grid_list list{};
    if (!list_of(table_id, &list))
        return false;
    for (int32_t k = 0; k < *list.count && k < grid_line_capacity; ++k)
        if (labels_equal(list.labels[k], label.c_str()))
            return true;
    return false;
}

// Letters and digits only; minus signs stay where `keep_minus` and no letter or digit came yet.
std::string cleaned(const char* text, bool keep_minus)
{
    std::string out;
    bool begun = false;
    for (const char* c = text; *c; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (std::isalnum(ch)) {
            out += static_cast<char>(ch);
            begun = true;
        } else if (ch == '-' && keep_minus && !begun) {
            out += '-';
        }
    }
    return out;
}

// One step of a counter of one to three capital letters; false when it runs out.
bool step_letters(std::string& letters, int32_t step)
{
    const char first = step > 0 ? 'A' : 'Z';
    const char last = step > 0 ? 'Z' : 'A';
    const auto next = [step](char c) { return static_cast<char>(c + step); };
    char& end = letters.back();
    if (end != last) {
        end = next(end);
        return true;
    }
    switch (letters.size()) {
    case 1: letters = std::string(2, first); return true;
    case 2:
        letters = letters[0] == last ? std::string(3, first) : std::string{next(letters[0]), first};
        return true;
    default:
        if (letters[0] == last)
            return false;
        letters = letters[1] == last ? std::string{next(letters[0]), first, first}
                                     : std::string{letters[0], next(letters[1]), first};
        return true;
    }
}

void add_line(const grid_list& list, const char* label, double location)
{
    if (*list.count >= grid_line_capacity)
        return;
    std::snprintf(list.labels[*list.count], label_size, "%s", label);
    pad_text(list.labels[*list.count], label_size - 1);
    list.locations[*list.count] = location;
    ++*list.count;
}

bool line_at(const grid_list& list, double location)
{
    for (int32_t k = 0; k < *list.count; ++k)
        if (list.locations[k] == location)
            return true;
    return false;
}

} // namespace

void next_grid_label(int32_t table_id, char* label, int32_t* status)
{
    char kept[label_size];
    std::snprintf(kept, sizeof kept, "%s", label);
    std::string text;
    for (const char* c = label; *c && text.size() < label_size - 1; ++c)
        text += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    text = cleaned(text.c_str(), true);
    const int32_t step = grid_label_order < 0 ? -1 : 1;
    bool stepped = true;
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text.back()))) {
        size_t start = text.size();
        while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
            --start;
        const bool negative = text[0] == '-';
        std::string prefix = text.substr(0, start);
        if (negative && start > 0 && prefix.find_first_not_of('-') == std::string::npos)
            prefix.clear();  // the sign belongs to the number
        long long number = std::stoll(text.substr(start, 18)) * (negative && prefix.empty() ? -1 : 1);
        do {
            number += step;
            text = prefix + std::to_string(number);
            stepped = (number < 0 ? -number : number) < number_bound;
        } while (stepped && label_used(table_id, text));
    } else if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back()))) {
        size_t start = text.size();
        while (start > 0 && text.size() - start < 3 && std::isalpha(static_cast<unsigned char>(text[start - 1])))
            --start;
        const std::string prefix = text.substr(0, start);
        std::string letters = text.substr(start);
        do {
            stepped = step_letters(letters, step);
            text = prefix + letters;
        } while (stepped && label_used(table_id, text));
    }
    if (stepped) {
        std::snprintf(label, label_size, "%s", text.c_str());
        pad_text(label, label_size - 1);
    } else {
        std::memcpy(label, kept, sizeof kept);
    }
    *status = stepped ? -1 : 0;
}

void sort_project_grid(int32_t table_id)
{
    grid_list list{};
    if (!list_of(table_id, &list))
        return;
    const int32_t n = *list.count;
    for (int32_t i = 0; i < n; ++i) {
        int32_t best = i;
        for (int32_t j = i + 1; j < n; ++j)
            if (list.locations[j] < list.locations[best])
                best = j;
        if (best == i)
            continue;
        char label[label_size];
        std::memcpy(label, list.labels[best], label_size);
        const double location = list.locations[best];
        std::memmove(list.labels[i + 1], list.labels[i], static_cast<size_t>(best - i) * label_size);
        std::memmove(&list.locations[i + 1], &list.locations[i], static_cast<size_t>(best - i) * sizeof(double));
        std::memcpy(list.labels[i], label, label_size);
        list.locations[i] = location;
    }
    for (int32_t i = 0; i < n; ++i)
        list.increments[i] = i == 0 ? 0.0 : list.locations[i] - list.locations[i - 1];
}

int32_t pg_generate(int32_t table_id)
{
    grid_list list{};
    if (!list_of(table_id, &list)) {
        sort_project_grid(table_id);
        return 1;
    }
    if (error_id != 0)
        return 0;
    const int32_t direction = table_id == 811 ? 0 : 1;
    std::vector<double> increments(increment_limit);
    int32_t count = 0;
    parse_increments(grid_generation_increments[direction], &count, increments.data(), increment_limit);
    char label[label_size + 8];
    // A blank start label starts the lists as a new model does: 1 across, A along.
    std::string start = cleaned(grid_start_labels[direction], direction == 1);
    if (start.empty())
        start = direction == 0 ? "1" : "A";
    std::snprintf(label, label_size, "%s", start.c_str());
    pad_text(label, label_size - 1);
    if (label_used(table_id, label)) {
        error_id = 1008;
        return 0;
    }
    double location = grid_start_locations[direction];
    if (!line_at(list, location))
        add_line(list, label, location);
    for (int32_t k = 0; k < count; ++k) {
        location += increments[static_cast<size_t>(k)];
        int32_t status = 0;
        next_grid_label(table_id, label, &status);
        if (status == -1 && !line_at(list, location))
            add_line(list, label, location);
    }
    int32_t status = 0;
    next_grid_label(table_id, label, &status);
    std::snprintf(grid_start_labels[direction], label_size, "%s", label);
    grid_start_locations[direction] = location + (count > 0 ? increments[static_cast<size_t>(count - 1)] : 0.0);
    sort_project_grid(table_id);
    return 1;
}
