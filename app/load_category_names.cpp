#include "app/load_category_names.h"

namespace {

// The descriptions of the categories; those of HL, FL, PL, EPL, IL and the wind directions WL+X to
// WL-Z are not among this program's texts and stay empty.
const char* const names[65] = {
    "Dead Load", "Live Load", "Earthquake Load", "Wind Load", "Snow Load", "Roof Live Load",
    "Live Load Special (public assembly, garage, storage, etc.)",
    "Long Term Load (Creep, Shrinkage, Settlement, Thermal)", "Snow Load Nonshedding", "", "", "Rain Load", "", "",
    "", "Other Load 1", "Other Load 2", "Other Load 3", "Other Load 4", "Other Load 5", "Other Load 6",
    "Other Load 7", "Other Load 8", "Other Load 9", "Other Load 10", "Earthquake Load X", "Earthquake Load Y",
    "Earthquake Load Z", "Wind Load X", "Wind Load Y", "Wind Load Z", "", "", "", "", "", "",
    "Partial X Wind Load 1", "Partial X Wind Load 2", "Partial Z Wind Load 1", "Partial Z Wind Load 2",
    "Earthquake Load X Plus Z Eccentricity", "Earthquake Load X Minus Z Eccentricity",
    "Earthquake Load Z Plus X Eccentricity", "Earthquake Load Z Minus X Eccentricity", "Partial Y Wind Load 1",
    "Partial Y Wind Load 2", "Earthquake Load X Plus Y Eccentricity", "Earthquake Load X Minus Y Eccentricity",
    "Earthquake Load Y Plus X Eccentricity", "Earthquake Load Y Minus X Eccentricity",
    "Earthquake Load Y Plus Z Eccentricity", "Earthquake Load Y Minus Z Eccentricity",
    "Earthquake Load Z Plus Y Eccentricity", "Earthquake Load Z Minus Y Eccentricity", "Notional Load X",
    "Notional Load Y", "Notional Load Z", "Notional Load", "Wind Load Roof +X", "Wind Load Roof +Y",
    "Wind Load Roof +Z", "Wind Load Roof -X", "Wind Load Roof -Y", "Wind Load Roof -Z",
};

} // namespace

const char* load_category_name(int category)
{
    return category >= 0 && category < 65 ? names[category] : "";
}
