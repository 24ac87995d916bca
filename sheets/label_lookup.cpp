#include "sheets/label_lookup.h"

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

#include <algorithm>
#include <cstring>

namespace {

// The text blank-padded to a label's width, leading blanks kept as typed.
void padded(const char* text, char (&out)[label_length + 1])
{
    std::memset(out, ' ', label_length);
    out[label_length] = '\0';
    const size_t length = std::min(std::strlen(text), static_cast<size_t>(label_length));
    std::memcpy(out, text, length);
}

bool same_label(const char* field, const char* wanted)
{
    char label[label_length + 1];
    std::memcpy(label, field, label_length);
    label[label_length] = '\0';
    pad_text(label, label_length);
    return compare_nocase(label, wanted) == 0;
}

} // namespace

void find_label(int32_t kind, const char* text, int32_t* row)
{
    *row = -1;
    if (kind != label_kind_member || !text)
        return;
    char wanted[label_length + 1];
    padded(text, wanted);
    pad_text(wanted, label_length);
    if (product_variant == 3) {
        for (int32_t i = 0; i < fnd_beam_count && i < fnd_beam_capacity; ++i)
            if (same_label(fnd_beams[i].label, wanted)) {
                *row = i;
                return;
            }
        return;
    }
    for (int32_t i = 0; i < member_count && bm_data; ++i)
        if (same_label(bm_data[i].label, wanted)) {
            *row = i;
            return;
        }
}
