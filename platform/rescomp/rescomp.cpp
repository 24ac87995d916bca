// rescomp: compiles resource scripts into one C++ source of static tables that the platform
// layer's loaders read (platform/resources.h). It runs at build time; any error names the
// script and line and fails the build.
//
// Usage: rescomp --function NAME --output FILE.cpp [--depfile FILE.d] SCRIPT...
// The output defines `void NAME()`, which hands the tables to plat_register_resources.
//
// The script format, one statement per line:
//
//   // comment to the end of the line
//   DEFINE name value                     a numeric constant for ids and names
//   STRINGTABLE                           then BEGIN, lines `id "text"`, END
//   MENU name                             then BEGIN, items, END; items are
//       MENUITEM "text", id [, GRAYED | INACTIVE | CHECKED | MENUBREAK | MENUBARBREAK | HELP]
//       MENUITEM SEPARATOR
//       POPUP "text" [, options]          then BEGIN, items, END
//   ACCELERATORS name                     then BEGIN, entries, END; an entry is
//       key, id [, VIRTKEY | ASCII] [, NOINVERT] [, ALT] [, SHIFT] [, CONTROL]
//       key is "c" (one character), "^C" (control character), a number or a VK_ name
//   DIALOG name x y cx cy                 then option lines, BEGIN, controls, END
//       STYLE style, EXSTYLE style, CAPTION "text", FONT size "face", CLASS "name", MENU name
//       CONTROL "text", id, class, style, x, y, cx, cy [, exstyle]
//       LTEXT | RTEXT | CTEXT | PUSHBUTTON | DEFPUSHBUTTON | CHECKBOX | AUTOCHECKBOX |
//       RADIOBUTTON | AUTORADIOBUTTON | GROUPBOX  "text", id, x, y, cx, cy [, style [, exstyle]]
//       EDITTEXT | COMBOBOX | LISTBOX | SCROLLBAR  id, x, y, cx, cy [, style [, exstyle]]
//       ICON name, id, x, y [, cx, cy [, style [, exstyle]]]
//   BITMAP name "file.svg" [SIZE w h]     rendered with librsvg; transparent parts show the
//                                         button face grey RGB(192,192,192)
//   ICON name "file.svg" [SIZE w h]
//   CURSOR name "file.svg" HOTSPOT x y [SIZE w h]
//   SOUND name "file.wav"                 type "WAVE"
//   RCDATA name "file"                    raw bytes
//
// Commas between arguments are optional. BEGIN/END may be written { and }. Keywords are
// matched without case. A name is a number, a DEFINEd constant, or else a text (looked up
// without case at run time, like Win32). Styles are expressions `A | B | NOT C` over numbers
// and the Win32 style names; NOT removes a bit from a control's default style. Dialogs
// without STYLE get WS_POPUP | WS_BORDER | WS_SYSMENU; CAPTION adds WS_CAPTION and FONT adds
// DS_SETFONT; every control gets WS_CHILD | WS_VISIBLE, as the Win32 resource compiler does.
// Strings take the escapes \n \t \r \" \\ \0 \xHH; other bytes, Windows-1252 included, are
// kept as they are (scripts are Windows-1252 text). Adjacent strings are joined. File names
// are relative to the script's folder.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Errors carry the script position so the build log points at the line.

struct compile_error {
    std::string file;
    int line;
    std::string message;
};

struct source_pos {
    std::string file;
    int line = 0;
};

