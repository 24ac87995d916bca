#include "sections/shapes/shape_types.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace {

struct type_entry {
    int32_t code;
    const char* name;
    int32_t family;
    const char* picture;
};

constexpr type_entry type_table[] = {
    {1, "Wide Flange", 1, "SHP1"},      {2, "Tube", 1, "SHP2"},          {3, "Pipe", 1, "SHP3"},
    {4, "Channel", 1, "SHP4"},          {5, "WT", 1, "SHP5"},            {6, "LL", 1, "SHP6"},
    {7, "L", 1, "SHP7"},                {8, "Rectangular", 1, "SHP8"},   {9, "Round", 1, "SHP9"},
    {88, "Rectangular Single", 3, "SHP99"}, {89, "Round", 3, "SHP99"},   {91, "Tap WF", 1, "SHP91"},
    {99, "Arbitary", 0, "SHP99"},       {200, "CU", 2, "SHP200"},        {201, "CS", 2, "SHP201"},
    {202, "ZU", 2, "SHP202"},           {203, "ZS", 2, "SHP203"},        {204, "HU", 2, "SHP204"},
    {205, "HDS", 2, "SHP205"},          {206, "RimTrack", 2, "SHP206"},  {207, "TRJoist", 2, "SHP207"},
    {250, "Rectangular", 5, "SHP99"},   {251, "Round", 5, "SHP99"},      {252, "L", 5, "SHP99"},
    {253, "T", 5, "SHP99"},             {300, "K Joist", 7, "SHP99"},    {301, "LH Joist", 7, "SHP99"},
    {302, "DLH Joist", 7, "SHP99"},     {303, "SLH Joist", 7, "SHP99"},  {304, "KCS Joist", 7, "SHP99"},
    {305, "Joist Girder", 7, "SHP99"},  {400, "Wood Joist", -1, "SHP99"}, {410, "Parallam", -1, "SHP99"},
    {411, "Microlam", -1, "SHP99"},     {420, "Versalam", -1, "SHP99"},  {450, "Wide Flange", 6, "SHPALUM1"},
    {451, "Wide Flange", 6, "SHPALUM1"}, {452, "Zee", 6, "SHPALUM9"},    {453, "WT", 6, "SHPALUM5"},
    {454, "Rectangular", 6, "SHPALUM8"}, {455, "Rectangular", 6, "SHPALUM8"}, {456, "Rectangular", 6, "SHPALUM8"},
    {457, "L", 6, "SHPALUM7"},          {458, "LL", 6, "SHPALUM6"},      {459, "Channel", 6, "SHPALUM4"},
    {460, "Pipe", 6, "SHPALUM3"},       {461, "Tube", 6, "SHPALUM2"},
};

