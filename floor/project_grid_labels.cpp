#include "floor/project_grid_labels.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/text_fields.h"
#include "model/drawing_grids.h"

namespace {

// The next label in counting order: "A9" -> "A10", "B" -> "C", "Z" -> "AA", "AZ" -> "BA".
std::string successor(const std::string& label)
{
    size_t end = label.size();
    if (end > 0 && std::isdigit(static_cast<unsigned char>(label[end - 1]))) {
        size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(label[start - 1])))
            --start;
        const long number = std::strtol(label.c_str() + start, nullptr, 10);
        return label.substr(0, start) + std::to_string(number + 1);
    }
    if (end > 0 && std::isalpha(static_cast<unsigned char>(label[end - 1]))) {
        std::string next = label;
        size_t k = end;
        while (k > 0 && std::isalpha(static_cast<unsigned char>(next[k - 1]))) {
            char& c = next[k - 1];
            const bool lower = std::islower(static_cast<unsigned char>(c));
            if (c != 'Z' && c != 'z') {
                ++c;
                return next;
            }
            c = lower ? 'a' : 'A';
            --k;
        }
        next.insert(k, 1, std::isupper(static_cast<unsigned char>(next[k])) ? 'A' : 'a');
        return next;
    }
    return label + "1";
}

bool taken(int32_t direction, const char* padded)
{
    const int32_t count = direction == 0 ? pg_h_count : pg_v_count;
    char other[label_size];
    for (int32_t k = 0; k < count; ++k) {
        std::snprintf(other, sizeof other, "%.*s", label_size - 1, direction == 0 ? pg_h_label[k] : pg_v_label[k]);
        pad_text(other, label_size - 1);
        if (compare_nocase(other, padded) == 0)
            return true;
    }
    return false;
}

} // namespace

void next_free_grid_label(int32_t direction, char* label)
{
    std::string candidate(label, strnlen(label, label_size - 1));
    while (!candidate.empty() && candidate.back() == ' ')
        candidate.pop_back();
    char padded[label_size];
    // Every candidate is a new text, so the walk ends at the first free one.
    for (;;) {
        candidate = successor(candidate);
        std::snprintf(padded, sizeof padded, "%s", candidate.c_str());
        pad_text(padded, label_size - 1);
        if (!taken(direction, padded) || candidate.size() >= static_cast<size_t>(label_size - 1))
            break;
    }
    std::memcpy(label, padded, label_size);
}