[[noreturn]] void fail(const source_pos& pos, const std::string& message)
{
    throw compile_error{pos.file, pos.line, message};
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = (char)std::toupper((unsigned char)c);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Names the scripts may use: window, dialog and control styles, dialog ids, virtual keys and
// control class names, with their Win32 values.

const std::map<std::string, int64_t>& builtin_constants()
{
    static const std::map<std::string, int64_t> table = {
        // Window styles.
        {"WS_OVERLAPPED", 0x00000000}, {"WS_POPUP", 0x80000000}, {"WS_CHILD", 0x40000000},
        {"WS_MINIMIZE", 0x20000000}, {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000},
        {"WS_CLIPSIBLINGS", 0x04000000}, {"WS_CLIPCHILDREN", 0x02000000},
        {"WS_MAXIMIZE", 0x01000000}, {"WS_CAPTION", 0x00C00000}, {"WS_BORDER", 0x00800000},
        {"WS_DLGFRAME", 0x00400000}, {"WS_VSCROLL", 0x00200000}, {"WS_HSCROLL", 0x00100000},
        {"WS_SYSMENU", 0x00080000}, {"WS_THICKFRAME", 0x00040000}, {"WS_GROUP", 0x00020000},
        {"WS_TABSTOP", 0x00010000}, {"WS_MINIMIZEBOX", 0x00020000},
        {"WS_MAXIMIZEBOX", 0x00010000}, {"WS_TILED", 0x00000000}, {"WS_ICONIC", 0x20000000},
        {"WS_SIZEBOX", 0x00040000}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000},
        {"WS_TILEDWINDOW", 0x00CF0000}, {"WS_POPUPWINDOW", 0x80880000},
        {"WS_CHILDWINDOW", 0x40000000},
        // Extended window styles.
        {"WS_EX_DLGMODALFRAME", 0x00000001}, {"WS_EX_NOPARENTNOTIFY", 0x00000004},
        {"WS_EX_TOPMOST", 0x00000008}, {"WS_EX_ACCEPTFILES", 0x00000010},
        {"WS_EX_TRANSPARENT", 0x00000020}, {"WS_EX_MDICHILD", 0x00000040},
        {"WS_EX_TOOLWINDOW", 0x00000080}, {"WS_EX_WINDOWEDGE", 0x00000100},
        {"WS_EX_CLIENTEDGE", 0x00000200}, {"WS_EX_CONTEXTHELP", 0x00000400},
        {"WS_EX_RIGHT", 0x00001000}, {"WS_EX_LEFT", 0x00000000},
        {"WS_EX_RTLREADING", 0x00002000}, {"WS_EX_LTRREADING", 0x00000000},
        {"WS_EX_LEFTSCROLLBAR", 0x00004000}, {"WS_EX_RIGHTSCROLLBAR", 0x00000000},
        {"WS_EX_CONTROLPARENT", 0x00010000}, {"WS_EX_STATICEDGE", 0x00020000},
        {"WS_EX_APPWINDOW", 0x00040000}, {"WS_EX_OVERLAPPEDWINDOW", 0x00000300},
        {"WS_EX_PALETTEWINDOW", 0x00000188}, {"WS_EX_LAYERED", 0x00080000},
        {"WS_EX_NOINHERITLAYOUT", 0x00100000}, {"WS_EX_LAYOUTRTL", 0x00400000},
        {"WS_EX_COMPOSITED", 0x02000000}, {"WS_EX_NOACTIVATE", 0x08000000},
        // Dialog styles.
        {"DS_ABSALIGN", 0x01}, {"DS_SYSMODAL", 0x02}, {"DS_3DLOOK", 0x04}, {"DS_FIXEDSYS", 0x08},
        {"DS_NOFAILCREATE", 0x10}, {"DS_LOCALEDIT", 0x20}, {"DS_SETFONT", 0x40},
        {"DS_MODALFRAME", 0x80}, {"DS_NOIDLEMSG", 0x100}, {"DS_SETFOREGROUND", 0x200},
        {"DS_CONTROL", 0x400}, {"DS_CENTER", 0x800}, {"DS_CENTERMOUSE", 0x1000},
        {"DS_CONTEXTHELP", 0x2000}, {"DS_SHELLFONT", 0x48},
        // Buttons.
        {"BS_PUSHBUTTON", 0x0}, {"BS_DEFPUSHBUTTON", 0x1}, {"BS_CHECKBOX", 0x2},
        {"BS_AUTOCHECKBOX", 0x3}, {"BS_RADIOBUTTON", 0x4}, {"BS_3STATE", 0x5},
        {"BS_AUTO3STATE", 0x6}, {"BS_GROUPBOX", 0x7}, {"BS_USERBUTTON", 0x8},
        {"BS_AUTORADIOBUTTON", 0x9}, {"BS_PUSHBOX", 0xA}, {"BS_OWNERDRAW", 0xB},
        {"BS_TYPEMASK", 0xF}, {"BS_LEFTTEXT", 0x20}, {"BS_RIGHTBUTTON", 0x20}, {"BS_TEXT", 0x0},
        {"BS_ICON", 0x40}, {"BS_BITMAP", 0x80}, {"BS_LEFT", 0x100}, {"BS_RIGHT", 0x200},
        {"BS_CENTER", 0x300}, {"BS_TOP", 0x400}, {"BS_BOTTOM", 0x800}, {"BS_VCENTER", 0xC00},
        {"BS_PUSHLIKE", 0x1000}, {"BS_MULTILINE", 0x2000}, {"BS_NOTIFY", 0x4000},
        {"BS_FLAT", 0x8000},
        // Edit controls.
        {"ES_LEFT", 0x0}, {"ES_CENTER", 0x1}, {"ES_RIGHT", 0x2}, {"ES_MULTILINE", 0x4},
        {"ES_UPPERCASE", 0x8}, {"ES_LOWERCASE", 0x10}, {"ES_PASSWORD", 0x20},
        {"ES_AUTOVSCROLL", 0x40}, {"ES_AUTOHSCROLL", 0x80}, {"ES_NOHIDESEL", 0x100},
        {"ES_OEMCONVERT", 0x400}, {"ES_READONLY", 0x800}, {"ES_WANTRETURN", 0x1000},
        {"ES_NUMBER", 0x2000},
        // Static controls.
        {"SS_LEFT", 0x0}, {"SS_CENTER", 0x1}, {"SS_RIGHT", 0x2}, {"SS_ICON", 0x3},
        {"SS_BLACKRECT", 0x4}, {"SS_GRAYRECT", 0x5}, {"SS_WHITERECT", 0x6},
        {"SS_BLACKFRAME", 0x7}, {"SS_GRAYFRAME", 0x8}, {"SS_WHITEFRAME", 0x9},
        {"SS_USERITEM", 0xA}, {"SS_SIMPLE", 0xB}, {"SS_LEFTNOWORDWRAP", 0xC},
        {"SS_OWNERDRAW", 0xD}, {"SS_BITMAP", 0xE}, {"SS_ENHMETAFILE", 0xF},
        {"SS_ETCHEDHORZ", 0x10}, {"SS_ETCHEDVERT", 0x11}, {"SS_ETCHEDFRAME", 0x12},
        {"SS_TYPEMASK", 0x1F}, {"SS_REALSIZECONTROL", 0x40}, {"SS_NOPREFIX", 0x80},
        {"SS_NOTIFY", 0x100}, {"SS_CENTERIMAGE", 0x200}, {"SS_RIGHTJUST", 0x400},
        {"SS_REALSIZEIMAGE", 0x800}, {"SS_SUNKEN", 0x1000}, {"SS_EDITCONTROL", 0x2000},
        {"SS_ENDELLIPSIS", 0x4000}, {"SS_PATHELLIPSIS", 0x8000}, {"SS_WORDELLIPSIS", 0xC000},
        {"SS_ELLIPSISMASK", 0xC000},
        // Combo boxes.
        {"CBS_SIMPLE", 0x1}, {"CBS_DROPDOWN", 0x2}, {"CBS_DROPDOWNLIST", 0x3},
        {"CBS_OWNERDRAWFIXED", 0x10}, {"CBS_OWNERDRAWVARIABLE", 0x20},
        {"CBS_AUTOHSCROLL", 0x40}, {"CBS_OEMCONVERT", 0x80}, {"CBS_SORT", 0x100},
        {"CBS_HASSTRINGS", 0x200}, {"CBS_NOINTEGRALHEIGHT", 0x400},
        {"CBS_DISABLENOSCROLL", 0x800}, {"CBS_UPPERCASE", 0x2000}, {"CBS_LOWERCASE", 0x4000},
        // List boxes.
        {"LBS_NOTIFY", 0x1}, {"LBS_SORT", 0x2}, {"LBS_NOREDRAW", 0x4}, {"LBS_MULTIPLESEL", 0x8},
        {"LBS_OWNERDRAWFIXED", 0x10}, {"LBS_OWNERDRAWVARIABLE", 0x20},
        {"LBS_HASSTRINGS", 0x40}, {"LBS_USETABSTOPS", 0x80}, {"LBS_NOINTEGRALHEIGHT", 0x100},
        {"LBS_MULTICOLUMN", 0x200}, {"LBS_WANTKEYBOARDINPUT", 0x400},
        {"LBS_EXTENDEDSEL", 0x800}, {"LBS_DISABLENOSCROLL", 0x1000}, {"LBS_NODATA", 0x2000},
        {"LBS_NOSEL", 0x4000}, {"LBS_COMBOBOX", 0x8000}, {"LBS_STANDARD", 0x00A00003},
        // Scroll bars.
        {"SBS_HORZ", 0x0}, {"SBS_VERT", 0x1}, {"SBS_TOPALIGN", 0x2}, {"SBS_LEFTALIGN", 0x2},
        {"SBS_BOTTOMALIGN", 0x4}, {"SBS_RIGHTALIGN", 0x4}, {"SBS_SIZEBOXTOPLEFTALIGN", 0x2},
        {"SBS_SIZEBOXBOTTOMRIGHTALIGN", 0x4}, {"SBS_SIZEBOX", 0x8}, {"SBS_SIZEGRIP", 0x10},
        // Common controls.
        {"CCS_TOP", 0x1}, {"CCS_NOMOVEY", 0x2}, {"CCS_BOTTOM", 0x3}, {"CCS_NORESIZE", 0x4},
        {"CCS_NOPARENTALIGN", 0x8}, {"CCS_ADJUSTABLE", 0x20}, {"CCS_NODIVIDER", 0x40},
        {"CCS_VERT", 0x80}, {"CCS_LEFT", 0x81}, {"CCS_NOMOVEX", 0x82}, {"CCS_RIGHT", 0x83},
        {"TBS_AUTOTICKS", 0x1}, {"TBS_VERT", 0x2}, {"TBS_HORZ", 0x0}, {"TBS_TOP", 0x4},
        {"TBS_BOTTOM", 0x0}, {"TBS_LEFT", 0x4}, {"TBS_RIGHT", 0x0}, {"TBS_BOTH", 0x8},
        {"TBS_NOTICKS", 0x10}, {"TBS_ENABLESELRANGE", 0x20}, {"TBS_FIXEDLENGTH", 0x40},
        {"TBS_NOTHUMB", 0x80}, {"TBS_TOOLTIPS", 0x100},
        {"UDS_WRAP", 0x1}, {"UDS_SETBUDDYINT", 0x2}, {"UDS_ALIGNRIGHT", 0x4},
        {"UDS_ALIGNLEFT", 0x8}, {"UDS_AUTOBUDDY", 0x10}, {"UDS_ARROWKEYS", 0x20},
        {"UDS_HORZ", 0x40}, {"UDS_NOTHOUSANDS", 0x80}, {"UDS_HOTTRACK", 0x100},
        {"PBS_SMOOTH", 0x1}, {"PBS_VERTICAL", 0x4}, {"PBS_MARQUEE", 0x8},
        {"TCS_SCROLLOPPOSITE", 0x1}, {"TCS_BOTTOM", 0x2}, {"TCS_RIGHT", 0x2},
        {"TCS_MULTISELECT", 0x4}, {"TCS_FLATBUTTONS", 0x8}, {"TCS_FORCEICONLEFT", 0x10},
        {"TCS_FORCELABELLEFT", 0x20}, {"TCS_HOTTRACK", 0x40}, {"TCS_VERTICAL", 0x80},
        {"TCS_TABS", 0x0}, {"TCS_BUTTONS", 0x100}, {"TCS_SINGLELINE", 0x0},
        {"TCS_MULTILINE", 0x200}, {"TCS_RIGHTJUSTIFY", 0x0}, {"TCS_FIXEDWIDTH", 0x400},
        {"TCS_RAGGEDRIGHT", 0x800}, {"TCS_FOCUSONBUTTONDOWN", 0x1000},
        {"TCS_OWNERDRAWFIXED", 0x2000}, {"TCS_TOOLTIPS", 0x4000}, {"TCS_FOCUSNEVER", 0x8000},
        {"HDS_HORZ", 0x0}, {"HDS_BUTTONS", 0x2}, {"HDS_HOTTRACK", 0x4}, {"HDS_HIDDEN", 0x8},
        {"HDS_DRAGDROP", 0x40}, {"HDS_FULLDRAG", 0x80},
        {"TBSTYLE_TOOLTIPS", 0x100}, {"TBSTYLE_WRAPABLE", 0x200}, {"TBSTYLE_ALTDRAG", 0x400},
        {"TBSTYLE_FLAT", 0x800}, {"TBSTYLE_LIST", 0x1000}, {"TBSTYLE_CUSTOMERASE", 0x2000},
        {"TBSTYLE_REGISTERDROP", 0x4000}, {"TBSTYLE_TRANSPARENT", 0x8000},
        {"SBARS_SIZEGRIP", 0x100}, {"SBARS_TOOLTIPS", 0x800},
        {"TTS_ALWAYSTIP", 0x1}, {"TTS_NOPREFIX", 0x2}, {"TTS_NOANIMATE", 0x10},
        {"TTS_NOFADE", 0x20}, {"TTS_BALLOON", 0x40},
        // Dialog ids.
        {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5},
        {"IDYES", 6}, {"IDNO", 7}, {"IDCLOSE", 8}, {"IDHELP", 9}, {"IDC_STATIC", -1},
        // Virtual keys.
        {"VK_BACK", 0x08}, {"VK_TAB", 0x09}, {"VK_CLEAR", 0x0C}, {"VK_RETURN", 0x0D},
        {"VK_SHIFT", 0x10}, {"VK_CONTROL", 0x11}, {"VK_MENU", 0x12}, {"VK_PAUSE", 0x13},
        {"VK_CAPITAL", 0x14}, {"VK_ESCAPE", 0x1B}, {"VK_SPACE", 0x20}, {"VK_PRIOR", 0x21},
        {"VK_NEXT", 0x22}, {"VK_END", 0x23}, {"VK_HOME", 0x24}, {"VK_LEFT", 0x25},
        {"VK_UP", 0x26}, {"VK_RIGHT", 0x27}, {"VK_DOWN", 0x28}, {"VK_SELECT", 0x29},
        {"VK_PRINT", 0x2A}, {"VK_EXECUTE", 0x2B}, {"VK_SNAPSHOT", 0x2C}, {"VK_INSERT", 0x2D},
        {"VK_DELETE", 0x2E}, {"VK_HELP", 0x2F}, {"VK_MULTIPLY", 0x6A}, {"VK_ADD", 0x6B},
        {"VK_SEPARATOR", 0x6C}, {"VK_SUBTRACT", 0x6D}, {"VK_DECIMAL", 0x6E},
        {"VK_DIVIDE", 0x6F}, {"VK_NUMLOCK", 0x90}, {"VK_SCROLL", 0x91}, {"VK_OEM_1", 0xBA},
        {"VK_OEM_PLUS", 0xBB}, {"VK_OEM_COMMA", 0xBC}, {"VK_OEM_MINUS", 0xBD},
        {"VK_OEM_PERIOD", 0xBE}, {"VK_OEM_2", 0xBF}, {"VK_OEM_3", 0xC0}, {"VK_OEM_4", 0xDB},
        {"VK_OEM_5", 0xDC}, {"VK_OEM_6", 0xDD}, {"VK_OEM_7", 0xDE},
    };
    return table;
}

