#include "app/frame_title.h"

#include "app/main_frame.h"

#include <cstdio>

void set_frame_title()
{
    if (!main_window)
        return;
    char title[sizeof product_title + model_path_size + 8];
    std::snprintf(title, sizeof title, "%s - [%s]", product_title, model_path);
    SetWindowText(main_window, title);
}

void format_date(const SYSTEMTIME& time, char* time_text, size_t time_size, char* date_text, size_t date_size)
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "June",
                                           "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    const int month = time.wMonth >= 1 && time.wMonth <= 12 ? time.wMonth - 1 : 0;
    std::snprintf(date_text, date_size, "%s %d, %d", months[month], time.wDay, time.wYear);

    const int hour = time.wHour;
    const int shown_hour = hour == 0 ? 12 : (hour >= 13 && hour <= 23 ? hour - 12 : hour);
    char hour_text[8], minute_text[8];
    std::snprintf(hour_text, sizeof hour_text, "%d", shown_hour);
    std::snprintf(minute_text, sizeof minute_text, time.wMinute < 10 ? "0%d" : "%d", time.wMinute);
    std::snprintf(time_text, time_size, "%s:%s %s", hour_text, minute_text, hour >= 12 ? "PM" : "AM");
}
