#include "sections/shapes/edit_shape_fields.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "core/error_state.h"
#include "sections/shapes/section_properties.h"

namespace {

using K = shape_slot_kind;
constexpr K L = K::length, A = K::area, S = K::modulus, I = K::inertia, W = K::warping, D = K::angle,
            F = K::factor;

constexpr int32_t error_out_of_range = 1108;
constexpr int32_t error_shear_factor = 1290;

constexpr edit_shape_field wide_flange[] = {
    {"Depth", 7052, 1, L, false},  {"Flange Width", 7053, 3, L, false}, {"Flange Thick", 7054, 4, L, false},
    {"Web Thick", 7055, 2, L, false}, {"Area", 7200, 0, A, false},      {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},    {"J", 7203, 10, I, false},           {"Zyy", 7204, 9, S, false},
    {"Zzz", 7205, 8, S, false},    {"Cw", 7212, 11, W, false},          {"Wno", 7213, 12, A, false},
    {"Sw", 7214, 13, I, false},    {"rT", 7215, 5, L, false},           {"k*des", 7074, 16, L, true},
    {"k*det", 7077, 19, L, true}};
constexpr edit_shape_field tube[] = {
    {"Depth", 7052, 1, L, false}, {"Width", 7053, 3, L, false}, {"Wall Thick", 7054, 2, L, false},
    {"Area", 7200, 0, A, false},  {"Iyy", 7201, 7, I, false},   {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},    {"Zyy", 7204, 9, S, false},   {"Zzz", 7205, 8, S, false}};
constexpr edit_shape_field pipe[] = {
    {"Diameter", 7052, 1, L, false}, {"Wall Thick", 7054, 2, L, false}, {"Area", 7200, 0, A, false},
    {"Iyy", 7201, 7, I, false},      {"Izz", 7202, 6, I, false},        {"J", 7203, 10, I, false},
    {"Z", 7204, 9, S, false}};
constexpr edit_shape_field channel[] = {
    {"Depth", 7052, 1, L, false},     {"Flange Width", 7053, 3, L, false}, {"Flange Thick", 7054, 4, L, false},
    {"Web Thick", 7055, 2, L, false}, {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},       {"J", 7203, 10, I, false},           {"Zyy", 7204, 9, S, false},
    {"Zzz", 7205, 8, S, false},       {"Cw", 7212, 11, W, false},          {"x_bar", 7216, 12, L, false},
    {"eo", 7217, 13, L, false}};
constexpr edit_shape_field wt[] = {
    {"Depth", 7052, 1, L, false},     {"Flange Width", 7053, 3, L, false}, {"Flange Thick", 7054, 4, L, false},
    {"Web Thick", 7055, 2, L, false}, {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},       {"J", 7203, 10, I, false},           {"Zyy", 7204, 9, S, false},
    {"Zzz", 7205, 8, S, false},       {"y_bar", 7218, 13, L, false},       {"ro", 7219, 14, L, false},
    {"Cw", 7212, 11, W, false}};
constexpr edit_shape_field double_angle[] = {
    {"Depth", 7052, 1, L, false}, {"Flange Width", 7053, 3, L, false}, {"Leg Thick", 7054, 2, L, false},
    {"Space", 7055, 5, L, true},  {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},   {"J", 7203, 10, I, false},           {"Zyy", 7204, 9, S, false},
    {"Zzz", 7205, 8, S, false},   {"y_bar", 7218, 13, L, false},       {"ro", 7219, 14, L, false},
    {"Cw", 7212, 11, W, false},   {"k*", 7074, 16, L, true}};
constexpr edit_shape_field angle[] = {
    {"Long Leg", 7052, 1, L, false}, {"Short Leg", 7053, 3, L, false}, {"Leg Thick", 7054, 2, L, false},
    {"Area", 7200, 0, A, false},     {"Iyy", 7201, 7, I, false},       {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},       {"rZ", 7220, 5, L, false},        {"k*", 7074, 16, L, true}};
constexpr edit_shape_field bar[] = {
    {"Depth", 7052, 1, L, false}, {"Width", 7053, 3, L, false}, {"Area", 7200, 0, A, false},
    {"Iyy", 7201, 7, I, false},   {"Izz", 7202, 6, I, false},   {"J", 7203, 10, I, false},
    {"Zyy", 7204, 9, S, false},   {"Zzz", 7205, 8, S, false}};
constexpr edit_shape_field round_bar[] = {
    {"Diameter", 7052, 1, L, false}, {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},      {"J", 7203, 10, I, false},   {"Z", 7204, 9, S, false}};
constexpr edit_shape_field general[] = {
    {"Area", 7080, 0, A, false},          {"Iyy", 7081, 7, I, false},           {"Izz", 7082, 6, I, false},
    {"J", 7083, 10, I, false},            {"Max. Thick", 7088, 2, L, false},    {"dy_top", 7084, 4, L, false},
    {"dy_bot", 7085, 5, L, false},        {"dz_top", 7086, 12, L, false},       {"dz_bot", 7087, 13, L, false},
    {"As-zz Def", 7221, 8, F, false},     {"As-yy Def", 7222, 9, F, false},     {"As-zz Stress", 7223, 14, F, false},
    {"As-yy Stress", 7224, 15, F, false}};
constexpr edit_shape_field cu[] = {
    {"D", 7062, 1, L, false},   {"t", 7064, 2, L, false},   {"B", 7066, 3, L, false},  {"R", 7067, 5, L, false},
    {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false}, {"Izz", 7202, 6, I, false}, {"J", 7203, 10, I, false},
    {"Cw", 7212, 11, W, false}, {"ro", 7219, 14, L, false}, {"Xc", 7216, 8, L, false}, {"m", 7104, 9, L, false},
    {"j", 7105, 12, L, false}};
constexpr edit_shape_field cs[] = {
    {"D", 7062, 1, L, false},   {"t", 7064, 2, L, false},    {"B", 7066, 3, L, false},   {"R", 7067, 5, L, false},
    {"d", 7068, 4, L, false},   {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false}, {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},  {"Cw", 7212, 11, W, false},  {"ro", 7219, 14, L, false}, {"Xc", 7216, 8, L, false},
    {"m", 7104, 9, L, false},   {"j", 7105, 12, L, false}};
constexpr edit_shape_field zu[] = {
    {"D", 7062, 1, L, false},     {"t", 7064, 2, L, false},    {"B", 7066, 3, L, false},   {"R", 7067, 5, L, false},
    {"Area", 7200, 0, A, false},  {"Iyy", 7201, 7, I, false},  {"Izz", 7202, 6, I, false}, {"J", 7203, 10, I, false},
    {"Cw", 7212, 11, W, false},   {"ro", 7219, 14, L, false},  {"r_min", 7220, 16, L, false},
    {"Iy2", 7103, 15, I, false},  {"Iz2", 7102, 12, I, false}, {"Theta", 7101, 13, D, false}};
constexpr edit_shape_field zs[] = {
    {"D", 7062, 1, L, false},      {"t", 7064, 2, L, false},     {"B", 7066, 3, L, false},
    {"R", 7067, 5, L, false},      {"d", 7068, 4, L, false},     {"Gamma", 7069, 8, D, false},
    {"Area", 7200, 0, A, false},   {"Iyy", 7201, 7, I, false},   {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},     {"Cw", 7212, 11, W, false},   {"ro", 7219, 14, L, false},
    {"r_min", 7220, 16, L, false}, {"Iy2", 7103, 15, I, false},  {"Iz2", 7102, 12, I, false},
    {"Theta", 7101, 13, D, false}};
constexpr edit_shape_field hds[] = {
    {"D", 7062, 1, L, false},     {"t", 7064, 2, L, false},    {"B", 7066, 3, L, false},   {"R", 7067, 5, L, false},
    {"d", 7068, 4, L, false},     {"b", 7111, 16, L, false},   {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},   {"J", 7203, 10, I, false},   {"Cw", 7212, 11, W, false}, {"ro", 7219, 14, L, false},
    {"x_bar", 7216, 8, L, false}, {"m", 7104, 9, L, false},    {"j", 7105, 12, L, false}};
constexpr edit_shape_field rim_track[] = {
    {"D", 7062, 1, L, false},      {"t", 7064, 2, L, false},    {"B", 7066, 3, L, false},   {"b", 7111, 16, L, false},
    {"R", 7067, 5, L, false},      {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false}, {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},     {"Cw", 7212, 11, W, false},  {"ro", 7219, 14, L, false}, {"x_bar", 7216, 8, L, false},
    {"m", 7104, 9, L, false},      {"j", 7105, 12, L, false},   {"Tab Depth", 7112, 17, L, false}};
constexpr edit_shape_field tr_joist[] = {
    {"D", 7062, 1, L, false},      {"t", 7064, 2, L, false},    {"B", 7066, 3, L, false},   {"R", 7067, 5, L, false},
    {"d", 7068, 4, L, false},      {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false}, {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},     {"Cw", 7212, 11, W, false},  {"ro", 7219, 14, L, false}, {"x_bar", 7216, 8, L, false},
    {"m", 7104, 9, L, false},      {"j", 7105, 12, L, false},   {"Tab Depth", 7112, 17, L, false}};
constexpr edit_shape_field alum_wide_flange[] = {
    {"Depth", 7052, 1, L, false},     {"Flange Width", 7053, 3, L, false}, {"Flange Thick", 7054, 4, L, false},
    {"Web Thick", 7055, 2, L, false}, {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},       {"J", 7203, 10, I, false},           {"Cw", 7212, 11, W, false},
    {"R", 5000, 5, L, true},          {"ro", 7219, 15, L, true}};
constexpr edit_shape_field alum_zee[] = {
    {"D", 7062, 1, L, false},    {"t", 7064, 2, L, false},    {"B", 7066, 3, L, false},   {"R", 7067, 5, L, false},
    {"Area", 7200, 0, A, false}, {"Iyy", 7201, 7, I, false},  {"Izz", 7202, 6, I, false}, {"J", 7203, 10, I, false},
    {"Cw", 7212, 11, W, false},  {"ro", 7219, 15, L, true},   {"Iy2", 7103, 12, I, false},
    {"Theta", 7101, 16, D, false}};
constexpr edit_shape_field alum_wt[] = {
    {"Depth", 7052, 1, L, false},     {"Flange Width", 7053, 3, L, false}, {"Flange Thick", 7054, 4, L, false},
    {"Web Thick", 7055, 2, L, false}, {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},       {"J", 7203, 10, I, false},           {"y_bar", 7218, 13, L, false},
    {"Cw", 7212, 11, W, false},       {"R", 5000, 5, L, true},             {"ro", 7219, 15, L, true}};
constexpr edit_shape_field alum_bar[] = {
    {"Depth", 7052, 1, L, false}, {"Width", 7053, 3, L, false}, {"Area", 7200, 0, A, false},
    {"Iyy", 7201, 7, I, false},   {"Izz", 7202, 6, I, false},   {"J", 7203, 10, I, false}};
constexpr edit_shape_field alum_angle[] = {
    {"Long Leg", 7052, 1, L, false}, {"Short Leg", 7053, 3, L, false}, {"Leg Thick", 7054, 2, L, false},
    {"Area", 7200, 0, A, false},     {"Iyy", 7201, 7, I, false},       {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false},       {"rZ", 7220, 14, L, false},       {"R", 5000, 5, L, true},
    {"ro", 7219, 15, L, true},       {"x_bar", 7216, 12, L, false},    {"y_bar", 7218, 13, L, false},
    {"Cw", 7212, 11, W, false}};
constexpr edit_shape_field alum_double_angle[] = {
    {"Depth", 7052, 1, L, false}, {"Flange Width", 7053, 3, L, false}, {"Leg Thick", 7054, 2, L, false},
    {"Space", 7055, 4, L, true},  {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},   {"J", 7203, 10, I, false},           {"y_bar", 7218, 13, L, false},
    {"Cw", 7212, 11, W, false},   {"R", 5000, 5, L, true},             {"ro", 7219, 15, L, true}};
constexpr edit_shape_field alum_channel[] = {
    {"Depth", 7052, 1, L, false},     {"Flange Width", 7053, 3, L, false}, {"Flange Thick", 7054, 4, L, false},
    {"Web Thick", 7055, 2, L, false}, {"Area", 7200, 0, A, false},         {"Iyy", 7201, 7, I, false},
    {"Izz", 7202, 6, I, false},       {"J", 7203, 10, I, false},           {"Cw", 7212, 11, W, false},
    {"x_bar", 7216, 12, L, false},    {"R", 5000, 5, L, true},             {"ro", 7219, 15, L, true},
    {"xo", 5002, 14, L, true}};
constexpr edit_shape_field alum_pipe[] = {
    {"Diameter", 7052, 1, L, false}, {"Wall Thick", 7054, 2, L, false}, {"Area", 7200, 0, A, false},
    {"Iyy", 7201, 7, I, false},      {"Izz", 7202, 6, I, false},        {"J", 7203, 10, I, false}};
constexpr edit_shape_field alum_tube[] = {
    {"Depth", 7052, 1, L, false}, {"Width", 7053, 3, L, false}, {"Wall Thick", 7054, 2, L, false},
    {"Area", 7200, 0, A, false},  {"Iyy", 7201, 7, I, false},   {"Izz", 7202, 6, I, false},
    {"J", 7203, 10, I, false}};
// Read into the calculator's input slots 0-11; tapered_slots gives where the record keeps each.
constexpr edit_shape_field tapered[] = {
    {"Depth", 7062, 0, L, false},   {"Web Thick", 7064, 1, L, false}, {"bf_top", 7066, 2, L, false},
    {"tf_top", 7067, 3, L, false},  {"bf_bottom", 7068, 4, L, false}, {"tf_bottom", 7069, 5, L, false},
    {"Depth", 7063, 6, L, false},   {"Web Thick", 7065, 7, L, false}, {"bf_top", 7070, 8, L, false},
    {"tf_top", 7071, 9, L, false},  {"bf_bottom", 7072, 10, L, false}, {"tf_bottom", 7073, 11, L, false}};
constexpr int32_t tapered_slots[12] = {1, 2, 3, 4, 5, 8, 12, 13, 14, 15, 9, 11};

double multiplier(shape_slot_kind kind, double f)
{
    return kind == K::angle ? 3.14159265358979323846 / 180.0 : shape_slot_divisor(kind, f);
}

} // namespace