// VK_F1..VK_F24 and VK_NUMPAD0..9 follow a pattern; they are looked up by computation.
bool pattern_constant(const std::string& name, int64_t* value)
{
    auto number_after = [&](const char* prefix, int low, int high, int base) {
        size_t n = std::strlen(prefix);
        if (name.size() <= n || name.compare(0, n, prefix) != 0)
            return false;
        for (size_t i = n; i < name.size(); ++i)
            if (!std::isdigit((unsigned char)name[i]))
                return false;
        int k = std::atoi(name.c_str() + n);
        if (k < low || k > high)
            return false;
        *value = base + (k - low);
        return true;
    };
    return number_after("VK_F", 1, 24, 0x70) || number_after("VK_NUMPAD", 0, 9, 0x60);
}

// Control classes written unquoted: the six predefined ones and the common controls.
const std::map<std::string, std::string>& class_names()
{
    static const std::map<std::string, std::string> table = {
        {"BUTTON", "Button"}, {"EDIT", "Edit"}, {"STATIC", "Static"}, {"LISTBOX", "ListBox"},
        {"SCROLLBAR", "ScrollBar"}, {"COMBOBOX", "ComboBox"},
        {"TRACKBAR_CLASS", "msctls_trackbar32"}, {"UPDOWN_CLASS", "msctls_updown32"},
        {"PROGRESS_CLASS", "msctls_progress32"}, {"WC_TABCONTROL", "SysTabControl32"},
        {"WC_HEADER", "SysHeader32"}, {"WC_COMBOBOXEX", "ComboBoxEx32"},
        {"STATUSCLASSNAME", "msctls_statusbar32"}, {"TOOLBARCLASSNAME", "ToolbarWindow32"},
        {"TOOLTIPS_CLASS", "tooltips_class32"},
    };
    return table;
}

// Menu item flags (MF_*), accelerator flags (F*) and resource types (RT_*).
enum : unsigned {
    mf_grayed = 0x1, mf_disabled = 0x2, mf_checked = 0x8, mf_popup = 0x10,
    mf_menubarbreak = 0x20, mf_menubreak = 0x40, mf_separator = 0x800, mf_help = 0x4000,
    fvirtkey = 0x01, fnoinvert = 0x02, fshift = 0x04, fcontrol = 0x08, falt = 0x10,
    rt_cursor = 1, rt_bitmap = 2, rt_icon = 3, rt_string = 6, rt_accelerator = 9,
    rt_rcdata = 10, rt_group_cursor = 12, rt_group_icon = 14,
};

constexpr uint32_t ws_child_visible = 0x50000000;

// ---------------------------------------------------------------------------------------------
// The compiled resources, kept until every script has been read.

struct res_name {
    bool numeric = false;
    int id = 0;
    std::string text;
};

struct menu_item {
    unsigned flags = 0;
    int id = 0;
    std::string text;
    std::vector<menu_item> children;
};

struct menu_res {
    res_name name;
    std::vector<menu_item> items;
};

