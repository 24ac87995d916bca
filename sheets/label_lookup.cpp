#include "sheets/label_lookup.h"

#include "core/error_state.h"
#include "core/product_variant.h"
#include "core/text_fields.h"
#include "model/fnd_tables.h"
#include "model/frame_tables.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <map>
#include <vector>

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

template <class Row>
int32_t first_match(const Row* rows, int32_t count, const char* wanted)
{
    for (int32_t i = 0; rows && i < count; ++i)
        if (same_label(rows[i].label, wanted))
            return i;
    return -1;
}

const std::vector<int32_t>* group_tabs(int32_t group)
{
    static const std::map<int32_t, std::vector<int32_t>> tabs = {
        {497, {740, 741, 742}},
        {499, {913, 914, 915}},
        {502, {706, 708}},
        {503, {600, 601, 604, 613}},
        {504, {670, 671, 672, 673, 679, 642, 669}},
        {505, {540, 541, 542, 544, 571, 543}},
        {506, {580, 581, 582, 583, 584, 586, 587, 589, 590, 588}},
        {507, {640, 641}},
        {508, {674, 677, 678, 698}},
        {509, {970, 971, 972, 973, 976, 974, 975}},
        {510, {602, 603, 613}},
        {511, {685, 686, 687}},
        {512, {900, 901, 902, 30147, 903, 904}},
        {514, {605, 606, 607, 30124, 30125}},
        {520, {650, 651}},
        {522, {660, 659}},
        {523, {30007, 30006}},
        {524, {30108, 30102}},
        {525, {620, 621}},
        {526, {635, 636}},
        {527, {30015, 697, 30013, 30010}},
        {529, {30017, 30018, 30019}},
        {572, {614, 615, 616}},
        {573, {619, 617, 618, 598, 627, 628, 599, 611}},
        {574, {619, 617, 618, 608, 623, 624, 625, 609, 612}},
        {576, {653, 656}},
        {577, {652, 655}},
        {578, {622}},
        {591, {592}},
        {593, {594}},
        {663, {661, 662}},
        {668, {664, 665}},
        {695, {693, 694}},
        {701, {811, 812}},
        {705, {703, 704}},
        {12000, {12001, 12002, 12003, 12005, 12004, 12006}},
        {12010, {12011, 12012, 12013, 12014}},
        {12020, {12021, 12022, 12023, 12024}},
        {12030, {12031, 12032, 12033, 12034}},
        {12040, {12041, 12042, 12043}},
        {12055, {12058, 12057, 12056}},
        {12065, {12067, 12068, 12069}},
        {12080, {12081, 12082, 12083, 12084}},
        {12120, {12121, 12122, 12123, 12124, 12127, 12125, 12126}},
        {30116, {30106, 30107}},
        {30122, {30123, 30120, 30121}},
        {30128, {30129, 30126, 30127}},
        {30130, {30135, 30131, 30132, 30133, 30134}},
        {30140, {30141, 30142}},
        {30146, {30103, 30143, 30145, 30144}},
        {30160, {30161, 30162, 30163, 30164, 30165, 30166}},
        {40110, {30030, 30031, 30032, 30033, 30034}},
    };
    auto found = tabs.find(group);
    return found == tabs.end() ? nullptr : &found->second;
}

std::map<int32_t, int32_t> current_tabs;

} // namespace

void find_label(int32_t kind, const char* text, int32_t* row)
{
    *row = -1;
    if (!text)
        return;
    char wanted[label_length + 1];
    padded(text, wanted);
    pad_text(wanted, label_length);
    const bool foundation = product_variant == 3;
    switch (kind) {
    case label_kind_member:
        *row = foundation ? first_match(fnd_beams, std::min(fnd_beam_count, fnd_beam_capacity), wanted)
                          : first_match(bm_data, member_count, wanted);
        break;
    case 3:
        *row = foundation ? first_match(fnd_plate_data, fnd_plate_count, wanted)
                          : first_match(plate_data, plate_count, wanted);
        break;
    case 4:
        *row = first_match(solid_data, solid_count, wanted);
        break;
    default:
        break;
    }
}

