#include "settings/settings_writer.h"

#include "core/error_state.h"
#include "core/number_format.h"
#include "core/product_variant.h"
#include "core/progress.h"
#include "platform/windows.h"
#include "settings/cell_fonts.h"
#include "settings/settings_file.h"
#include "settings/settings_fonts.h"
#include "settings/settings_values.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string yes_no(const char* key, int32_t on)
{
    return std::string(key) + (on ? "=Y" : "=N");
}

std::string number(const char* key, int32_t value)
{
    return std::string(key) + "=" + std::to_string(value);
}

std::string text(const char* key, const char* value)
{
    return std::string(key) + "=" + value;
}

void add_folders(std::vector<std::string>& lines)
{
    const settings_record& s = program_settings;
    lines.push_back(text("shapespath", s.shapespath));
    lines.push_back(text("sectionpath", s.sectionpath));
    lines.push_back(text("woodpath", s.woodpath));
    if (product_variant == 1) {
        lines.push_back(text("dvrpath", s.tlrpath));
    } else {
        lines.push_back(text("tlrpath", s.tlrpath));
        lines.push_back(text("kzlpath", s.kzlpath));
    }
    lines.push_back(text("mlpath", s.mlpath));
    lines.push_back(text("scratchpath", s.scratchpath));
    lines.push_back(text("spectrapath", s.spectrapath));
    lines.push_back(text("savepath", s.savepath));
    lines.push_back(text("staadpath", s.staadpath));
    lines.push_back(text("dxfpath", s.dxfpath));
    lines.push_back(text("bimpath", s.bimpath));
    lines.push_back(text("kz_jstpath", s.kz_jstpath));
    lines.push_back(text("designlistpath", s.designlistpath));
    lines.push_back(text("lcpath", s.lcpath));
    lines.push_back(text("woodSchedulePath", s.woodschedulepath));
    lines.push_back(text("Decks", s.decks));
}

void add_switches(std::vector<std::string>& lines)
{
    const settings_record& s = program_settings;
    const int32_t region = default_region >= 0 && default_region < region_count ? default_region : 0;
    lines.push_back(text("DefaultRegion", region_names[region]));
    lines.push_back(number("autosave", autosave_interval / 60));
    lines.push_back(yes_no("startdlg", show_start_dialog));
    lines.push_back(yes_no("openfileglobal", s.openfileglobal));
    lines.push_back(yes_no("showloadbutton", s.showloadbutton));
    lines.push_back(yes_no("startsound", play_start_sound));
    lines.push_back(yes_no("errorsound", error_sound_enabled));
    lines.push_back(yes_no("refresh", auto_refresh));
    lines.push_back(yes_no("restorestate", s.restorestate));
    lines.push_back(yes_no("excludeconfirm", s.excludeconfirm));
    lines.push_back("allowpatterns=N");
    lines.push_back(number("spreadrowht", grid_row_height));
    lines.push_back(number("browserowht", browser_row_height));
    lines.push_back(number("spreaddecimal", spreaddecimal));
    lines.push_back(number("browsedecimal", browsedecimal));
    char small[64];
    std::snprintf(small, sizeof small, "smallvaluezero=%g", small_value_zero);
    lines.push_back(small);
    lines.push_back(yes_no("lockinconsequential", s.lockinconsequential));
    lines.push_back(yes_no("allowklr200", s.allowklr200));
    lines.push_back(s.presentresults == 1 ? "presentresults=1" : "presentresults=0");
    lines.push_back(yes_no("resultsclearwarn", s.resultsclearwarn));
    if (saveresults >= 0 && saveresults <= 2)
        lines.push_back(number("saveresults", saveresults));
}

void add_printing(std::vector<std::string>& lines)
{
    const print_settings_record& p = program_settings.print;
    lines.push_back(yes_no("graphicslandscape", p.graphics_landscape));
    lines.push_back(yes_no("graphicsdatetime", p.graphics_datetime));
    lines.push_back(yes_no("reportlandscape", p.report_landscape));
    lines.push_back(yes_no("reportcolor", p.report_color));
    lines.push_back(yes_no("reportshade", p.report_shade));
    lines.push_back(yes_no("reportdatetime", p.report_datetime));
    if (ask_about_headers >= -1 && ask_about_headers <= 1)
        lines.push_back(number("askaboutheaders", ask_about_headers));
    lines.push_back(number("reportheader", p.report_header));
    lines.push_back(number("marginleft", p.margin_left));
    lines.push_back(number("margintop", p.margin_top));
    lines.push_back(number("marginright", p.margin_right));
    lines.push_back(number("marginbottom", p.margin_bottom));
    lines.push_back(number("sketchnumber", program_settings.sketchnumber));
    lines.push_back(text("sketchprefix", program_settings.sketchprefix));
}