struct accel_entry {
    unsigned fvirt = 0;
    unsigned key = 0;
    unsigned cmd = 0;
};

struct accel_res {
    res_name name;
    std::vector<accel_entry> entries;
};

struct control_res {
    std::string class_name;
    res_name text;
    int id = 0;
    uint32_t style = 0;
    uint32_t exstyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct dialog_res {
    res_name name;
    uint32_t style = 0x80880000; // WS_POPUP | WS_BORDER | WS_SYSMENU
    uint32_t exstyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    bool has_caption = false;
    std::string caption;
    bool has_menu = false;
    res_name menu;
    bool has_class = false;
    std::string class_name;
    bool has_font = false;
    int font_size = 0;
    std::string font_face;
    std::vector<control_res> controls;
};

struct image_res {
    res_name name;
    unsigned type = rt_bitmap;
    std::vector<uint8_t> bytes;
    int width = 0, height = 0;
    int hotspot_x = 0, hotspot_y = 0;
};

struct raw_res {
    res_name type;
    res_name name;
    std::vector<uint8_t> bytes;
};

struct resource_set {
    std::map<int, std::string> strings;
    std::vector<menu_res> menus;
    std::vector<accel_res> accelerators;
    std::vector<dialog_res> dialogs;
    std::vector<image_res> images;
    std::vector<raw_res> raws;
    std::vector<std::string> dependencies;
    // Type and upper-cased name of everything defined, for duplicate checks.
    std::map<std::string, source_pos> defined;
};

std::string name_key(const res_name& name)
{
    return name.numeric ? "#" + std::to_string(name.id) : upper(name.text);
}

std::string describe(const res_name& name)
{
    return name.numeric ? std::to_string(name.id) : name.text;
}

// ---------------------------------------------------------------------------------------------
// Tokens of one line.

enum class tok { string, number, ident, bar, comma, open, close };

struct token {
    tok kind;
    std::string text;
    int64_t value = 0;
};

char escape_value(const std::string& line, size_t* i, const source_pos& pos)
{
    char c = line[*i];
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case '0': return '\0';
    case '"': return '"';
    case '\\': return '\\';
    case 'x': {
        std::string digits;
        while (digits.size() < 2 && *i + 1 < line.size() && std::isxdigit((unsigned char)line[*i + 1]))
            digits += line[++*i];
        if (digits.empty())
            fail(pos, "\\x needs hexadecimal digits");
        return (char)std::stoi(digits, nullptr, 16);
    }
    }
    fail(pos, std::string("unknown escape \\") + c);
}

size_t lex_string(const std::string& line, size_t i, const source_pos& pos, std::vector<token>* out)
{
    std::string text;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\') {
            if (++i >= line.size())
                break;
            text += escape_value(line, &i, pos);
        } else {
            text += line[i];
        }
    }
    if (i >= line.size())
        fail(pos, "string not closed");
    out->push_back({tok::string, text});
    return i + 1;
}

size_t lex_number(const std::string& line, size_t i, const source_pos& pos, std::vector<token>* out)
{
    size_t start = i;
    if (line[i] == '-')
        ++i;
    while (i < line.size() && std::isalnum((unsigned char)line[i]))
        ++i;
    std::string text = line.substr(start, i - start);
    char* end = nullptr;
    int64_t value = std::strtoll(text.c_str(), &end, 0);
    if (*end != '\0')
        fail(pos, "bad number '" + text + "'");
    out->push_back({tok::number, text, value});
    return i;
}

std::vector<token> tokenize(const std::string& line, const source_pos& pos)
{
    std::vector<token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        unsigned char c = (unsigned char)line[i];
        if (std::isspace(c)) {
            ++i;
        } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            break;
        } else if (c == '"') {
            i = lex_string(line, i, pos, &tokens);
        } else if (std::isdigit(c) || (c == '-' && i + 1 < line.size() && std::isdigit((unsigned char)line[i + 1]))) {
            i = lex_number(line, i, pos, &tokens);
        } else if (std::isalpha(c) || c == '_') {
            size_t start = i;
            while (i < line.size() && (std::isalnum((unsigned char)line[i]) || line[i] == '_'))
                ++i;
            tokens.push_back({tok::ident, line.substr(start, i - start)});
        } else if (c == '|' || c == ',' || c == '{' || c == '}') {
            tok kind = c == '|' ? tok::bar : c == ',' ? tok::comma : c == '{' ? tok::open : tok::close;
            tokens.push_back({kind, std::string(1, (char)c)});
            ++i;
        } else {
            fail(pos, std::string("unexpected character '") + (char)c + "'");
        }
    }
    return tokens;
}

// ---------------------------------------------------------------------------------------------
// A cursor over one line's tokens with the argument readers the statements share.

struct style_value {
    uint32_t set = 0;
    uint32_t cleared = 0;
    uint32_t apply(uint32_t defaults) const { return (defaults | set) & ~cleared; }
};

class line_reader {
public:
    line_reader(std::vector<token> tokens, source_pos pos, const std::map<std::string, int64_t>& defines)
        : tokens_(std::move(tokens)), pos_(std::move(pos)), defines_(defines)
    {
    }

    const source_pos& pos() const { return pos_; }
    bool at_end()
    {
        skip_commas();
        return i_ >= tokens_.size();
    }
    bool next_is(tok kind)
    {
        skip_commas();
        return i_ < tokens_.size() && tokens_[i_].kind == kind;
    }
    bool next_is_word(const char* word)
    {
        return next_is(tok::ident) && upper(tokens_[i_].text) == word;
    }
    std::string identifier()
    {
        if (!next_is(tok::ident))
            fail(pos_, "expected a keyword or name" + found());
        return tokens_[i_++].text;
    }
    std::string word() { return upper(identifier()); }
    std::string string()
    {
        if (!next_is(tok::string))
            fail(pos_, "expected a quoted string" + found());
        std::string text;
        while (i_ < tokens_.size() && tokens_[i_].kind == tok::string)
            text += tokens_[i_++].text;
        return text;
    }
    int64_t number()
    {
        style_value v = style();
        if (v.cleared)
            fail(pos_, "NOT is only allowed in styles");
        return (int32_t)v.set;
    }
    style_value style();
    res_name name();
    void skip() { ++i_; }
    void finish()
    {
        if (!at_end())
            fail(pos_, "unexpected '" + tokens_[i_].text + "'");
    }

private:
    void skip_commas()
    {
        while (i_ < tokens_.size() && tokens_[i_].kind == tok::comma)
            ++i_;
    }
    std::string found() const
    {
        return i_ < tokens_.size() ? ", found '" + tokens_[i_].text + "'" : " at the end of the line";
    }
    int64_t atom();

    std::vector<token> tokens_;
    size_t i_ = 0;
    source_pos pos_;
    const std::map<std::string, int64_t>& defines_;
};

int64_t line_reader::atom()
{
    if (next_is(tok::number))
        return tokens_[i_++].value;
    if (!next_is(tok::ident))
        fail(pos_, "expected a number or a name" + found());
    std::string text = tokens_[i_++].text;
    auto user = defines_.find(text);
    if (user != defines_.end())
        return user->second;
    auto builtin = builtin_constants().find(upper(text));
    int64_t value = 0;
    if (builtin != builtin_constants().end())
        return builtin->second;
    if (pattern_constant(upper(text), &value))
        return value;
    fail(pos_, "unknown name '" + text + "'");
}

style_value line_reader::style()
{
    style_value v;
    for (;;) {
        bool negate = next_is_word("NOT");
        if (negate)
            ++i_;
        uint32_t bits = (uint32_t)atom();
        (negate ? v.cleared : v.set) |= bits;
        if (i_ >= tokens_.size() || tokens_[i_].kind != tok::bar)
            return v;
        ++i_;
    }
}