std::span<const edit_shape_field> edit_shape_fields(int32_t type)
{
    switch (type) {
    case 1: return wide_flange;
    case 2: return tube;
    case 3: return pipe;
    case 4: return channel;
    case 5: return wt;
    case 6: return double_angle;
    case 7: return angle;
    case 8: return bar;
    case 9: return round_bar;
    case 91: return tapered;
    case 99: return general;
    case 200: return cu;
    case 201:
    case 204: return cs;
    case 202: return zu;
    case 203: return zs;
    case 205: return hds;
    case 206: return rim_track;
    case 207: return tr_joist;
    case 450:
    case 451: return alum_wide_flange;
    case 452: return alum_zee;
    case 453: return alum_wt;
    case 454:
    case 455:
    case 456: return alum_bar;
    case 457: return alum_angle;
    case 458: return alum_double_angle;
    case 459: return alum_channel;
    case 460: return alum_pipe;
    case 461: return alum_tube;
    default: return {};
    }
}

int32_t tapered_reference_slot(int32_t i)
{
    return i >= 0 && i < 12 ? tapered_slots[i] : i;
}

double leading_number(const char* text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    const char* first = *text == '+' ? text + 1 : text;
    double value = 0;
    const auto result = std::from_chars(first, first + std::strlen(first), value);
    if (result.ec != std::errc())
        return 0;
    return value;
}

