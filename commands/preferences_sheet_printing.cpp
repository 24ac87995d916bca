// The Printing page: graphics and report orientation, date and time, colour, shading, report
// header, margins and the sketch numbering.
#include "platform/commctrl.h"
#include "commands/preferences_sheet_pages.h"
#include "commands/preferences_sheet_values.h"
#include "settings/settings_values.h"

#include <cstdio>

namespace {

constexpr int32_t printing_help = 364;
constexpr int32_t sketch_prefix_length = 30;

struct margin_field {
    int id;
    int32_t print_settings_record::*margin;
};

const margin_field margins[] = {
    {preference_margin_left, &print_settings_record::margin_left},
    {preference_margin_top, &print_settings_record::margin_top},
    {preference_margin_right, &print_settings_record::margin_right},
    {preference_margin_bottom, &print_settings_record::margin_bottom},
};

void show_printing(HWND page)
{
    ++preferences_page_filling;
    const print_settings_record& p = program_settings.print;
    check_preference(page, preference_graphics_portrait, !p.graphics_landscape);
    check_preference(page, preference_graphics_landscape, p.graphics_landscape);
    check_preference(page, preference_graphics_date, p.graphics_datetime);
    check_preference(page, preference_report_color, p.report_color);
    check_preference(page, preference_report_shade, p.report_shade);
    check_preference(page, preference_report_date, p.report_datetime);
    check_preference(page, preference_header_three, p.report_header != 0 && p.report_header != 1);
    check_preference(page, preference_header_one, p.report_header == 1);
    check_preference(page, preference_header_none, p.report_header == 0);
    check_preference(page, preference_report_portrait, !p.report_landscape);
    check_preference(page, preference_report_landscape, p.report_landscape);
    for (const margin_field& field : margins) {
        char inches[32];
        std::snprintf(inches, sizeof inches, "%g", p.*field.margin / 1000.0);
        SetDlgItemText(page, field.id, inches);
    }
    // An unset sketch number shows as a blank field.
    if (program_settings.sketchnumber < 0)
        SetDlgItemText(page, preference_sketch_number, "");
    else
        set_preference_number(page, preference_sketch_number, program_settings.sketchnumber);
    SetDlgItemText(page, preference_sketch_prefix, program_settings.sketchprefix);
    --preferences_page_filling;
}

void store_printing(HWND page)
{
    print_settings_record& p = program_settings.print;
    p.graphics_landscape = preference_checked(page, preference_graphics_landscape);
    p.graphics_datetime = preference_checked(page, preference_graphics_date);
    p.report_landscape = preference_checked(page, preference_report_landscape);
    p.report_color = preference_checked(page, preference_report_color);
    p.report_shade = preference_checked(page, preference_report_shade);
    p.report_datetime = preference_checked(page, preference_report_date);
    p.report_header = preference_checked(page, preference_header_none) ? 0
                      : preference_checked(page, preference_header_one) ? 1
                                                                         : 3;
    for (const margin_field& field : margins) {
        char typed[64] = "";
        GetDlgItemText(page, field.id, typed, sizeof typed);
        p.*field.margin = margin_thousandths(typed);
    }
    print_options = p;

    char typed[64] = "";
    GetDlgItemText(page, preference_sketch_number, typed, sizeof typed);
    int32_t unset = 0;
    program_settings.sketchnumber = initial_sketch_number(typed, &unset);
    char prefix[256] = "";
    GetDlgItemText(page, preference_sketch_prefix, prefix, sizeof prefix);
    std::snprintf(program_settings.sketchprefix, sizeof program_settings.sketchprefix, "%.*s",
                  sketch_prefix_length, prefix);
}

INT_PTR on_printing_command(HWND page, WPARAM wparam)
{
    const int code = HIWORD(wparam);
    if (code == BN_CLICKED || code == EN_CHANGE)
        mark_preferences_page_changed(page);
    return TRUE;
}

} // namespace

INT_PTR CALLBACK preferences_printing_proc(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        record_preferences_page(lparam);
        show_printing(page);
        return TRUE;
    case WM_COMMAND:
        return on_printing_command(page, wparam);
    case WM_NOTIFY:
        return preferences_page_notify(page, lparam, {printing_help, show_printing, store_printing, nullptr});
    }
    return FALSE;
}
