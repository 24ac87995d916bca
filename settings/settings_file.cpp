#include "settings/settings_file.h"
#include "core/error_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "files/model_paths.h"
#include "platform/windows.h"
#include "settings/cell_fonts.h"
#include "settings/product_setup.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

char model_path_stem[600] = "";

namespace {

constexpr int32_t line_size = 500;   // 499 characters

// One line of the file with the two places its values start.
struct settings_line {
    const char* text;
    int32_t length;
    const char* value;        // after the last "=" (after position 0 without one)
    const char* after_first;  // after the first "=", null without one
};

// ---------------------------------------------------------------------------------------------
// Reading values.

char char_at(const settings_line& line, int32_t position)
{
    return position < line.length ? line.text[position] : ' ';
}

// An optional sign and the leading digits, as atoi reads them; saturates instead of overflowing.
int32_t whole_number(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int64_t number = 0;
    for (; std::isdigit((unsigned char)*text); ++text)
        number = std::min<int64_t>(number * 10 + (*text - '0'), (int64_t)INT32_MAX + 1);
    number = negative ? -number : number;
    return (int32_t)std::clamp<int64_t>(number, INT32_MIN, INT32_MAX);
}

// A real in C notation with "." as the decimal point whatever the desktop locale; 0 when none.
double real_number(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    const char* end = text + std::strlen(text);
    if (std::from_chars(text, end, value).ec != std::errc())
        return 0.0;
    return value;
}

void copy_cut(char* field, size_t size, const char* value)
{
    std::snprintf(field, size, "%s", value);
}

// A folder: the text after the first "=", with a separator added unless it ends in one or in a
// colon. An empty value, or one too long for the field, leaves the folder as it was.
void read_folder(const settings_line& line, char* folder)
{
    const char* value = line.after_first;
    if (!value || !*value)
        return;
    const size_t length = std::strlen(value);
    const char last = value[length - 1];
    const bool ended = last == '\\' || last == '/' || last == ':';
    if (length + (ended ? 0 : 1) >= (size_t)settings_folder_size)
        return;
    std::snprintf(folder, settings_folder_size, ended ? "%s" : "%s/", value);
}

void read_on_unless_n(const settings_line& line, int32_t* setting)
{
    if (*line.value)
        *setting = std::toupper((unsigned char)line.value[0]) == 'N' ? 0 : 1;
}

void read_off_unless_y(const settings_line& line, int32_t* setting)
{
    if (*line.value)
        *setting = std::toupper((unsigned char)line.value[0]) == 'Y' ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// The keys. Each is recognised by its own characters at the positions of its mask, compared
// without case; `whole` keys are compared over that many characters from the start instead.

enum class key_rule { folder, on_unless_n, off_unless_y, text, special };
enum class reader { every, frame_only, tlr_programs, dvr_program };

struct settings_key;
using special_reader = void (*)(const settings_line& line, const settings_key& key);

struct settings_key {
    const char* key;
    uint32_t positions;
    int32_t whole;
    key_rule rule;
    reader who;
    void* setting;
    int32_t size;
    special_reader special;
};

constexpr uint32_t upto(int last)
{
    return (uint32_t)((1ull << (last + 1)) - 1);
}

template <typename... P>
constexpr uint32_t at(P... positions)
{
    return ((1u << positions) | ...);
}

bool key_matches(const settings_line& line, const settings_key& key)
{
    if (key.whole)
        return line.length >= key.whole && strncasecmp(line.text, key.key, (size_t)key.whole) == 0;
    for (int32_t p = 0; p < 32; ++p)
        if ((key.positions >> p) & 1u)
            if (std::tolower((unsigned char)char_at(line, p)) != std::tolower((unsigned char)key.key[p]))
                return false;
    return true;
}

bool read_here(reader who)
{
    switch (who) {
    case reader::frame_only:   return product_variant != 3 && tlr_model_in_fnd == 0;
    case reader::tlr_programs: return product_variant == 2 || product_variant == 3;
    case reader::dvr_program:  return product_variant == 1;
    default:                   return true;
    }
}

void read_autosave(const settings_line& line, const settings_key&)
{
    if (line.length <= 9)
        return;
    const int32_t minutes = whole_number(line.text + 9);
    autosave_interval = minutes <= 0 ? 0 : std::min(minutes, 60) * 60;
}

void read_region(const settings_line& line, const settings_key&)
{
    const char* name = line.after_first ? line.after_first : "";
    for (int32_t i = 0; i < region_count; ++i)
        if (strcasecmp(name, region_names[i]) == 0) {
            default_region = i;
            break;
        }
    default_region_saved = default_region;
}

void read_row_height(const settings_line& line, const settings_key& key)
{
    if (!*line.value)
        return;
    const int32_t height = std::clamp(whole_number(line.value), 15, 24);
    if (key.setting == &grid_row_height)
        grid_row_height = grid_header_height = height;
    else
        browser_row_height = browser_header_height = height;
}

void read_decimals(const settings_line& line, const settings_key& key)
{
    if (*line.value)
        *(int32_t*)key.setting = std::clamp(whole_number(line.value), 0, 4);
}

void read_reaction_decimals(const settings_line& line, const settings_key&)
{
    if (*line.value)
        program_settings.memberreactiondecimal = std::clamp(whole_number(line.value), 0, 4);
}

void read_small_value(const settings_line& line, const settings_key&)
{
    if (!*line.value)
        return;
    const double value = std::fabs(real_number(line.value));
    small_value_zero = value == 0.0 ? 1e-8 : std::min(value, 0.01);
}

void read_present_results(const settings_line& line, const settings_key&)
{
    program_settings.presentresults = line.value[0] == '1' ? 1 : 0;
}

void read_save_results(const settings_line& line, const settings_key&)
{
    saveresults = line.value[0] == '0' ? 0 : line.value[0] == '2' ? 2 : 1;
}

void read_whole(const settings_line& line, const settings_key& key)
{
    if (*line.value)
        *(int32_t*)key.setting = whole_number(line.value);
}

void read_report_header(const settings_line& line, const settings_key&)
{
    if (!*line.value)
        return;
    const int32_t header = whole_number(line.value);
    program_settings.print.report_header = header == 0 || header == 1 ? header : 3;
}

void read_gdiplus(const settings_line& line, const settings_key&)
{
    if (std::toupper((unsigned char)line.value[0]) == 'Y')
        gdiplus_disabled = 1;
}

void read_ask_headers(const settings_line& line, const settings_key&)
{
    if (!*line.value)
        return;
    const char* v = line.value;
    ask_about_headers = std::strcmp(v, "1") == 0 ? 1 : std::strcmp(v, "0") == 0 ? 0 : -1;
    ask_about_headers_copy = ask_about_headers;
}

void read_font_face(const settings_line& line, const settings_key& key)
{
    set_settings_font_face((settings_font_kind)key.size, line.value);
}

void read_font_parms(const settings_line& line, const settings_key& key)
{
    set_settings_font_parms((settings_font_kind)key.size, line.value);
}

settings_record& s = program_settings;
print_settings_record& sp = program_settings.print;

#define FOLDER(k, pos, who, field) {k, pos, 0, key_rule::folder, who, field, settings_folder_size, nullptr}
#define ON_N(k, pos, field) {k, pos, 0, key_rule::on_unless_n, reader::every, field, 0, nullptr}
#define OFF_Y(k, pos, field) {k, pos, 0, key_rule::off_unless_y, reader::every, field, 0, nullptr}
#define TEXT(k, pos, field) {k, pos, 0, key_rule::text, reader::every, field, (int32_t)sizeof(field), nullptr}
#define SPECIAL(k, pos, fn, field) {k, pos, 0, key_rule::special, reader::every, field, 0, fn}
#define FONT(k, kind) {k "Face", 0, (int32_t)sizeof(k "Face") - 1, key_rule::special, reader::every, nullptr, kind, read_font_face}, \
                      {k "Parms", 0, (int32_t)sizeof(k "Parms") - 1, key_rule::special, reader::every, nullptr, kind, read_font_parms}

const uint32_t prefix_positions = upto(5) | at(7, 8, 10);

// In the order the keys are tested; a line matching several keys sets each of them.
const settings_key settings_keys[] = {
    FOLDER("tlrpath", upto(4), reader::tlr_programs, s.tlrpath),
    FOLDER("dvrpath", upto(4), reader::dvr_program, s.tlrpath),
    FOLDER("kzlpath", upto(4), reader::every, s.kzlpath),
    FOLDER("shapespath", upto(4), reader::frame_only, s.shapespath),
    FOLDER("sectionpath", upto(4), reader::frame_only, s.sectionpath),
    FOLDER("woodpath", upto(4), reader::frame_only, s.woodpath),
    FOLDER("savepath", upto(4), reader::every, s.savepath),
    FOLDER("mlpath", upto(4), reader::frame_only, s.mlpath),
    FOLDER("spectrapath", upto(4), reader::frame_only, s.spectrapath),
    FOLDER("scratchpath", upto(4), reader::every, s.scratchpath),
    SPECIAL("autosave", at(0, 1, 4, 5, 6), read_autosave, nullptr),
    FOLDER("lcpath", upto(5), reader::every, s.lcpath),
    FOLDER("staadpath", upto(4), reader::frame_only, s.staadpath),
    FOLDER("dxfpath", upto(4), reader::frame_only, s.dxfpath),
    FOLDER("bimpath", upto(4), reader::frame_only, s.bimpath),
    FOLDER("kz_jstpath", upto(5), reader::frame_only, s.kz_jstpath),
    FOLDER("designlistpath", upto(13), reader::frame_only, s.designlistpath),
    FOLDER("woodSchedulePath", upto(9), reader::frame_only, s.woodschedulepath),
    FOLDER("Decks", upto(4), reader::frame_only, s.decks),
    SPECIAL("DefaultRegion", upto(12), read_region, nullptr),
    ON_N("startdlg", at(0, 1, 2, 5, 6), &show_start_dialog),
    ON_N("startsound", at(0, 1, 2, 5, 6), &play_start_sound),
    ON_N("openfileglobal", at(0, 1, 2, 8, 9), &s.openfileglobal),
    ON_N("showloadbutton", upto(4), &s.showloadbutton),
    ON_N("errorsound", at(0, 1, 2, 5, 6), &error_sound_enabled),
    ON_N("refresh", upto(4), &auto_refresh),
    ON_N("restorestate", upto(4), &s.restorestate),
    ON_N("excludeconfirm", upto(4), &s.excludeconfirm),
    SPECIAL("spreadrowht", at(0, 1, 6, 9, 10), read_row_height, &grid_row_height),
    SPECIAL("browserowht", at(0, 1, 6, 9, 10), read_row_height, &browser_row_height),
    SPECIAL("spreaddecimal", at(0, 1, 6, 7, 8), read_decimals, &spreaddecimal),
    SPECIAL("browsedecimal", at(0, 1, 6, 7, 8), read_decimals, &browsedecimal),
    SPECIAL("memberreactiondecimal", at(0, 1, 6, 7, 14), read_reaction_decimals, nullptr),
    SPECIAL("smallvaluezero", at(0, 1, 5, 6, 10), read_small_value, nullptr),
    ON_N("lockinconsequential", at(0, 1, 4, 5, 6), &s.lockinconsequential),
    OFF_Y("allowklr200", at(0, 1, 5, 8, 9), &s.allowklr200),
    SPECIAL("presentresults", at(0, 1, 2, 7, 8), read_present_results, nullptr),
    ON_N("resultsclearwarn", at(0, 1, 7, 8, 12), &s.resultsclearwarn),
    SPECIAL("saveresults", at(0, 1, 4, 5, 6), read_save_results, nullptr),
    SPECIAL("marginleft", at(0, 1, 2, 6, 7), read_whole, &sp.margin_left),
    SPECIAL("margintop", at(0, 1, 2, 6, 7), read_whole, &sp.margin_top),
    SPECIAL("marginright", at(0, 1, 2, 6, 7), read_whole, &sp.margin_right),
    SPECIAL("marginbottom", at(0, 1, 2, 6, 7), read_whole, &sp.margin_bottom),
    SPECIAL("sketchnumber", at(0, 1, 2, 6, 7, 8), read_whole, &s.sketchnumber),
    TEXT("sketchprefix", at(0, 1, 2, 6, 7, 8), s.sketchprefix),
    TEXT("jointprefix", at(0, 1, 2, 5, 6), s.jointprefix),
    TEXT("memberprefix", at(0, 1, 2, 6, 7), s.memberprefix),
    TEXT("plateprefix", at(0, 1, 2, 5, 6), s.plateprefix),
    TEXT("wallpanelprefix", upto(5) | at(9, 10), s.wallpanelprefix),
    TEXT("solidprefix", at(0, 1, 2, 5, 6), s.solidprefix),
    TEXT("kz_jointprefix", upto(4) | at(8, 9), s.kz_jointprefix),
    TEXT("kz_memberprefix", upto(4) | at(9, 10), s.kz_memberprefix),
    TEXT("kz_wallprefix", upto(4) | at(7, 8), s.kz_wallprefix),
    TEXT("kz_columnprefix", upto(4) | at(9, 10), s.kz_columnprefix),
    TEXT("kz_purlinprefix", upto(4) | at(9, 10), s.kz_purlinprefix),
    TEXT("fnd_slabprefix", prefix_positions, s.fnd_slabprefix),
    TEXT("fnd_beamprefix", prefix_positions, s.fnd_beamprefix),
    TEXT("fnd_jointprefix", prefix_positions, s.fnd_jointprefix),
    TEXT("fnd_springprefix", prefix_positions, s.fnd_springprefix),
    TEXT("fnd_arealdprefix", prefix_positions, s.fnd_arealdprefix),
    TEXT("fnd_designstrprefix", prefix_positions | at(11, 12), s.fnd_designstrprefix),
    TEXT("fnd_designsecprefix", prefix_positions, s.fnd_designsecprefix),
    OFF_Y("graphicslandscape", at(0, 1, 2, 8, 9), &sp.graphics_landscape),
    OFF_Y("graphicsdatetime", at(0, 1, 2, 8, 9), &sp.graphics_datetime),
    OFF_Y("reportlandscape", at(0, 1, 2, 6, 7), &sp.report_landscape),
    ON_N("reportcolor", at(0, 1, 2, 6, 7), &sp.report_color),
    ON_N("reportshade", at(0, 1, 2, 6, 7), &sp.report_shade),
    ON_N("reportdatetime", at(0, 1, 2, 6, 10), &sp.report_datetime),
    SPECIAL("reportheader", at(0, 1, 2, 6, 7), read_report_header, nullptr),
    ON_N("dynamicgraphics", upto(14), &s.dynamicgraphics),
    {"GDIPlusDisable", 0, 14, key_rule::special, reader::every, nullptr, 0, read_gdiplus},
    OFF_Y("PDelta_not_required", at(0, 1, 2, 11, 13), &pdelta_not_required),
    SPECIAL("askaboutheaders", at(0, 1, 2, 11, 13), read_ask_headers, nullptr),
    TEXT("fnd_retainwallprefix", upto(12), s.fnd_retainwallprefix),
    FONT("SpreadFont", font_spread),
    {"BrowseFontFace", 0, 14, key_rule::special, reader::every, nullptr, font_browse, read_font_face},
    {"BrowseFontParms", 0, 14, key_rule::special, reader::every, nullptr, font_browse, read_font_parms},
    FONT("JointFont", font_joint),
    FONT("BeamFont", font_beam),
    FONT("PlateFont", font_plate),
    FONT("SolidFont", font_solid),
    FONT("LoadFont", font_load),
    FONT("InfoFont", font_info),
    FONT("PrintFont", font_print),
};

#undef FOLDER
#undef ON_N
#undef OFF_Y
#undef TEXT
#undef SPECIAL
#undef FONT

void apply_key(const settings_line& line, const settings_key& key)
{
    switch (key.rule) {
    case key_rule::folder:       read_folder(line, (char*)key.setting); break;
    case key_rule::on_unless_n:  read_on_unless_n(line, (int32_t*)key.setting); break;
    case key_rule::off_unless_y: read_off_unless_y(line, (int32_t*)key.setting); break;
    case key_rule::text:         copy_cut((char*)key.setting, (size_t)key.size, line.value); break;
    case key_rule::special:      key.special(line, key); break;
    }
}

// "diag" in lower case, then from position 9 the power of ten of the geometry epsilon.
void read_geometry_epsilon(const settings_line& line)
{
    if (std::strncmp(line.text, "diag", 4) != 0 || line.length <= 9)
        return;
    const int32_t n = std::min(whole_number(line.text + 9), 300);
    geometry_epsilon = n >= 1 ? std::pow(10.0, -n) : 1.0;
}

void read_settings_line(char* text)
{
    int32_t length = (int32_t)std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        text[--length] = '\0';
    const char* last_equals = nullptr;
    for (int32_t i = length - 1; i >= 1 && !last_equals; --i)
        if (text[i] == '=')
            last_equals = text + i;
    const char* first_equals = std::strchr(text, '=');
    const settings_line line = {text, length, last_equals ? last_equals + 1 : (length > 0 ? text + 1 : text),
                                first_equals ? first_equals + 1 : nullptr};
    for (const settings_key& key : settings_keys)
        if (read_here(key.who) && key_matches(line, key))
            apply_key(line, key);
    read_geometry_epsilon(line);
}

// One line without its line end (CR LF or LF), cut to the buffer; false at the end of the file.
bool read_line(std::FILE* file, char (&line)[line_size])
{
    int32_t length = 0;
    int c = 0;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (length < line_size - 1)
            line[length++] = (char)c;
    }
    if (length > 0 && line[length - 1] == '\r')
        --length;
    line[length] = '\0';
    return any;
}

// The section line the settings writer puts first: "[VEXA..." of the family, or the product's
// own "[Tellar]" or "[Dovar]".
bool is_section_line(const char* line)
{
    if (line[0] != '[')
        return false;
    return strncasecmp(line + 1, "VEXA", 4) == 0 || strncasecmp(line + 1, "Tellar]", 7) == 0 ||
           strncasecmp(line + 1, "Dovar]", 6) == 0;
}

// The working copies and the current model folder.
void take_up_settings()
{
    print_options = program_settings.print;
    exclude_confirm = program_settings.excludeconfirm;
    clear_results_warning = program_settings.resultsclearwarn;
    batch_results_by_item = program_settings.presentresults;
    const char* folder = product_variant == 0 ? program_settings.kzlpath : program_settings.tlrpath;
    std::snprintf(model_folder, sizeof model_folder, "%s", folder);
    std::snprintf(model_path_stem, sizeof model_path_stem, "%s", data_folder);
}

} // namespace

void settings_file_path(char* path, size_t size)
{
    std::snprintf(path, size, product_variant == 1 ? "%sdovarw.ini" : "%stellarw.ini", data_folder);
}

void read_settings_lines(std::FILE* file)
{
    char line[line_size];
    bool found = false;
    while (!found && read_line(file, line))
        found = is_section_line(line);
    if (!found)
        return;
    while (read_line(file, line) && line[0] != '[')
        read_settings_line(line);
}

int32_t load_settings(int32_t mode)
{
    set_builtin_settings();
    if (mode == 1) {
        reset_settings_fonts();
    } else {
        char path[700];
        settings_file_path(path, sizeof path);
        if (std::FILE* file = plat_fopen(path, "r")) {
            read_settings_lines(file);
            std::fclose(file);
        }
    }
    if (mode != 2)
        take_up_settings();
    return 1;
}