void normalize_label(char* text, const char* list, int32_t width, int32_t count, int32_t keep_case, int32_t* index)
{
    *index = -1;
    std::vector<char> buffer(static_cast<size_t>(width) + 1, ' ');
    buffer[width] = '\0';
    int32_t copied = 0;
    for (int32_t i = 0; i < width && text[i]; ++i) {
        if (text[i] == ' ')
            continue;
        const char c = text[i];
        buffer[copied++] = keep_case ? c : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::memcpy(text, buffer.data(), static_cast<size_t>(width) + 1);
    if (copied == 0) {
        error_id = 1006;
        return;
    }
    for (int32_t i = 0; list && i < count; ++i) {
        const char* entry = list + static_cast<size_t>(i) * (width + 1);
        const bool equal = keep_case ? std::strncmp(entry, text, width) == 0
                                     : std::equal(entry, entry + width, text, [](char a, char b) {
                                           return std::toupper(static_cast<unsigned char>(a)) ==
                                                  std::toupper(static_cast<unsigned char>(b));
                                       });
        if (equal) {
            *index = i;
            return;
        }
    }
}

int32_t group_current_tab(int32_t group)
{
    auto found = current_tabs.find(group);
    return found == current_tabs.end() ? 0 : found->second;
}

void set_group_current_tab(int32_t group, int32_t tab)
{
    current_tabs[group] = tab;
}

void sheet_for_command(int32_t command, int32_t* sheet)
{
    *sheet = command;
    const int32_t tab = group_current_tab(command);
    if (command == 500) {
        static const int32_t materials[] = {531, 532, 682, 533, 534};
        if (tab >= 0 && tab < 5)
            *sheet = materials[tab];
        else if (tab == 5)
            *sheet = (product_variant == 1 || product_variant == 2) ? 535 : 530;
        else if (tab == 6)
            *sheet = 530;
        return;
    }
    if (command == 684) {
        *sheet = 680;
        return;
    }
    const std::vector<int32_t>* tabs = group_tabs(command);
    if (tabs && tab >= 0 && tab < static_cast<int32_t>(tabs->size()))
        *sheet = (*tabs)[tab];
}

void browser_group_for_id(int32_t id, int32_t* group)
{
    *group = id;
    if ((id >= 530 && id <= 535) || id == 682) {
        *group = 500;
        return;
    }
    if (id == 613) {
        *group = product_variant == 0 ? 503 : 613;
        return;
    }
    if (id >= 617 && id <= 619) {
        *group = product_variant == 0 ? 573 : 574;
        return;
    }
    static const std::map<int32_t, int32_t> groups = [] {
        std::map<int32_t, int32_t> map;
        auto add = [&map](int32_t group, std::initializer_list<int32_t> ids) {
            for (int32_t id : ids)
                map[id] = group;
        };
        add(505, {540, 541, 542, 543, 544, 571});
        add(506, {580, 581, 582, 583, 584, 586, 587, 588, 589, 590});
        add(591, {592});
        add(593, {594});
        add(573, {598, 599, 611, 627, 628});
        add(514, {605, 606, 607, 30124, 30125});
        add(574, {608, 609, 612, 623, 624, 625});
        add(510, {602, 603});
        add(503, {600, 601, 604});
        add(572, {614, 615, 616});
        add(525, {620, 621});
        add(578, {622});
        add(526, {635, 636});
        add(507, {640, 641});
        add(504, {642, 669, 670, 671, 672, 673, 679});
        add(520, {650, 651});
        add(577, {652, 655});
        add(576, {653, 656});
        add(522, {659, 660});
        add(663, {661, 662});
        add(668, {664, 665});
        add(508, {674, 677, 678, 698});
        add(511, {685, 686, 687});
        add(695, {693, 694});
        add(527, {697, 30010, 30013, 30015});
        add(705, {703, 704});
        add(502, {706, 707, 708});
        add(501, {712, 713, 714, 715, 716, 791, 792, 801, 802, 803, 804, 810, 887, 888, 889, 890, 894, 895, 896,
                  897, 898, 899, 911, 912});
        add(498, {720, 881, 916, 917});
        add(497, {740, 741, 742});
        add(521, {750, 751, 752, 753, 754, 755, 756, 757, 758, 759, 918});
        add(12095, {761, 763, 764, 766, 768, 12098, 12100});
        add(701, {811, 812});
        add(512, {900, 901, 902, 903, 904, 30147});
        add(499, {913, 914, 915});
        add(509, {970, 971, 972, 973, 974, 975, 976});
        add(12000, {12001, 12002, 12003, 12004, 12005, 12006});
        add(12010, {12011, 12012, 12013, 12014});
        add(12020, {12021, 12022, 12023, 12024});
        add(12030, {12031, 12032, 12033, 12034});
        add(12040, {12041, 12042, 12043});
        add(12055, {12056, 12057, 12058});
        add(12065, {12067, 12068, 12069});
        add(12080, {12081, 12082, 12083, 12084});
        add(12120, {12121, 12122, 12123, 12124, 12125, 12126, 12127});
        add(523, {30006, 30007});
        add(529, {30017, 30018, 30019});
        add(40110, {30030, 30031, 30032, 30033, 30034});
        add(524, {30102, 30108});
        add(30146, {30103, 30143, 30144, 30145});
        add(30116, {30106, 30107});
        add(30122, {30120, 30121, 30123});
        add(30128, {30126, 30127, 30129});
        add(30130, {30131, 30132, 30133, 30134, 30135});
        add(30140, {30141, 30142});
        add(30160, {30161, 30162, 30163, 30164, 30165, 30166});
        return map;
    }();
    auto found = groups.find(id);
    if (found != groups.end())
        *group = found->second;
}