res_name line_reader::name()
{
    res_name result;
    if (next_is(tok::string)) {
        result.text = string();
    } else if (next_is(tok::ident) && !defines_.count(tokens_[i_].text)) {
        result.text = tokens_[i_++].text;
    } else {
        int64_t id = number();
        if (id < 1 || id > 0xFFFF)
            fail(pos_, "a numeric name must be 1 to 65535");
        result.numeric = true;
        result.id = (int)id;
    }
    if (!result.numeric && result.text.empty())
        fail(pos_, "empty name");
    return result;
}

// ---------------------------------------------------------------------------------------------
// One script: statements over its lines.

class script_parser {
public:
    script_parser(const std::string& path, resource_set& set, std::map<std::string, int64_t>& defines)
        : path_(path), set_(set), defines_(defines)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            fail({path, 0}, "cannot open the script");
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines_.push_back(line);
        }
        size_t slash = path.find_last_of('/');
        folder_ = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    }

    void run()
    {
        while (next_line())
            statement();
    }

private:
    // Moves to the next line with tokens; false at the end of the script.
    bool next_line()
    {
        while (index_ < lines_.size()) {
            source_pos pos{path_, (int)index_ + 1};
            std::vector<token> tokens = tokenize(lines_[index_++], pos);
            if (!tokens.empty()) {
                line_.emplace(std::move(tokens), pos, defines_);
                return true;
            }
        }
        return false;
    }
    line_reader& line() { return *line_; }
    source_pos here() const { return {path_, (int)index_}; }

    // BEGIN or END alone on its line, taken when present.
    bool take_block_word(tok brace, const char* word)
    {
        if (!line().next_is(brace) && !line().next_is_word(word))
            return false;
        line().skip();
        line().finish();
        return true;
    }
    bool is_begin() { return take_block_word(tok::open, "BEGIN"); }
    bool is_end() { return take_block_word(tok::close, "END"); }
    void expect_begin()
    {
        if (!next_line() || !is_begin())
            fail(here(), "expected BEGIN");
    }
    // Moves to the next line inside a block; false at its END.
    bool next_in_block(const char* what)
    {
        if (!next_line())
            fail(here(), std::string("END of the ") + what + " is missing");
        return !is_end();
    }

    void statement();
    void define();
    void string_table();
    void menu();
    void menu_items(std::vector<menu_item>* items);
    menu_item menu_item_line();
    void accelerators();
    accel_entry accelerator_line();
    void dialog();
    void dialog_option(dialog_res* dialog, const std::string& keyword);
    control_res control_line();
    control_res generic_control();
    void image(unsigned type);
    void raw(res_name type);

    void claim(const std::string& kind, const res_name& name);
    std::vector<uint8_t> read_file(const std::string& relative);

    std::string path_;
    std::string folder_;
    std::vector<std::string> lines_;
    size_t index_ = 0;
    std::optional<line_reader> line_;
    resource_set& set_;
    std::map<std::string, int64_t>& defines_;
};

void script_parser::statement()
{
    std::string keyword = line().word();
    if (keyword == "DEFINE")
        define();
    else if (keyword == "STRINGTABLE")
        string_table();
    else if (keyword == "MENU")
        menu();
    else if (keyword == "ACCELERATORS")
        accelerators();
    else if (keyword == "DIALOG")
        dialog();
    else if (keyword == "BITMAP")
        image(rt_bitmap);
    else if (keyword == "ICON")
        image(rt_group_icon);
    else if (keyword == "CURSOR")
        image(rt_group_cursor);
    else if (keyword == "SOUND")
        raw({false, 0, "WAVE"});
    else if (keyword == "RCDATA")
        raw({true, rt_rcdata, ""});
    else
        fail(line().pos(), "unknown statement '" + keyword + "'");
}

void script_parser::claim(const std::string& kind, const res_name& name)
{
    std::string key = kind + " " + name_key(name);
    auto earlier = set_.defined.find(key);
    if (earlier != set_.defined.end())
        fail(line().pos(), kind + " " + describe(name) + " is already defined at " + earlier->second.file + ":" +
                               std::to_string(earlier->second.line));
    set_.defined[key] = line().pos();
}

void script_parser::define()
{
    // Defines keep the case they were written in; look-ups are exact, as C macros are.
    std::string exact = line().identifier();
    int64_t value = line().number();
    line().finish();
    int64_t ignored = 0;
    if (builtin_constants().count(upper(exact)) || pattern_constant(upper(exact), &ignored))
        fail(line().pos(), exact + " is a predefined name");
    auto known = defines_.find(exact);
    if (known != defines_.end() && known->second != value)
        fail(line().pos(), exact + " is already defined as " + std::to_string(known->second));
    defines_[exact] = value;
}

void script_parser::string_table()
{
    line().finish();
    expect_begin();
    while (next_in_block("STRINGTABLE")) {
        int64_t id = line().number();
        std::string text = line().string();
        line().finish();
        if (id < 0 || id > 0xFFFF)
            fail(line().pos(), "string id must be 0 to 65535");
        if (set_.strings.count((int)id))
            fail(line().pos(), "string " + std::to_string(id) + " is already defined");
        if (text.size() > 0xFFFF)
            fail(line().pos(), "string longer than 65535 characters");
        set_.strings[(int)id] = text;
    }
}

// ---------------------------------------------------------------------------------------------
// Menus.

void script_parser::menu()
{
    menu_res menu;
    menu.name = line().name();
    line().finish();
    claim("MENU", menu.name);
    expect_begin();
    menu_items(&menu.items);
    set_.menus.push_back(std::move(menu));
}

void script_parser::menu_items(std::vector<menu_item>* items)
{
    while (next_in_block("MENU"))
        items->push_back(menu_item_line());
}

unsigned menu_option(line_reader& line)
{
    std::string option = line.word();
    static const std::map<std::string, unsigned> options = {
        {"GRAYED", mf_grayed}, {"INACTIVE", mf_disabled}, {"CHECKED", mf_checked},
        {"MENUBREAK", mf_menubreak}, {"MENUBARBREAK", mf_menubarbreak}, {"HELP", mf_help},
    };
    auto found = options.find(option);
    if (found == options.end())
        fail(line.pos(), "unknown menu option '" + option + "'");
    return found->second;
}

menu_item script_parser::menu_item_line()
{
    menu_item item;
    std::string keyword = line().word();
    if (keyword == "MENUITEM" && line().next_is_word("SEPARATOR")) {
        line().word();
        line().finish();
        item.flags = mf_separator;
        return item;
    }
    if (keyword != "MENUITEM" && keyword != "POPUP")
        fail(line().pos(), "expected MENUITEM or POPUP, found '" + keyword + "'");
    item.text = line().string();
    if (keyword == "MENUITEM") {
        int64_t id = line().number();
        if (id < 0 || id > 0xFFFF)
            fail(line().pos(), "menu item id must be 0 to 65535");
        item.id = (int)id;
    }
    while (!line().at_end())
        item.flags |= menu_option(line());
    if (keyword == "POPUP") {
        item.flags |= mf_popup;
        expect_begin();
        menu_items(&item.children);
    }
    return item;
}

// ---------------------------------------------------------------------------------------------
// Accelerators.

void script_parser::accelerators()
{
    accel_res table;
    table.name = line().name();
    line().finish();
    claim("ACCELERATORS", table.name);
    expect_begin();
    while (next_in_block("ACCELERATORS"))
        table.entries.push_back(accelerator_line());
    set_.accelerators.push_back(std::move(table));
}

