// User and machine names, GUIDs and the fixed US English date and time formats.
#include "platform/system_info.h"

#include "platform/clock.h"
#include "platform/system.h"

#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const char* const month_names[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const day_names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Copies `text` as the platform's string calls do: the length without the terminator on success;
// when too small, ERROR_MORE_DATA and the size needed with it.
template <class Size>
bool give_text(const std::string& text, LPSTR buffer, Size* size)
{
    if (!size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!buffer || *size <= text.size()) {
        *size = static_cast<Size>(text.size() + 1);
        SetLastError(ERROR_MORE_DATA);
        return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *size = static_cast<Size>(text.size());
    return true;
}

// The size-0 query and the copy of the format calls: counts include the terminator.
int give_formatted(const std::string& text, LPSTR buffer, int size)
{
    int needed = static_cast<int>(text.size()) + 1;
    if (size == 0)
        return needed;
    if (!buffer || size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return needed;
}

std::string host_name()
{
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        return "localhost";
    return host;
}

std::string netbios_name()
{
    char name[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = sizeof name;
    return GetComputerNameA(name, &size) ? std::string(name) : std::string();
}

std::string full_name()
{
    const passwd* entry = getpwuid(geteuid());
    if (!entry || !entry->pw_gecos)
        return "";
    std::string gecos = entry->pw_gecos;
    return gecos.substr(0, gecos.find(','));
}

std::string login_name()
{
    char name[UNLEN + 1];
    DWORD size = sizeof name;
    return GetUserNameA(name, &size) ? std::string(name) : std::string();
}

std::string number(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Day of the week from the date (the caller's wDayOfWeek may be unset): Sakamoto's method.
int weekday(const SYSTEMTIME& date)
{
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int y = date.wYear - (date.wMonth < 3);
    return (y + y / 4 - y / 100 + y / 400 + offsets[(date.wMonth + 11) % 12] + date.wDay) % 7;
}

// One picture token (a run of one letter) of a date.
std::string date_field(char letter, size_t count, const SYSTEMTIME& d)
{
    switch (letter) {
    case 'd':
        if (count <= 2)
            return number(d.wDay, static_cast<int>(count));
        return count == 3 ? std::string(day_names[weekday(d)], 3) : day_names[weekday(d)];
    case 'M':
        if (count <= 2)
            return number(d.wMonth, static_cast<int>(count));
        return count == 3 ? std::string(month_names[d.wMonth - 1], 3) : month_names[d.wMonth - 1];
    case 'y':
        if (count <= 2)
            return number(d.wYear % 100, count == 1 ? 1 : 2);
        return number(d.wYear, 4);
    default:
        return "";
    }
}

std::string time_field(char letter, size_t count, const SYSTEMTIME& t)
{
    int twelve = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
    const char* marker = t.wHour < 12 ? "AM" : "PM";
    switch (letter) {
    case 'h':
        return number(twelve, count >= 2 ? 2 : 1);
    case 'H':
        return number(t.wHour, count >= 2 ? 2 : 1);
    case 'm':
        return number(t.wMinute, count >= 2 ? 2 : 1);
    case 's':
        return number(t.wSecond, count >= 2 ? 2 : 1);
    case 't':
        return count >= 2 ? marker : std::string(marker, 1);
    default:
        return "";
    }
}

// Expands a picture: runs of the given letters become fields, 'quoted' text is kept as written.
template <class Field>
std::string expand(const std::string& picture, const char* letters, Field field)
{
    std::string out;
    for (size_t i = 0; i < picture.size();) {
        char c = picture[i];
        if (c == '\'') {
            size_t end = picture.find('\'', i + 1);
            out += picture.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? picture.size() : end + 1;
        } else if (std::strchr(letters, c)) {
            size_t run = picture.find_first_not_of(c, i);
            size_t count = (run == std::string::npos ? picture.size() : run) - i;
            out += field(c, count, c);
            i += count;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Drops a field letter's runs and the separator before them, as TIME_NOSECONDS and the like do.
std::string without(std::string picture, char letter)
{
    for (size_t at; (at = picture.find(letter)) != std::string::npos;) {
        size_t end = picture.find_first_not_of(letter, at);
        size_t start = at;
        while (start > 0 && !std::isalpha(static_cast<unsigned char>(picture[start - 1])))
            --start;
        picture.erase(start, (end == std::string::npos ? picture.size() : end) - start);
    }
    return picture;
}

bool valid_date(const SYSTEMTIME& d)
{
    return d.wMonth >= 1 && d.wMonth <= 12 && d.wDay >= 1 && d.wDay <= 31;
}

bool valid_time(const SYSTEMTIME& t)
{
    return t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60;
}

}  // namespace

BOOLEAN GetUserNameExA(EXTENDED_NAME_FORMAT format, LPSTR buffer, PULONG size)
{
    std::string name;
    if (format == NameSamCompatible)
        name = netbios_name() + "\\" + login_name();
    else if (format == NameDisplay)
        name = full_name();
    if (name.empty()) {
        SetLastError(ERROR_NONE_MAPPED);
        return FALSE;
    }
    return give_text(name, buffer, size);
}

BOOL GetComputerNameExA(COMPUTER_NAME_FORMAT format, LPSTR buffer, LPDWORD size)
{
    std::string host = host_name();
    size_t dot = host.find('.');
    std::string name;
    switch (format) {
    case ComputerNameNetBIOS:
    case ComputerNamePhysicalNetBIOS:
        name = netbios_name();
        break;
    case ComputerNameDnsHostname:
    case ComputerNamePhysicalDnsHostname:
        name = host.substr(0, dot);
        break;
    case ComputerNameDnsDomain:
    case ComputerNamePhysicalDnsDomain:
        name = dot == std::string::npos ? "" : host.substr(dot + 1);
        break;
    case ComputerNameDnsFullyQualified:
    case ComputerNamePhysicalDnsFullyQualified:
        name = host;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return give_text(name, buffer, size);
}

HRESULT CoCreateGuid(GUID* guid)
{
    if (!guid)
        return E_FAIL;
    unsigned char bytes[16];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return E_FAIL;
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    guid->Data1 = static_cast<DWORD>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    guid->Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
    guid->Data3 = static_cast<WORD>(bytes[6] << 8 | bytes[7]);
    std::memcpy(guid->Data4, bytes + 8, 8);
    return S_OK;
}

long UuidCreate(UUID* uuid)
{
    return CoCreateGuid(uuid) == S_OK ? RPC_S_OK : E_FAIL;
}

int GetLocaleInfoA(LCID, LCTYPE type, LPSTR buffer, int size)
{
    const char* picture = nullptr;
    switch (type & ~LOCALE_NOUSEROVERRIDE) {
    case LOCALE_STIMEFORMAT:
        picture = "h:mm:ss tt";
        break;
    case LOCALE_SSHORTDATE:
        picture = "M/d/yyyy";
        break;
    case LOCALE_SLONGDATE:
        picture = "dddd, MMMM d, yyyy";
        break;
    case LOCALE_SYEARMONTH:
        picture = "MMMM yyyy";
        break;
    default:
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    return give_formatted(picture, buffer, size);
}

int GetDateFormatA(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCSTR format, LPSTR buffer, int size)
{
    SYSTEMTIME now{};
    if (!date)
        GetLocalTime(&now);
    const SYSTEMTIME& d = date ? *date : now;
    if (!valid_date(d) || (format && (flags & (DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH)))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    LCTYPE type = (flags & DATE_YEARMONTH) ? LOCALE_SYEARMONTH
                  : (flags & DATE_LONGDATE) ? LOCALE_SLONGDATE
                                            : LOCALE_SSHORTDATE;
    char picture[64];
    if (!format && !GetLocaleInfoA(locale, type, picture, sizeof picture))
        return 0;
    std::string text = expand(format ? format : picture, "dMy",
                              [&](char letter, size_t count, char) { return date_field(letter, count, d); });
    return give_formatted(text, buffer, size);
}

int GetTimeFormatA(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCSTR format, LPSTR buffer, int size)
{
    SYSTEMTIME now{};
    if (!time)
        GetLocalTime(&now);
    const SYSTEMTIME& t = time ? *time : now;
    if (!valid_time(t)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    char locale_picture[64];
    if (!format && !GetLocaleInfoA(locale, LOCALE_STIMEFORMAT, locale_picture, sizeof locale_picture))
        return 0;
    std::string picture = format ? format : locale_picture;
    if (flags & (TIME_NOSECONDS | TIME_NOMINUTESORSECONDS))
        picture = without(picture, 's');
    if (flags & TIME_NOMINUTESORSECONDS)
        picture = without(picture, 'm');
    if (flags & TIME_NOTIMEMARKER)
        picture = without(picture, 't');
    if (flags & TIME_FORCE24HOURFORMAT)
        for (char& c : picture)
            if (c == 'h')
                c = 'H';
    std::string text = expand(picture, "hHmst",
                              [&](char letter, size_t count, char) { return time_field(letter, count, t); });
    return give_formatted(text, buffer, size);
}
