#include "connections/seismic_factors.h"

#include <cstring>

double seismic_vertical_factor = 0.0;
double seismic_overstrength[2] = {1.0, 1.0};
double seismic_redundancy[2] = {1.0, 1.0};

double seismic_factor_by_kind(int32_t kind, int32_t direction)
{
    const bool horizontal = direction == 0 || direction == 1;
    switch (kind) {
    case 1:
        return seismic_vertical_factor;
    case 2:
        return horizontal ? seismic_overstrength[direction] : 1.0;
    case 3:
        return horizontal ? seismic_redundancy[direction] : 1.0;
    default:
        return 1.0;
    }
}

namespace {

// The text behind `prefix` when the entry starts with prefix + `then` (and, when `axis`, a
// direction letter after that), copied into code.
bool prefixed(const char* entry, const char* prefix, const char* then, bool axis, char code[12])
{
    if (entry == nullptr)
        return false;
    const size_t p = std::strlen(prefix), t = std::strlen(then);
    if (std::strncmp(entry, prefix, p) != 0 || std::strncmp(entry + p, then, t) != 0)
        return false;
    if (axis && std::strchr("XYZ", entry[p + t]) == nullptr)
        return false;
    if (axis && entry[p + t] == '\0')
        return false;
    std::strncpy(code, entry + p, 11);
    code[11] = '\0';
    return true;
}

}  // namespace

bool combination_sds_entry(const char* entry, char code[12]) { return prefixed(entry, "Sds*", "DL", false, code); }
bool combination_omega_entry(const char* entry, char code[12]) { return prefixed(entry, "Om*", "EL", false, code); }
bool combination_rho_entry(const char* entry, char code[12]) { return prefixed(entry, "Rho*", "EL", false, code); }
bool combination_omega_spectral_entry(const char* entry, char code[12])
{
    return prefixed(entry, "Om*", "S", true, code);
}
bool combination_rho_spectral_entry(const char* entry, char code[12])
{
    return prefixed(entry, "Rho*", "S", true, code);
}