accel_entry script_parser::accelerator_line()
{
    accel_entry entry;
    bool quoted = line().next_is(tok::string);
    std::string key_text = quoted ? line().string() : "";
    int64_t key = quoted ? 0 : line().number();
    int64_t cmd = line().number();
    bool virtkey = false, ascii = false;
    while (!line().at_end()) {
        std::string option = line().word();
        if (option == "VIRTKEY") virtkey = true;
        else if (option == "ASCII") ascii = true;
        else if (option == "NOINVERT") entry.fvirt |= fnoinvert;
        else if (option == "ALT") entry.fvirt |= falt;
        else if (option == "SHIFT") entry.fvirt |= fshift;
        else if (option == "CONTROL") entry.fvirt |= fcontrol;
        else fail(line().pos(), "unknown accelerator option '" + option + "'");
    }
    if (virtkey && ascii)
        fail(line().pos(), "VIRTKEY and ASCII together");
    if (!quoted && !virtkey && !ascii)
        fail(line().pos(), "a numeric key needs VIRTKEY or ASCII");
    if (!virtkey && (entry.fvirt & (fshift | fcontrol)))
        fail(line().pos(), "SHIFT and CONTROL need VIRTKEY");
    if (quoted) {
        bool control_char = key_text.size() == 2 && key_text[0] == '^';
        if (key_text.size() != 1 && !control_char)
            fail(line().pos(), "an accelerator key is one character or ^ and a letter");
        if (control_char && virtkey)
            fail(line().pos(), "^ keys are ASCII keys");
        unsigned char c = (unsigned char)key_text.back();
        key = control_char ? (std::toupper(c) & 0x1F) : virtkey ? std::toupper(c) : c;
    }
    if (key < 0 || key > 0xFFFF || cmd < 0 || cmd > 0xFFFF)
        fail(line().pos(), "accelerator key and id must be 0 to 65535");
    if (virtkey)
        entry.fvirt |= fvirtkey;
    entry.key = (unsigned)key;
    entry.cmd = (unsigned)cmd;
    return entry;
}

// ---------------------------------------------------------------------------------------------
// Dialogs.

void script_parser::dialog()
{
    dialog_res dialog;
    dialog.name = line().name();
    dialog.x = (int)line().number();
    dialog.y = (int)line().number();
    dialog.cx = (int)line().number();
    dialog.cy = (int)line().number();
    line().finish();
    claim("DIALOG", dialog.name);
    for (;;) {
        if (!next_line())
            fail(here(), "BEGIN of the DIALOG is missing");
        if (is_begin())
            break;
        dialog_option(&dialog, line().word());
        line().finish();
    }
    if (dialog.has_caption)
        dialog.style |= 0x00C00000; // WS_CAPTION
    if (dialog.has_font)
        dialog.style |= 0x40; // DS_SETFONT
    while (next_in_block("DIALOG"))
        dialog.controls.push_back(control_line());
    set_.dialogs.push_back(std::move(dialog));
}

void script_parser::dialog_option(dialog_res* dialog, const std::string& keyword)
{
    if (keyword == "STYLE") {
        dialog->style = line().style().apply(0);
    } else if (keyword == "EXSTYLE") {
        dialog->exstyle = line().style().apply(0);
    } else if (keyword == "CAPTION") {
        dialog->has_caption = true;
        dialog->caption = line().string();
    } else if (keyword == "FONT") {
        dialog->has_font = true;
        dialog->font_size = (int)line().number();
        dialog->font_face = line().string();
    } else if (keyword == "CLASS") {
        dialog->has_class = true;
        dialog->class_name = line().next_is(tok::string) ? line().string() : line().word();
    } else if (keyword == "MENU") {
        dialog->has_menu = true;
        dialog->menu = line().name();
    } else {
        fail(line().pos(), "unknown dialog option '" + keyword + "'");
    }
}

struct control_kind {
    const char* keyword;
    const char* class_name;
    uint32_t style;
    bool has_text;
};

const control_kind* find_control_kind(const std::string& keyword)
{
    static const control_kind kinds[] = {
        {"LTEXT", "Static", 0x00020000, true},          // SS_LEFT | WS_GROUP
        {"RTEXT", "Static", 0x00020002, true},          // SS_RIGHT | WS_GROUP
        {"CTEXT", "Static", 0x00020001, true},          // SS_CENTER | WS_GROUP
        {"PUSHBUTTON", "Button", 0x00010000, true},     // BS_PUSHBUTTON | WS_TABSTOP
        {"DEFPUSHBUTTON", "Button", 0x00010001, true},  // BS_DEFPUSHBUTTON | WS_TABSTOP
        {"CHECKBOX", "Button", 0x00010002, true},       // BS_CHECKBOX | WS_TABSTOP
        {"AUTOCHECKBOX", "Button", 0x00010003, true},   // BS_AUTOCHECKBOX | WS_TABSTOP
        {"RADIOBUTTON", "Button", 0x00010004, true},    // BS_RADIOBUTTON | WS_TABSTOP
        {"AUTORADIOBUTTON", "Button", 0x00010009, true},// BS_AUTORADIOBUTTON | WS_TABSTOP
        {"GROUPBOX", "Button", 0x00000007, true},       // BS_GROUPBOX
        {"EDITTEXT", "Edit", 0x00810000, false},        // ES_LEFT | WS_BORDER | WS_TABSTOP
        {"COMBOBOX", "ComboBox", 0x00010001, false},    // CBS_SIMPLE | WS_TABSTOP
        {"LISTBOX", "ListBox", 0x00800001, false},      // LBS_NOTIFY | WS_BORDER
        {"SCROLLBAR", "ScrollBar", 0x00000000, false},  // SBS_HORZ
    };
    for (const control_kind& kind : kinds)
        if (keyword == kind.keyword)
            return &kind;
    return nullptr;
}

control_res script_parser::control_line()
{
    std::string keyword = line().word();
    if (keyword == "CONTROL")
        return generic_control();
    control_res control;
    bool icon = keyword == "ICON";
    const control_kind* kind = icon ? nullptr : find_control_kind(keyword);
    if (!icon && !kind)
        fail(line().pos(), "unknown control '" + keyword + "'");
    control.class_name = icon ? "Static" : kind->class_name;
    uint32_t defaults = icon ? 0x3 : kind->style; // SS_ICON
    if (icon)
        control.text = line().name();
    else if (kind->has_text)
        control.text.text = line().string();
    control.id = (int)line().number();
    control.x = (int)line().number();
    control.y = (int)line().number();
    bool size_optional = icon;
    if (!size_optional || !line().at_end()) {
        control.cx = (int)line().number();
        control.cy = (int)line().number();
    }
    style_value style = line().at_end() ? style_value{} : line().style();
    control.style = style.apply(defaults | ws_child_visible);
    if (!line().at_end())
        control.exstyle = line().style().apply(0);
    line().finish();
    return control;
}

control_res script_parser::generic_control()
{
    control_res control;
    if (line().next_is(tok::string))
        control.text.text = line().string();
    else
        control.text = line().name();
    control.id = (int)line().number();
    if (line().next_is(tok::string)) {
        control.class_name = line().string();
    } else {
        std::string name = line().word();
        auto found = class_names().find(name);
        if (found == class_names().end())
            fail(line().pos(), "unknown control class '" + name + "'");
        control.class_name = found->second;
    }
    control.style = line().style().apply(ws_child_visible);
    control.x = (int)line().number();
    control.y = (int)line().number();
    control.cx = (int)line().number();
    control.cy = (int)line().number();
    if (!line().at_end())
        control.exstyle = line().style().apply(0);
    line().finish();
    return control;
}

