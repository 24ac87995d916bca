#include "analysis/response_curve_library.h"

#include <cstdio>

char spectra_names[spectra_capacity][spectrum_name_size];

void read_spectra_library(int32_t* count)
{
    static const char* const builtin[] = {
        "UBC 91,94 Design Spectra, SoilType 1",
        "UBC 91,94 Design Spectra, SoilType 2",
        "UBC 91,94 Design Spectra, SoilType 3",
        "UBC 97, Parametric Design Spectra",
        "IBC 2000, Parametric Design Spectra",
        "IS1893:02 Design Spectra, SoilType 1",
        "IS1893:02 Design Spectra, SoilType 2",
        "IS1893:02 Design Spectra, SoilType 3",
        "NTC - 2004 Zone I",
        "NTC - 2004 Zone II",
        "NTC - 2004 Zone IIIa",
        "NTC - 2004 Zone IIIb",
        "NTC - 2004 Zone IIIc",
        "NTC - 2004 Zone IIId",
        "ASCE 2005, Parametric Design Spectra",
        "NBC 2005, Parametric Design Spectra",
        "ASCE 2010, Parametric Design Spectra",
    };
    int32_t n = 0;
    for (const char* name : builtin)
        std::snprintf(spectra_names[n++], spectrum_name_size, "%s", name);
    *count = n;
}
