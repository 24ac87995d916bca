#include "app/design_code_names.h"

#include <cstring>

namespace {

struct code_name {
    int family;
    int code;
    const char* name;
};

// Every name fits the 24-byte buffer callers pass (23 characters plus terminator).
constexpr code_name code_names[] = {
    {1, 0, "None"},
    {1, 2, "AISC 2nd: LRFD"},
    {1, 3, "AISC 3rd: LRFD"},
    {1, 5, "BS 5950-1:2000"},
    {1, 7, "CSA S16.1-94"},
    {1, 8, "IS 800: 1998"},
    {1, 9, "AISC 9th: ASD"},
    {1, 71, "CSA S16-01"},
    {1, 72, "CSA S16-05"},
    {1, 81, "IS 800: 2007"},
    {1, 300, "ENV 1993-1-1:1992"},
    {1, 301, "NZS 3404: 1997"},
    {1, 302, "AS 4100-1998"},
    {1, 303, "AISC 13th(360-05): LRFD"},
    {1, 304, "AISC 13th(360-05): ASD"},
    {1, 305, "EN 1993-1-1:2005"},
    {1, 403, "AISC 14th(360-10): LRFD"},
    {1, 404, "AISC 14th(360-10): ASD"},

    {2, 0, "None"},
    {2, 2, "AISI 1999: LRFD"},
    {2, 9, "AISI 1999: ASD"},
    {2, 10, "AISI NAS-01: ASD"},
    {2, 11, "AISI NAS-01: LRFD"},
    {2, 12, "CANACERO 2001: ASD"},
    {2, 13, "CANACERO 2001: LRFD"},
    {2, 14, "CSA S136-01: LSD"},
    {2, 15, "AISI NAS-04: ASD"},
    {2, 16, "AISI NAS-04: LRFD"},
    {2, 17, "AISI NAS-07: ASD"},
    {2, 18, "AISI NAS-07: LRFD"},
    {2, 19, "CANACERO 2004: ASD"},
    {2, 20, "CANACERO 2004: LRFD"},
    {2, 21, "CANACERO 2007: ASD"},
    {2, 22, "CANACERO 2007: LRFD"},
    {2, 23, "CSA S136-04: LSD"},
    {2, 24, "CSA S136-07: LSD"},

    {3, 0, "None"},
    {3, 2, "AF&PA NDS-01: ASD"},
    {3, 3, "AF&PA NDS-05/08: ASD"},
    {3, 9, "AF&PA NDS-97: ASD"},

    {4, 0, "None"},
    {4, 1, "UBC 1997: ASD"},
    {4, 2, "UBC 1997: Strength"},
    {4, 3, "ACI 530-99: ASD"},
    {4, 4, "ACI 530-02: ASD"},
    {4, 5, "ACI 530-02: Strength"},
    {4, 6, "ACI 530-05: ASD"},
    {4, 7, "ACI 530-05: Strength"},
    {4, 8, "ACI 530-08: ASD"},
    {4, 9, "ACI 530-08: Strength"},

    {5, 0, "None"},
    {5, 1, "ACI 318-99"},
    {5, 2, "ACI 318-02"},
    {5, 3, "ACI 318-05"},
    {5, 4, "BS 8110-1: 1997"},
    {5, 5, "EC 2-1992"},
    {5, 6, "CSA A23.3-94"},
    {5, 7, "IS 456: 2000"},
    {5, 8, "AS 3600-2001"},
    {5, 9, "NZS 3101: 1995"},
    {5, 10, "NTC-DF 2004"},
    {5, 12, "ACI 318-08"},
    {5, 13, "BS EN 1992-1-1: 2004"},
    {5, 14, "CSA A23.3-04"},
    {5, 15, "SBC 304-2007"},
    {5, 16, "ACI 318-11"},

    {6, 0, "None"},
    {6, 1, "AA ADM1-00: ASD"},
    {6, 2, "AA ADM1-00: LRFD"},
    {6, 3, "AA ADM1-05: ASD"},
    {6, 4, "AA ADM1-05: LRFD"},

    {-2, 0, "None"},
    {-2, 1, "UBC 1997"},
    {-2, 2, "IBC 2000"},
    {-2, 3, "CBC 2001"},
    {-2, 4, "ASCE 7-02"},
    {-2, 5, "ASCE 7-05"},
    {-2, 6, "IS 1893: 2002"},
    {-2, 7, "NTC 2004"},
    {-2, 8, "NBC 2005"},
    {-2, 9, "ASCE 7-10"},

    {-1, 0, "None"},
    {-1, 1, "ASCE 7-95"},
    {-1, 2, "ASCE 7-98"},
    {-1, 3, "ASCE 7-02"},
    {-1, 4, "ASCE 7-05"},
    {-1, 5, "IS 875: 1987"},
    {-1, 6, "NTC 2004"},
    {-1, 7, "NBC 2005"},
    {-1, 8, "ASCE 7-10"},
};

constexpr bool names_fit()
{
    for (const code_name& entry : code_names) {
        int length = 0;
        while (entry.name[length] != '\0')
            ++length;
        if (length >= code_name_size)
            return false;
    }
    return true;
}
static_assert(names_fit(), "a code name is longer than the callers' buffers");

} // namespace

int get_code_name(int family, int code, char* name)
{
    name[0] = '\0';
    for (const code_name& entry : code_names) {
        if (entry.family == family && entry.code == code) {
            std::strcpy(name, entry.name);
            return 1;
        }
    }
    return 0;
}

int is_special_code_char(int value)
{
    return (value >= 91 && value <= 120) || value == 900 || value == 910 ? 1 : 0;
}