// ---------------------------------------------------------------------------------------------
// Files: images, sounds and raw data.

std::vector<uint8_t> script_parser::read_file(const std::string& relative)
{
    std::string path = relative.size() && relative[0] == '/' ? relative : folder_ + relative;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(line().pos(), "cannot read '" + path + "'");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    set_.dependencies.push_back(path);
    return bytes;
}

// Parses the SVG now so that a broken picture fails the build, and takes its own size.
void check_svg(image_res* image, bool sized, const source_pos& pos, const std::string& file)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(image->bytes.data(), image->bytes.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unreadable";
        if (error)
            g_error_free(error);
        fail(pos, file + ": " + message);
    }
    double width = 0, height = 0;
    bool intrinsic = rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height);
    g_object_unref(handle);
    if (sized)
        return;
    if (!intrinsic || width < 1 || height < 1)
        fail(pos, file + " has no width and height in pixels: give SIZE w h");
    image->width = (int)(width + 0.5);
    image->height = (int)(height + 0.5);
}

void script_parser::image(unsigned type)
{
    image_res image;
    image.type = type;
    image.name = line().name();
    std::string file = line().string();
    bool sized = false, hotspot = false;
    while (!line().at_end()) {
        std::string option = line().word();
        if (option == "SIZE") {
            sized = true;
            image.width = (int)line().number();
            image.height = (int)line().number();
            if (image.width < 1 || image.height < 1 || image.width > 4096 || image.height > 4096)
                fail(line().pos(), "SIZE must be 1 to 4096");
        } else if (option == "HOTSPOT" && type == rt_group_cursor) {
            hotspot = true;
            image.hotspot_x = (int)line().number();
            image.hotspot_y = (int)line().number();
        } else {
            fail(line().pos(), "unknown option '" + option + "'");
        }
    }
    if (type == rt_group_cursor && !hotspot)
        fail(line().pos(), "CURSOR needs HOTSPOT x y");
    claim(type == rt_bitmap ? "BITMAP" : type == rt_group_icon ? "ICON" : "CURSOR", image.name);
    image.bytes = read_file(file);
    check_svg(&image, sized, line().pos(), file);
    if (image.hotspot_x < 0 || image.hotspot_y < 0 || image.hotspot_x >= image.width ||
        image.hotspot_y >= image.height)
        fail(line().pos(), "HOTSPOT lies outside the cursor");
    set_.images.push_back(std::move(image));
}

void script_parser::raw(res_name type)
{
    raw_res resource;
    resource.type = type;
    resource.name = line().name();
    std::string file = line().string();
    line().finish();
    claim(type.numeric ? "RCDATA" : "SOUND", resource.name);
    resource.bytes = read_file(file);
    bool wave = resource.bytes.size() >= 12 && std::memcmp(resource.bytes.data(), "RIFF", 4) == 0 &&
                std::memcmp(resource.bytes.data() + 8, "WAVE", 4) == 0;
    if (!type.numeric && !wave)
        fail(line().pos(), file + " is not a WAV file");
    set_.raws.push_back(std::move(resource));
}


// ---------------------------------------------------------------------------------------------
// The Win32 layouts of the resources a program may read raw: string blocks of sixteen counted
// UTF-16 strings, and accelerator tables of eight-byte entries.

uint16_t cp1252_to_utf16(unsigned char c)
{
    static const uint16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
}

void put_word(std::vector<uint8_t>* bytes, unsigned value)
{
    bytes->push_back((uint8_t)(value & 0xFF));
    bytes->push_back((uint8_t)((value >> 8) & 0xFF));
}

void add_string_blocks(resource_set* set)
{
    std::map<int, std::vector<const std::string*>> blocks;
    for (const auto& [id, text] : set->strings) {
        auto& block = blocks[id / 16 + 1];
        block.resize(16, nullptr);
        block[id % 16] = &text;
    }
    for (const auto& [block_id, entries] : blocks) {
        raw_res raw{{true, rt_string, ""}, {true, block_id, ""}, {}};
        for (const std::string* text : entries) {
            put_word(&raw.bytes, text ? (unsigned)text->size() : 0);
            if (text)
                for (unsigned char c : *text)
                    put_word(&raw.bytes, cp1252_to_utf16(c));
        }
        set->raws.push_back(std::move(raw));
    }
}

void add_accelerator_blocks(resource_set* set)
{
    for (const accel_res& table : set->accelerators) {
        raw_res raw{{true, rt_accelerator, ""}, table.name, {}};
        for (size_t i = 0; i < table.entries.size(); ++i) {
            const accel_entry& entry = table.entries[i];
            put_word(&raw.bytes, entry.fvirt | (i + 1 == table.entries.size() ? 0x80 : 0));
            put_word(&raw.bytes, entry.key);
            put_word(&raw.bytes, entry.cmd);
            put_word(&raw.bytes, 0);
        }
        set->raws.push_back(std::move(raw));
    }
}

// ---------------------------------------------------------------------------------------------
// Writing the C++ source.

// A string literal keeping every byte: printable ASCII as is, the rest as three-digit octal
// escapes (which cannot run into a following digit). Long texts are split over lines.
std::string literal(const std::string& bytes)
{
    std::string out = "\"";
    size_t line_length = 0;
    for (unsigned char c : bytes) {
        if (line_length > 100) {
            out += "\"\n    \"";
            line_length = 0;
        }
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += (char)c;
            line_length += 1;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
            line_length += 4;
        }
    }
    return out + "\"";
}

std::string name_literal(const res_name& name)
{
    return name.numeric ? "{nullptr, " + std::to_string(name.id) + "}" : "{" + literal(name.text) + ", 0}";
}

std::string hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

class source_writer {
public:
    explicit source_writer(const resource_set& set) : set_(set) {}
    std::string write(const std::string& function, const std::vector<std::string>& scripts);

private:
    std::string strings();
    std::string menus();
    void menu_items(const std::vector<menu_item>& items, std::ostringstream& out);
    std::string accelerators();
    std::string dialogs();
    std::string images();
    std::string raws();
    std::string byte_array(const std::vector<uint8_t>& bytes);

    const resource_set& set_;
    std::ostringstream body_;
    std::map<std::vector<uint8_t>, std::string> arrays_;  // one array per distinct file content
};

std::string source_writer::byte_array(const std::vector<uint8_t>& bytes)
{
    auto known = arrays_.find(bytes);
    if (known != arrays_.end())
        return known->second;
    std::string name = "bytes_" + std::to_string(arrays_.size());
    body_ << "const unsigned char " << name << "[] =\n    " << literal(std::string(bytes.begin(), bytes.end()))
          << ";\n\n";
    arrays_[bytes] = name;
    return name;
}

std::string source_writer::strings()
{
    if (set_.strings.empty())
        return "nullptr, 0";
    body_ << "const plat_string_resource strings[] = {\n";
    for (const auto& [id, text] : set_.strings)
        body_ << "    {" << id << ", " << text.size() << ", " << literal(text) << "},\n";
    body_ << "};\n\n";
    return "strings, " + std::to_string(set_.strings.size());
}

void source_writer::menu_items(const std::vector<menu_item>& items, std::ostringstream& out)
{
    for (const menu_item& item : items) {
        out << "    {" << hex(item.flags) << ", " << item.id << ", " << literal(item.text) << ", "
            << item.children.size() << "},\n";
        menu_items(item.children, out);
    }
}