void add_prefixes(std::vector<std::string>& lines)
{
    const settings_record& s = program_settings;
    lines.push_back(text("jointprefix", s.jointprefix));
    lines.push_back(text("memberprefix", s.memberprefix));
    lines.push_back(text("plateprefix", s.plateprefix));
    lines.push_back(text("wallpanelprefix", s.wallpanelprefix));
    lines.push_back(text("solidprefix", s.solidprefix));
    lines.push_back(text("kz_jointprefix", s.kz_jointprefix));
    lines.push_back(text("kz_memberprefix", s.kz_memberprefix));
    lines.push_back(text("kz_wallprefix", s.kz_wallprefix));
    lines.push_back(text("kz_columnprefix", s.kz_columnprefix));
    lines.push_back(text("kz_purlinprefix", s.kz_purlinprefix));
    lines.push_back(text("fnd_slabprefix", s.fnd_slabprefix));
    lines.push_back(text("fnd_beamprefix", s.fnd_beamprefix));
    lines.push_back(text("fnd_jointprefix", s.fnd_jointprefix));
    lines.push_back(text("fnd_springprefix", s.fnd_springprefix));
    lines.push_back(text("fnd_arealdprefix", s.fnd_arealdprefix));
    lines.push_back(text("fnd_designstrprefix", s.fnd_designstrprefix));
    lines.push_back(text("fnd_designsecprefix", s.fnd_designsecprefix));
    lines.push_back(number("memberreactiondecimal", s.memberreactiondecimal));
}

void add_fonts(std::vector<std::string>& lines)
{
    for (int32_t kind = 0; kind < settings_font_count; ++kind) {
        const LOGFONT& font = settings_logfont((settings_font_kind)kind);
        const std::string stem = settings_font_keys[kind];
        lines.push_back(stem + "Face=" + font.lfFaceName);
        char parms[64];
        std::snprintf(parms, sizeof parms, "Parms=%d %d %d", (int)font.lfHeight, (int)font.lfWeight,
                      font.lfItalic ? 1 : 0);
        lines.push_back(stem + parms);
    }
}

// The key of a key=value line; empty without one.
std::string key_of(const std::string& line)
{
    const size_t equals = line.find('=');
    return equals == std::string::npos || equals == 0 ? std::string() : line.substr(0, equals);
}

bool is_written_key(const std::vector<std::string>& written, const std::string& key)
{
    for (const std::string& line : written)
        if (key.size() + 1 <= line.size() && line[key.size()] == '=' &&
            strncasecmp(line.c_str(), key.c_str(), key.size()) == 0)
            return true;
    return false;
}

// The old file's lines under its section line that name none of the written keys.
std::vector<std::string> lines_to_keep(const char* path, const std::vector<std::string>& written)
{
    std::vector<std::string> kept;
    std::FILE* file = plat_fopen(path, "rb");
    if (!file)
        return kept;
    std::string line;
    bool in_section = false;
    bool done = false;
    const auto take = [&]() {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            done = in_section;
            in_section = true;
        } else if (in_section && !done && !line.empty() && !is_written_key(written, key_of(line))) {
            kept.push_back(line);
        }
        line.clear();
    };
    int c = 0;
    while ((c = std::fgetc(file)) != EOF)
        if (c == '\n')
            take();
        else
            line.push_back((char)c);
    if (!line.empty())
        take();
    std::fclose(file);
    return kept;
}

bool write_lines(const std::string& path, const std::vector<std::string>& lines)
{
    std::FILE* file = plat_fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = true;
    for (const std::string& line : lines)
        ok = ok && std::fprintf(file, "%s\r\n", line.c_str()) >= 0;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace

std::vector<std::string> settings_file_lines()
{
    std::vector<std::string> lines;
    add_folders(lines);
    add_switches(lines);
    add_printing(lines);
    add_prefixes(lines);
    add_fonts(lines);
    if (pdelta_not_required)
        lines.push_back("PDelta_not_required=Y");
    lines.push_back(text("fnd_retainwallprefix", program_settings.fnd_retainwallprefix));
    return lines;
}

void write_settings_file()
{
    char path[700];
    settings_file_path(path, sizeof path);
    const std::vector<std::string> settings = settings_file_lines();
    std::vector<std::string> lines{product_variant == 1 ? "[Dovar]" : "[Tellar]"};
    lines.insert(lines.end(), settings.begin(), settings.end());
    for (const std::string& kept : lines_to_keep(path, settings))
        if (!is_written_key(lines, key_of(kept)))
            lines.push_back(kept);

    // A read-only mark would stop the rename; the result does not matter.
    if (GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES)
        SetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
    const std::string temporary = std::string(path) + ".tmp";
    if (write_lines(temporary, lines) && MoveFileEx(temporary.c_str(), path, MOVEFILE_REPLACE_EXISTING))
        return;
    DeleteFile(temporary.c_str());
    progress().error("Can't Write INI File!!", "Error");
}