edit_shape_reading read_shape_fields(int32_t type, const field_text_source& text_of, const double* reference,
                                     double* edit_props, int32_t* rz_accepted, double f, double tolerance)
{
    edit_shape_reading reading;
    const auto fields = edit_shape_fields(type);
    const int32_t rz_slot = type == 7 ? 5 : type == 457 ? 14 : -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const edit_shape_field& field = fields[i];
        char text[100] = "";
        text_of(field.control, text, sizeof text);
        text[sizeof text - 1] = '\0';
        const double scale = multiplier(field.kind, f);
        const double value = leading_number(text) * scale;
        edit_props[field.slot] = value;
        if (value < 0 || (value == 0 && !field.zero_ok)) {
            error_id = error_out_of_range;
            std::snprintf(error_entry_text, sizeof error_entry_text, "%g", value / scale);
        } else if (field.kind == K::factor && value > 1) {
            error_id = error_shear_factor;
        }
        const int32_t reference_slot = type == 91 ? tapered_slots[i] : field.slot;
        const double difference = value - reference[reference_slot];
        if (difference * difference > tolerance) {
            reading.changed = 1;
            if (field.slot == rz_slot)
                *rz_accepted = 1;
        }
    }
    if (type == 91) {
        double rebuilt[24];
        section_properties(91, edit_props, rebuilt);
        std::copy(rebuilt, rebuilt + 24, edit_props);
    } else if (type == 3 || type == 9 || type == 460) {
        edit_props[8] = edit_props[9];
    } else if (rz_slot >= 0) {
        const double difference = edit_props[rz_slot] - reference[rz_slot];
        if (difference * difference > tolerance) {
            const double iz = edit_props[0] * edit_props[rz_slot] * edit_props[rz_slot];
            const double iw = edit_props[7] + edit_props[6] - iz;
            if (iz < 0.001 || iw < 0.001) {
                *rz_accepted = 0;
                reading.rz_rejected = true;
            }
        }
    }
    return reading;
}