std::string source_writer::menus()
{
    if (set_.menus.empty())
        return "nullptr, 0";
    std::ostringstream table;
    for (size_t m = 0; m < set_.menus.size(); ++m) {
        const menu_res& menu = set_.menus[m];
        std::ostringstream items;
        menu_items(menu.items, items);
        if (menu.items.empty()) {
            table << "    {" << name_literal(menu.name) << ", nullptr, 0},\n";
            continue;
        }
        body_ << "const plat_menu_item_resource menu_items_" << m << "[] = {\n" << items.str() << "};\n\n";
        table << "    {" << name_literal(menu.name) << ", menu_items_" << m << ", " << menu.items.size()
              << "},\n";
    }
    body_ << "const plat_menu_resource menus[] = {\n" << table.str() << "};\n\n";
    return "menus, " + std::to_string(set_.menus.size());
}

std::string source_writer::accelerators()
{
    if (set_.accelerators.empty())
        return "nullptr, 0";
    std::ostringstream table;
    for (size_t a = 0; a < set_.accelerators.size(); ++a) {
        const accel_res& accel = set_.accelerators[a];
        if (accel.entries.empty()) {
            table << "    {" << name_literal(accel.name) << ", nullptr, 0},\n";
            continue;
        }
        body_ << "const plat_accel_resource accel_entries_" << a << "[] = {\n";
        for (const accel_entry& entry : accel.entries)
            body_ << "    {" << entry.fvirt << ", " << entry.key << ", " << entry.cmd << "},\n";
        body_ << "};\n\n";
        table << "    {" << name_literal(accel.name) << ", accel_entries_" << a << ", " << accel.entries.size()
              << "},\n";
    }
    body_ << "const plat_accel_table_resource accelerators[] = {\n" << table.str() << "};\n\n";
    return "accelerators, " + std::to_string(set_.accelerators.size());
}

std::string source_writer::dialogs()
{
    if (set_.dialogs.empty())
        return "nullptr, 0";
    std::ostringstream table;
    for (size_t d = 0; d < set_.dialogs.size(); ++d) {
        const dialog_res& dialog = set_.dialogs[d];
        std::string controls = "nullptr";
        if (!dialog.controls.empty()) {
            controls = "dialog_controls_" + std::to_string(d);
            body_ << "const plat_dialog_control " << controls << "[] = {\n";
            for (const control_res& c : dialog.controls)
                body_ << "    {" << literal(c.class_name) << ", " << name_literal(c.text) << ", " << c.id << ", "
                      << hex(c.style) << ", " << hex(c.exstyle) << ", " << c.x << ", " << c.y << ", " << c.cx
                      << ", " << c.cy << "},\n";
            body_ << "};\n\n";
        }
        table << "    {" << name_literal(dialog.name) << ", " << hex(dialog.style) << ", " << hex(dialog.exstyle)
              << ", " << dialog.x << ", " << dialog.y << ", " << dialog.cx << ", " << dialog.cy << ",\n     "
              << literal(dialog.caption) << ", "
              << (dialog.has_menu ? name_literal(dialog.menu) : "{nullptr, 0}") << ", "
              << (dialog.has_class ? literal(dialog.class_name) : "nullptr") << ", " << dialog.font_size << ", "
              << (dialog.has_font ? literal(dialog.font_face) : "nullptr") << ", " << controls << ", "
              << dialog.controls.size() << "},\n";
    }
    body_ << "const plat_dialog_template dialogs[] = {\n" << table.str() << "};\n\n";
    return "dialogs, " + std::to_string(set_.dialogs.size());
}

std::string source_writer::images()
{
    if (set_.images.empty())
        return "nullptr, 0";
    std::ostringstream table;
    for (size_t i = 0; i < set_.images.size(); ++i) {
        const image_res& image = set_.images[i];
        table << "    {" << name_literal(image.name) << ", " << image.type << ", " << byte_array(image.bytes) << ", "
              << image.bytes.size() << ", " << image.width << ", " << image.height << ", " << image.hotspot_x
              << ", " << image.hotspot_y << "},\n";
    }
    body_ << "const plat_image_resource images[] = {\n" << table.str() << "};\n\n";
    return "images, " + std::to_string(set_.images.size());
}

std::string source_writer::raws()
{
    if (set_.raws.empty())
        return "nullptr, 0";
    std::ostringstream table;
    for (size_t r = 0; r < set_.raws.size(); ++r) {
        const raw_res& raw = set_.raws[r];
        table << "    {" << name_literal(raw.type) << ", " << name_literal(raw.name) << ", " << byte_array(raw.bytes) << ", "
              << raw.bytes.size() << "},\n";
    }
    body_ << "const plat_raw_resource raws[] = {\n" << table.str() << "};\n\n";
    return "raws, " + std::to_string(set_.raws.size());
}

std::string source_writer::write(const std::string& function, const std::vector<std::string>& scripts)
{
    std::string parts[] = {strings(), menus(), accelerators(), dialogs(), images(), raws()};
    std::ostringstream out;
    out << "// Written by rescomp from";
    for (const std::string& script : scripts)
        out << " " << script;
    out << ". Do not edit.\n#include \"platform/resources.h\"\n\nnamespace {\n\n" << body_.str();
    out << "const plat_resource_set resource_set = {\n";
    for (const std::string& part : parts)
        out << "    " << part << ",\n";
    out << "};\n\n}  // namespace\n\nvoid " << function << "()\n{\n    plat_register_resources(&resource_set);\n}\n";
    return out.str();
}

// ---------------------------------------------------------------------------------------------
// Command line.

struct options {
    std::string function;
    std::string output;
    std::string depfile;
    std::vector<std::string> scripts;
};

bool parse_options(int argc, char** argv, options* opts)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool has_value = i + 1 < argc;
        if (arg == "--function" && has_value)
            opts->function = argv[++i];
        else if (arg == "--output" && has_value)
            opts->output = argv[++i];
        else if (arg == "--depfile" && has_value)
            opts->depfile = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            opts->scripts.push_back(arg);
        else
            return false;
    }
    return !opts->function.empty() && !opts->output.empty() && !opts->scripts.empty();
}

// Writes beside the target and renames, so an interrupted build leaves no half file.
bool write_file(const std::string& path, const std::string& text)
{
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << text;
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::string depfile_text(const options& opts, const resource_set& set)
{
    auto escape = [](const std::string& path) {
        std::string out;
        for (char c : path) {
            if (c == ' ' || c == '#')
                out += '\\';
            out += c;
        }
        return out;
    };
    std::string text = escape(opts.output) + ":";
    for (const std::string& script : opts.scripts)
        text += " \\\n  " + escape(script);
    std::vector<std::string> files = set.dependencies;
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const std::string& dependency : files)
        text += " \\\n  " + escape(dependency);
    return text + "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    options opts;
    if (!parse_options(argc, argv, &opts)) {
        std::fprintf(stderr, "usage: rescomp --function NAME --output FILE.cpp [--depfile FILE.d] SCRIPT...\n");
        return 2;
    }
    resource_set set;
    std::map<std::string, int64_t> defines;
    try {
        for (const std::string& script : opts.scripts)
            script_parser(script, set, defines).run();
    } catch (const compile_error& error) {
        std::fprintf(stderr, "%s:%d: error: %s\n", error.file.c_str(), error.line, error.message.c_str());
        return 1;
    }
    add_string_blocks(&set);
    add_accelerator_blocks(&set);
    std::string source = source_writer(set).write(opts.function, opts.scripts);
    if (!write_file(opts.output, source) || (!opts.depfile.empty() && !write_file(opts.depfile, depfile_text(opts, set)))) {
        std::fprintf(stderr, "rescomp: cannot write %s\n", opts.output.c_str());
        return 1;
    }
    return 0;
}