const type_entry* find_type(int32_t code)
{
    for (const type_entry& entry : type_table)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

using K = shape_slot_kind;
constexpr K L = K::length, A = K::area, S = K::modulus, I = K::inertia, W = K::warping, D = K::angle,
            F = K::factor;

constexpr shape_slot_row wf_left[] = {{"Depth", 1, L}, {"Flange Width", 3, L}, {"Flange Thick", 4, L},
                                      {"Web Thick", 2, L}, {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}, {"J", 10, I}};
constexpr shape_slot_row wf_right[] = {{"Zyy", 9, S}, {"Zzz", 8, S},  {"Cw", 11, W},   {"Wno", 12, A},
                                       {"Sw", 13, I}, {"rT", 5, L},   {"kdes", 16, L}, {"kdet", 19, L}};
constexpr shape_slot_row tube_left[] = {{"Depth", 1, L}, {"Width", 3, L}, {"Wall Thick", 2, L}, {"Area", 0, A},
                                        {"Iyy", 7, I},   {"Izz", 6, I},   {"J", 10, I}};
constexpr shape_slot_row z2_right[] = {{"Zyy", 9, S}, {"Zzz", 8, S}};
constexpr shape_slot_row pipe_left[] = {{"Diameter", 1, L}, {"Wall Thick", 2, L}, {"Area", 0, A},
                                        {"Iyy", 7, I},      {"Izz", 6, I},        {"J", 10, I}};
constexpr shape_slot_row z_right[] = {{"Z", 9, S}};
constexpr shape_slot_row channel_right[] = {{"Zyy", 9, S}, {"Zzz", 8, S}, {"Cw", 11, W}, {"x_bar", 12, L},
                                            {"eo", 13, L}};
constexpr shape_slot_row wt_right[] = {{"Zyy", 9, S}, {"Zzz", 8, S}, {"y_bar", 13, L}, {"ro", 14, L}, {"Cw", 11, W}};
constexpr shape_slot_row ll_left[] = {{"Depth", 1, L}, {"Flange Width", 3, L}, {"Leg Thick", 2, L}, {"k", 16, L},
                                      {"Space", 5, L}, {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}, {"J", 10, I}};
constexpr shape_slot_row l_left[] = {{"Long Leg", 1, L}, {"Short Leg", 3, L}, {"Leg Thick", 2, L}, {"k", 16, L},
                                     {"Area", 0, A},     {"Iyy", 7, I},       {"Izz", 6, I},       {"J", 10, I}};
constexpr shape_slot_row l_right[] = {{"rZ", 5, L}};
constexpr shape_slot_row bar_left[] = {{"Depth", 1, L}, {"Width", 3, L}, {"Area", 0, A},
                                       {"Iyy", 7, I},   {"Izz", 6, I},   {"J", 10, I}};
constexpr shape_slot_row round_left[] = {{"Diameter", 1, L}, {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I},
                                         {"J", 10, I}};
constexpr shape_slot_row tapered_left[] = {{"Depth", 1, L},     {"Web Thick", 2, L}, {"bf_top", 3, L},
                                           {"tf_top", 4, L},    {"bf_bottom", 5, L}, {"tf_bottom", 8, L},
                                           {"Area", 0, A},      {"Iyy", 7, I},       {"Izz", 6, I},
                                           {"J", 10, I},        {"Zyy", 16, S},      {"Zzz", 17, S}};
constexpr shape_slot_row tapered_right[] = {{"Depth", 12, L},    {"Web Thick", 13, L}, {"bf_top", 14, L},
                                            {"tf_top", 15, L},   {"bf_bottom", 9, L},  {"tf_bottom", 11, L},
                                            {"Area", 18, A},     {"Iyy", 19, I},       {"Izz", 20, I},
                                            {"J", 21, I},        {"Zyy", 22, S},       {"Zzz", 23, S}};
constexpr shape_slot_row general_left[] = {{"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}, {"J", 10, I},
                                           {"Max. Thick", 2, L}};
constexpr shape_slot_row general_right[] = {{"dy_top", 4, L},       {"dy_bot", 5, L},      {"dz_top", 12, L},
                                            {"dz_bot", 13, L},      {"As-zz Def", 8, F},   {"As-yy Def", 9, F},
                                            {"As-zz Stress", 14, F}, {"As-yy Stress", 15, F}};
constexpr shape_slot_row cu_left[] = {{"D", 1, L},   {"B", 3, L},   {"t", 2, L}, {"R", 5, L},
                                      {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}};
constexpr shape_slot_row cs_left[] = {{"D", 1, L},   {"B", 3, L},   {"t", 2, L},  {"R", 5, L},
                                      {"d", 4, L},   {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}};
constexpr shape_slot_row cu_right[] = {{"J", 10, I}, {"Cw", 11, W}, {"ro", 14, L},
                                       {"Xc", 8, L}, {"m", 9, L},   {"j", 12, L}};
constexpr shape_slot_row zu_right[] = {{"J", 10, I},   {"Cw", 11, W},  {"ro", 14, L},   {"r_min", 16, L},
                                       {"Iy2", 15, I}, {"Iz2", 12, I}, {"Theta", 13, D}};
constexpr shape_slot_row zs_left[] = {{"D", 1, L},     {"B", 3, L},    {"t", 2, L},   {"R", 5, L},   {"d", 4, L},
                                      {"Gamma", 8, D}, {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}};
constexpr shape_slot_row hds_left[] = {{"D", 1, L},   {"B", 3, L},   {"t", 2, L},   {"R", 5, L},  {"d", 4, L},
                                       {"b", 16, L},  {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}};
constexpr shape_slot_row hds_right[] = {{"J", 10, I},    {"Cw", 11, W}, {"ro", 14, L},
                                        {"x_bar", 8, L}, {"m", 9, L},   {"j", 12, L}};
constexpr shape_slot_row rim_left[] = {{"D", 1, L},   {"B", 3, L},    {"b", 16, L},  {"t", 2, L},
                                       {"R", 5, L},   {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I}};
constexpr shape_slot_row rim_right[] = {{"J", 10, I}, {"Cw", 11, W}, {"ro", 14, L},        {"x_bar", 8, L},
                                        {"m", 9, L},  {"j", 12, L},  {"Tab Depth", 17, L}};
constexpr shape_slot_row alum_wf_right[] = {{"R", 5, L}, {"ro", 15, L}, {"Cw", 11, W}};
constexpr shape_slot_row zee_right[] = {{"J", 10, I}, {"Cw", 11, W}, {"ro", 15, L}, {"Iy2", 12, I},
                                        {"Theta", 16, D}};
constexpr shape_slot_row alum_wt_right[] = {{"R", 5, L}, {"y_bar", 13, L}, {"ro", 15, L}, {"Cw", 11, W}};
constexpr shape_slot_row alum_l_left[] = {{"Long Leg", 1, L}, {"Short Leg", 3, L}, {"Leg Thick", 2, L},
                                          {"Area", 0, A},     {"Iyy", 7, I},       {"Izz", 6, I}, {"J", 10, I}};
constexpr shape_slot_row alum_l_right[] = {{"rZ", 14, L},    {"R", 5, L},   {"x_bar", 12, L},
                                           {"y_bar", 13, L}, {"ro", 15, L}, {"Cw", 11, W}};
constexpr shape_slot_row alum_ll_left[] = {{"Depth", 1, L}, {"Flange Width", 3, L}, {"Leg Thick", 2, L},
                                           {"Space", 4, L}, {"Area", 0, A}, {"Iyy", 7, I}, {"Izz", 6, I},
                                           {"J", 10, I}};
constexpr shape_slot_row alum_channel_right[] = {{"Cw", 11, W}, {"x_bar", 12, L}, {"R", 5, L}, {"xo", 14, L},
                                                 {"ro", 15, L}};

} // namespace

void shape_type_name(int32_t code, char* name)
{
    if (!name)
        return;
    const type_entry* entry = find_type(code);
    std::snprintf(name, shape_type_name_size, "%s", entry ? entry->name : "");
}

void shape_type_family(int32_t code, int32_t* family)
{
    const type_entry* entry = find_type(code);
    if (entry && entry->family >= 0)
        *family = entry->family;
}

const char* shape_type_picture(int32_t code)
{
    const type_entry* entry = find_type(code);
    return entry ? entry->picture : "SHP99";
}

shape_slot_layout shape_slot_rows(int32_t code)
{
    switch (code) {
    case 1: return {wf_left, wf_right};
    case 2: return {tube_left, z2_right};
    case 3: return {pipe_left, z_right};
    case 4: return {wf_left, channel_right};
    case 5: return {wf_left, wt_right};
    case 6: return {ll_left, wt_right};
    case 7: return {l_left, l_right};
    case 8: return {bar_left, z2_right};
    case 9: return {round_left, z_right};
    case 91: return {tapered_left, tapered_right};
    case 99: return {general_left, general_right};
    case 200: return {cu_left, cu_right};
    case 201:
    case 204: return {cs_left, cu_right};
    case 202: return {cu_left, zu_right};
    case 203: return {zs_left, zu_right};
    case 205: return {hds_left, hds_right};
    case 206: return {rim_left, rim_right};
    case 207: return {cs_left, rim_right};
    case 450:
    case 451: return {wf_left, alum_wf_right};
    case 452: return {cu_left, zee_right};
    case 453: return {wf_left, alum_wt_right};
    case 454:
    case 455:
    case 456: return {bar_left, {}};
    case 457: return {alum_l_left, alum_l_right};
    case 458: return {alum_ll_left, alum_wt_right};
    case 459: return {wf_left, alum_channel_right};
    case 460: return {pipe_left, {}};
    case 461: return {tube_left, {}};
    default: return {};
    }
}

double shape_slot_divisor(shape_slot_kind kind, double f)
{
    switch (kind) {
    case shape_slot_kind::length: return f;
    case shape_slot_kind::area: return f * f;
    case shape_slot_kind::modulus: return f * f * f;
    case shape_slot_kind::inertia: return f * f * f * f;
    case shape_slot_kind::warping: return std::pow(f, 6);
    case shape_slot_kind::angle: return std::numbers::pi / 180.0;
    case shape_slot_kind::factor: return 1.0;
    }
    return 1.0;
}

void shape_slot_unit(shape_slot_kind kind, const char* dimension_label, char* text, int32_t size)
{
    const char* power = "";
    switch (kind) {
    case shape_slot_kind::angle: std::snprintf(text, size, "deg"); return;
    case shape_slot_kind::factor: std::snprintf(text, size, "(factor)"); return;
    case shape_slot_kind::length: break;
    case shape_slot_kind::area: power = "^2"; break;
    case shape_slot_kind::modulus: power = "^3"; break;
    case shape_slot_kind::inertia: power = "^4"; break;
    case shape_slot_kind::warping: power = "^6"; break;
    }
    std::snprintf(text, size, "%.4s%s", dimension_label ? dimension_label : "", power);
}

void material_family_name(int32_t family, char* name)
{
    static const char* names[] = {"General",  "Hot Rolled", "Cold Formed",    "Wood",          "Masonry",
                                  "Concrete", "Aluminum",   "Steel Products", "Wood Products", "Online"};
    std::snprintf(name, 15, "%s", family >= 0 && family <= 9 ? names[family] : "  ");
}
