#include "connections/seismic_combinations.h"

#include <cstring>

#include "core/text_fields.h"
#include "model/frame_tables.h"

namespace {

const char* const seismic_categories[] = {"EL", "ELX", "ELY", "ELZ", "ELX+Z", "ELX-Z", "ELZ+X", "ELZ-X",
                                          "ELX+Y", "ELX-Y", "ELY+X", "ELY-X", "ELY+Z", "ELY-Z", "ELZ+Y", "ELZ-Y"};

bool starts_with(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool spectral_axis(char c)
{
    return c == 'X' || c == 'Y' || c == 'Z';
}

// Calls `test` with each entry label (trimmed) whose factor is not zero; true when one passes.
template <typename Test>
bool any_loaded_entry(int32_t combination, Test test)
{
    if (!LC_data || combination < 0 || combination >= LC_count)
        return false;
    const load_combination_record& lc = LC_data[combination];
    for (int32_t e = 0; e < combination_entries; ++e) {
        if (lc.factors[e] == 0.0)
            continue;
        char label[label_size];
        std::memcpy(label, lc.entry_labels[e], label_size);
        label[label_size - 1] = '\0';
        if (test(static_cast<const char*>(trim_copy(label, 2))))
            return true;
    }
    return false;
}

}  // namespace

int32_t combination_has_seismic_category(int32_t combination)
{
    return any_loaded_entry(combination, [](const char* label) {
        if (starts_with(label, "Om*"))
            label += 3;
        else if (starts_with(label, "Rho*"))
            label += 4;
        for (const char* category : seismic_categories)
            if (std::strcmp(label, category) == 0)
                return true;
        return false;
    }) ? 1 : 0;
}

int32_t combination_has_seismic_load(int32_t combination)
{
    return any_loaded_entry(combination, [](const char* label) {
        return starts_with(label, "Om*EL") || (starts_with(label, "Rho*S") && spectral_axis(label[5])) ||
               (label[0] == 'S' && spectral_axis(label[1]));
    }) ? 1 : 0;
}
