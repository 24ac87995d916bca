// The edit control ("Edit"): single-line and multi-line text with a selection, a caret, one level
// of undo, the clipboard and the EN_* notifications. Multi-line text keeps CR LF line ends; the
// layout splits it into display lines (wrapped at the width when there is no ES_AUTOHSCROLL).
#include "platform/control_colours.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/internal/edit_controls_internal.h"
#include "platform/internal/window_internal.h"
#include "platform/clipboard.h"
#include "platform/memory.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t default_limit = 32767;
constexpr size_t single_line_max_limit = 0x7FFFFFFE;
constexpr size_t multi_line_max_limit = 0xFFFFFFFF;
constexpr int default_margin = 2;
constexpr int wheel_lines = 3;

struct line_span {
    int start = 0;
    int length = 0;  // without the CR LF that ends a paragraph
};

struct edit_state {
    std::string text;
    int anchor = 0;  // the selection runs from anchor to caret
    int caret = 0;
    size_t limit = default_limit;
    bool modified = false;
    bool can_undo = false;
    std::string undo_text;
    int undo_anchor = 0;
    int undo_caret = 0;
    int typing_end = -1;  // where the last typed run ended, so that a run undoes as one
    HFONT font = nullptr;
    int left_margin = default_margin;
    int right_margin = default_margin;
    int x_offset = 0;  // pixels scrolled to the left
    int first_line = 0;
    bool focused = false;
    bool selecting = false;
    char password = 0;
    std::vector<line_span> lines;
    int line_height = 16;
    int average_width = 8;
    bool created = false;
};

LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam);

edit_state* state_of(HWND edit)
{
    plat_window* w = plat_window_of(edit);
    if (!w || w->window_class->proc != edit_proc)
        return nullptr;
    return reinterpret_cast<edit_state*>(GetWindowLongPtr(edit, 0));
}

DWORD style_of(HWND edit)
{
    return static_cast<DWORD>(GetWindowLong(edit, GWL_STYLE));
}

bool multi_line(HWND edit)
{
    return (style_of(edit) & ES_MULTILINE) != 0;
}

bool read_only(HWND edit)
{
    return (style_of(edit) & ES_READONLY) != 0;
}

int length_of(const edit_state& s)
{
    return static_cast<int>(s.text.size());
}

int selection_start(const edit_state& s)
{
    return std::min(s.anchor, s.caret);
}

int selection_end(const edit_state& s)
{
    return std::max(s.anchor, s.caret);
}

// A device context with the edit's font, for measuring.
class font_dc {
public:
    font_dc(HWND edit, const edit_state& s) : edit_(edit), dc_(GetDC(edit))
    {
        if (dc_)
            old_ = SelectObject(dc_, s.font ? s.font : plat_default_control_font());
    }
    ~font_dc()
    {
        if (!dc_)
            return;
        SelectObject(dc_, old_);
        ReleaseDC(edit_, dc_);
    }
    font_dc(const font_dc&) = delete;
    font_dc& operator=(const font_dc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND edit_;
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

// What the edit shows: the text, or password characters.
std::string shown_text(const edit_state& s, int start, int length)
{
    if (s.password)
        return std::string(static_cast<size_t>(length), s.password);
    return s.text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

// widths[i] = extent of the first i characters of the span.
std::vector<int> prefix_widths(HDC dc, const edit_state& s, int start, int length)
{
    std::vector<int> widths(static_cast<size_t>(length) + 1, 0);
    if (length <= 0 || !dc)
        return widths;
    std::string shown = shown_text(s, start, length);
    SIZE size;
    GetTextExtentExPoint(dc, shown.data(), length, INT_MAX, nullptr, widths.data() + 1, &size);
    return widths;
}

RECT format_rect(HWND edit, const edit_state& s)
{
    RECT r;
    GetClientRect(edit, &r);
    r.left += s.left_margin;
    r.right -= s.right_margin;
    r.top += 1;
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

int visible_lines(HWND edit, const edit_state& s)
{
    RECT r = format_rect(edit, s);
    return std::max(1, (r.bottom - r.top) / std::max(1, s.line_height));
}

// ---------------------------------------------------------------------------------------------
// Layout.

bool wraps(HWND edit)
{
    DWORD style = style_of(edit);
    return (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL) && !(style & WS_HSCROLL);
}

// Breaks one paragraph into lines no wider than width, after the last space that fits.
void wrap_paragraph(HDC dc, const edit_state& s, int start, int length, int width, std::vector<line_span>& out)
{
    std::vector<int> widths = prefix_widths(dc, s, start, length);
    int pos = 0;
    while (true) {
        int fit = pos;
        while (fit < length && widths[fit + 1] - widths[pos] <= width)
            ++fit;
        if (fit >= length) {
            out.push_back({start + pos, length - pos});
            return;
        }
        int brk = fit;
        while (brk > pos && s.text[start + brk - 1] != ' ')
            --brk;
        if (brk == pos)
            brk = std::max(fit, pos + 1);
        out.push_back({start + pos, brk - pos});
        pos = brk;
    }
}

std::vector<line_span> layout_lines(HWND edit, const edit_state& s)
{
    std::vector<line_span> lines;
    if (!multi_line(edit)) {
        lines.push_back({0, length_of(s)});
        return lines;
    }
    bool wrap = wraps(edit);
    RECT fr = format_rect(edit, s);
    font_dc dc(edit, s);
    int start = 0;
    while (true) {
        size_t end = s.text.find("\r\n", static_cast<size_t>(start));
        int length = (end == std::string::npos ? length_of(s) : static_cast<int>(end)) - start;
        if (wrap && length > 0)
            wrap_paragraph(dc.get(), s, start, length, std::max(1, static_cast<int>(fr.right - fr.left)), lines);
        else
            lines.push_back({start, length});
        if (end == std::string::npos)
            break;
        start = static_cast<int>(end) + 2;
    }
    return lines;
}

void measure_font(HWND edit, edit_state& s)
{
    font_dc dc(edit, s);
    TEXTMETRIC tm{};
    if (dc.get() && GetTextMetrics(dc.get(), &tm)) {
        s.line_height = std::max<int>(1, tm.tmHeight);
        s.average_width = std::max<int>(1, tm.tmAveCharWidth);
    }
}

int line_of(const edit_state& s, int index)
{
    for (int i = static_cast<int>(s.lines.size()) - 1; i > 0; --i)
        if (s.lines[i].start <= index)
            return i;
    return 0;
}

int line_width(HWND edit, const edit_state& s, int line)
{
    font_dc dc(edit, s);
    const line_span& l = s.lines[line];
    return prefix_widths(dc.get(), s, l.start, l.length).back();
}

// Where a line starts inside the formatting rectangle, for ES_CENTER and ES_RIGHT.
int align_offset(HWND edit, const edit_state& s, int line)
{
    DWORD style = style_of(edit);
    if (!(style & (ES_CENTER | ES_RIGHT)))
        return 0;
    RECT fr = format_rect(edit, s);
    int room = (fr.right - fr.left) - line_width(edit, s, line);
    if (room <= 0)
        return 0;
    return (style & ES_CENTER) ? room / 2 : room;
}

// The character's x inside the text, before scrolling.
int text_x(HWND edit, const edit_state& s, int index)
{
    int line = line_of(s, index);
    const line_span& l = s.lines[line];
    int n = std::clamp(index - l.start, 0, l.length);
    font_dc dc(edit, s);
    return align_offset(edit, s, line) + prefix_widths(dc.get(), s, l.start, n).back();
}

POINT point_of(HWND edit, const edit_state& s, int index)
{
    RECT fr = format_rect(edit, s);
    int line = line_of(s, index);
    return POINT{fr.left + text_x(edit, s, index) - s.x_offset, fr.top + (line - s.first_line) * s.line_height};
}

// The character boundary nearest to x on a line.
int index_on_line(HWND edit, const edit_state& s, int line, int x)
{
    const line_span& l = s.lines[line];
    RECT fr = format_rect(edit, s);
    int target = x - fr.left - align_offset(edit, s, line) + s.x_offset;
    font_dc dc(edit, s);
    std::vector<int> widths = prefix_widths(dc.get(), s, l.start, l.length);
    for (int i = 0; i < l.length; ++i)
        if (target < (widths[i] + widths[i + 1]) / 2 + ((widths[i] + widths[i + 1]) % 2))
            return l.start + i;
    return l.start + l.length;
}

int index_at(HWND edit, const edit_state& s, POINT p)
{
    RECT fr = format_rect(edit, s);
    int row = p.y < fr.top ? -1 : (p.y - fr.top) / std::max(1, s.line_height);
    int line = std::clamp(s.first_line + row, 0, static_cast<int>(s.lines.size()) - 1);
    return index_on_line(edit, s, line, p.x);
}

// ---------------------------------------------------------------------------------------------
// Scrolling and the caret.

int max_line_width(HWND edit, const edit_state& s)
{
    int widest = 0;
    for (int i = 0; i < static_cast<int>(s.lines.size()); ++i)
        widest = std::max(widest, line_width(edit, s, i));
    return widest;
}

void update_scroll_bars(HWND edit, const edit_state& s)
{
    DWORD style = style_of(edit);
    if (!(style & ES_MULTILINE))
        return;
    if (style & WS_VSCROLL) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = static_cast<int>(s.lines.size()) - 1;
        info.nPage = static_cast<UINT>(visible_lines(edit, s));
        info.nPos = s.first_line;
        SetScrollInfo(edit, SB_VERT, &info, TRUE);
    }
    if (style & WS_HSCROLL) {
        RECT fr = format_rect(edit, s);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = max_line_width(edit, s);
        info.nPage = static_cast<UINT>(fr.right - fr.left);
        info.nPos = s.x_offset;
        SetScrollInfo(edit, SB_HORZ, &info, TRUE);
    }
}

void place_caret(HWND edit, const edit_state& s)
{
    if (!s.focused)
        return;
    POINT p = point_of(edit, s, s.caret);
    SetCaretPos(p.x, p.y);
}

bool scrolls_horizontally(HWND edit)
{
    DWORD style = style_of(edit);
    return (style & ES_AUTOHSCROLL) || ((style & ES_MULTILINE) && (style & WS_HSCROLL));
}

// Scrolls so that the caret shows; true when the view moved.
bool scroll_to_caret(HWND edit, edit_state& s)
{
    int old_x = s.x_offset, old_line = s.first_line;
    RECT fr = format_rect(edit, s);
    int width = fr.right - fr.left;
    if (scrolls_horizontally(edit)) {
        int x = text_x(edit, s, s.caret);
        if (x - s.x_offset >= width)
            s.x_offset = x - width + width / 4 + 1;
        else if (x < s.x_offset)
            s.x_offset = std::max(0, x - width / 4);
        if (!multi_line(edit) && line_width(edit, s, 0) < width)
            s.x_offset = 0;
    } else {
        s.x_offset = 0;
    }
    if (multi_line(edit)) {
        int line = line_of(s, s.caret), visible = visible_lines(edit, s);
        if (line < s.first_line)
            s.first_line = line;
        else if (line >= s.first_line + visible)
            s.first_line = line - visible + 1;
    }
    return old_x != s.x_offset || old_line != s.first_line;
}

void relayout(HWND edit, edit_state& s)
{
    s.lines = layout_lines(edit, s);
    int last = static_cast<int>(s.lines.size()) - 1;
    s.first_line = std::clamp(s.first_line, 0, std::max(0, last));
    update_scroll_bars(edit, s);
}

// After the selection or text changed: scroll, redraw and move the caret.
void show_changes(HWND edit, edit_state& s)
{
    scroll_to_caret(edit, s);
    update_scroll_bars(edit, s);
    InvalidateRect(edit, nullptr, FALSE);
    place_caret(edit, s);
}

// ---------------------------------------------------------------------------------------------
// Changing the text.

void notify(HWND edit, int code)
{
    plat_notify_parent(edit, code);
}

void apply_case(HWND edit, std::string& text)
{
    DWORD style = style_of(edit);
    for (char& c : text) {
        if (style & ES_UPPERCASE)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (style & ES_LOWERCASE)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

// Single-line edits take the text up to the first line break.
void cut_at_line_break(HWND edit, std::string& text)
{
    if (multi_line(edit))
        return;
    size_t brk = text.find_first_of("\r\n");
    if (brk != std::string::npos)
        text.resize(brk);
}

// Without ES_AUTOHSCROLL a single line must fit the width, and without ES_AUTOVSCROLL the
// lines must fit the height.
bool fits(HWND edit, edit_state& s, const std::string& candidate)
{
    DWORD style = style_of(edit);
    bool check_width = !(style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL);
    bool check_height = (style & ES_MULTILINE) && !(style & ES_AUTOVSCROLL) && !(style & WS_VSCROLL);
    if (!check_width && !check_height)
        return true;
    std::string kept;
    kept.swap(s.text);
    s.text = candidate;
    bool ok;
    if (check_width) {
        font_dc dc(edit, s);
        RECT fr = format_rect(edit, s);
        ok = prefix_widths(dc.get(), s, 0, length_of(s)).back() <= fr.right - fr.left;
    } else {
        ok = static_cast<int>(layout_lines(edit, s).size()) <= visible_lines(edit, s);
    }
    s.text.swap(kept);
    return ok;
}

void remember_undo(edit_state& s, bool typing)
{
    if (typing && s.can_undo && s.typing_end == selection_start(s) && s.anchor == s.caret)
        return;  // the same typed run
    s.can_undo = true;
    s.undo_text = s.text;
    s.undo_anchor = s.anchor;
    s.undo_caret = s.caret;
}

enum class change_kind { typed, other };

// Replaces the selection with insert; user changes keep to the limit and the size rules.
// Returns false when nothing could be inserted.
bool replace_selection(HWND edit, edit_state& s, std::string insert, bool undoable, change_kind kind)
{
    apply_case(edit, insert);
    cut_at_line_break(edit, insert);
    int start = selection_start(s), end = selection_end(s);
    size_t kept = s.text.size() - static_cast<size_t>(end - start);
    if (kept + insert.size() > s.limit) {
        insert.resize(s.limit > kept ? s.limit - kept : 0);
        if (insert.empty()) {
            notify(edit, EN_MAXTEXT);
            return false;
        }
    }
    std::string candidate = s.text.substr(0, start) + insert + s.text.substr(end);
    if (!fits(edit, s, candidate)) {
        notify(edit, EN_MAXTEXT);
        return false;
    }
    if (start == end && insert.empty())
        return true;
    if (undoable)
        remember_undo(s, kind == change_kind::typed);
    s.text = std::move(candidate);
    s.anchor = s.caret = start + static_cast<int>(insert.size());
    s.typing_end = kind == change_kind::typed ? s.caret : -1;
    s.modified = true;
    relayout(edit, s);
    show_changes(edit, s);
    notify(edit, EN_UPDATE);
    UpdateWindow(edit);
    notify(edit, EN_CHANGE);
    return true;
}

void set_text(HWND edit, edit_state& s, const char* text)
{
    s.text = text ? text : "";
    apply_case(edit, s.text);
    s.anchor = s.caret = 0;
    s.x_offset = 0;
    s.first_line = 0;
    s.modified = false;
    s.can_undo = false;
    s.typing_end = -1;
    relayout(edit, s);
    show_changes(edit, s);
}

// ---------------------------------------------------------------------------------------------
// Moving the caret.

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int previous_word(const edit_state& s, int i)
{
    while (i > 0 && is_space(s.text[i - 1]))
        --i;
    while (i > 0 && !is_space(s.text[i - 1]))
        --i;
    return i;
}

int next_word(const edit_state& s, int i)
{
    int n = length_of(s);
    while (i < n && !is_space(s.text[i]))
        ++i;
    while (i < n && is_space(s.text[i]))
        ++i;
    return i;
}

// One character left or right, stepping over a CR LF pair as one.
int step_left(const edit_state& s, int i)
{
    if (i <= 0)
        return 0;
    if (i >= 2 && s.text.compare(i - 2, 2, "\r\n") == 0)
        return i - 2;
    return i - 1;
}

int step_right(const edit_state& s, int i)
{
    int n = length_of(s);
    if (i >= n)
        return n;
    if (s.text.compare(i, 2, "\r\n") == 0)
        return i + 2;
    return i + 1;
}

int line_end(const edit_state& s, int line)
{
    return s.lines[line].start + s.lines[line].length;
}

int vertical_target(HWND edit, const edit_state& s, int lines_down)
{
    int line = line_of(s, s.caret);
    int target = std::clamp(line + lines_down, 0, static_cast<int>(s.lines.size()) - 1);
    if (target == line)
        return s.caret;  // already on the first or last line
    POINT p = point_of(edit, s, s.caret);
    return index_on_line(edit, s, target, p.x);
}

// Where a navigation key puts the caret; -1 for keys that do not move it.
int navigation_target(HWND edit, const edit_state& s, WPARAM key, bool control, bool extend)
{
    bool has_selection = s.anchor != s.caret;
    bool multi = multi_line(edit);
    switch (key) {
    case VK_LEFT:
        if (control)
            return previous_word(s, s.caret);
        return has_selection && !extend ? selection_start(s) : step_left(s, s.caret);
    case VK_RIGHT:
        if (control)
            return next_word(s, s.caret);
        return has_selection && !extend ? selection_end(s) : step_right(s, s.caret);
    case VK_HOME: return control ? 0 : s.lines[line_of(s, s.caret)].start;
    case VK_END: return control ? length_of(s) : line_end(s, line_of(s, s.caret));
    case VK_UP: return multi ? vertical_target(edit, s, -1) : step_left(s, s.caret);
    case VK_DOWN: return multi ? vertical_target(edit, s, 1) : step_right(s, s.caret);
    case VK_PRIOR: return multi ? vertical_target(edit, s, -visible_lines(edit, s)) : -1;
    case VK_NEXT: return multi ? vertical_target(edit, s, visible_lines(edit, s)) : -1;
    }
    return -1;
}

void move_caret(HWND edit, edit_state& s, int target, bool extend)
{
    s.caret = std::clamp(target, 0, length_of(s));
    if (!extend)
        s.anchor = s.caret;
    s.typing_end = -1;
    show_changes(edit, s);
}

// Backspace and Delete with no selection take the character (or CR LF) beside the caret.
void delete_beside(HWND edit, edit_state& s, bool forward)
{
    if (read_only(edit))
        return;
    if (s.anchor == s.caret) {
        int other = forward ? step_right(s, s.caret) : step_left(s, s.caret);
        if (other == s.caret)
            return;
        s.anchor = other;
    }
    replace_selection(edit, s, "", true, change_kind::other);
}

// ---------------------------------------------------------------------------------------------
// The clipboard.

void copy_to_clipboard(HWND edit, const std::string& text)
{
    if (!OpenClipboard(edit))
        return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (char* p = memory ? static_cast<char*>(GlobalLock(memory)) : nullptr) {
        std::memcpy(p, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_TEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
}

bool clipboard_text(HWND edit, std::string& text)
{
    if (!OpenClipboard(edit))
        return false;
    bool ok = false;
    if (HANDLE memory = GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(GlobalLock(memory))) {
            text.assign(p, strnlen(p, GlobalSize(memory)));
            GlobalUnlock(memory);
            ok = true;
        }
    }
    CloseClipboard();
    return ok;
}

LRESULT on_copy(HWND edit, edit_state& s)
{
    if (s.anchor == s.caret || s.password)
        return 0;
    int start = selection_start(s);
    copy_to_clipboard(edit, s.text.substr(start, selection_end(s) - start));
    return 0;
}

LRESULT on_clear(HWND edit, edit_state& s)
{
    if (s.anchor == s.caret || read_only(edit))
        return 0;
    replace_selection(edit, s, "", true, change_kind::other);
    return 0;
}

LRESULT on_cut(HWND edit, edit_state& s)
{
    if (s.password || read_only(edit))
        return 0;
    on_copy(edit, s);
    return on_clear(edit, s);
}

LRESULT on_paste(HWND edit, edit_state& s)
{
    std::string text;
    if (read_only(edit) || !clipboard_text(edit, text))
        return 0;
    replace_selection(edit, s, text, true, change_kind::other);
    return 0;
}

LRESULT on_undo(HWND edit, edit_state& s)
{
    if (!s.can_undo || read_only(edit))
        return FALSE;
    std::swap(s.text, s.undo_text);
    int anchor = s.undo_anchor, caret = s.undo_caret;
    s.undo_anchor = s.anchor;
    s.undo_caret = s.caret;
    s.anchor = std::clamp(anchor, 0, length_of(s));
    s.caret = std::clamp(caret, 0, length_of(s));
    s.typing_end = -1;
    s.modified = true;
    relayout(edit, s);
    show_changes(edit, s);
    notify(edit, EN_UPDATE);
    UpdateWindow(edit);
    notify(edit, EN_CHANGE);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Keyboard.

bool in_combo(HWND edit)
{
    return plat_is_combo_box(GetParent(edit));
}

// Keys that belong to the combo box around an editable combo's edit.
bool combo_key(HWND edit, UINT message, WPARAM key)
{
    if (!in_combo(edit))
        return false;
    bool dropped = SendMessage(GetParent(edit), CB_GETDROPPEDSTATE, 0, 0) != 0;
    bool forward = key == VK_F4 || key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN ||
                   ((key == VK_RETURN || key == VK_ESCAPE) && dropped);
    if (!forward)
        return false;
    SendMessage(GetParent(edit), message, key, 0);
    return true;
}

LRESULT on_key_down(HWND edit, edit_state& s, WPARAM key)
{
    if (combo_key(edit, WM_KEYDOWN, key))
        return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0, control = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_DELETE) {
        if (shift)
            return SendMessage(edit, WM_CUT, 0, 0);
        delete_beside(edit, s, true);
        return 0;
    }
    if (key == VK_INSERT) {
        if (control)
            return SendMessage(edit, WM_COPY, 0, 0);
        if (shift)
            return SendMessage(edit, WM_PASTE, 0, 0);
        return 0;
    }
    int target = navigation_target(edit, s, key, control, shift);
    if (target >= 0)
        move_caret(edit, s, target, shift);
    return 0;
}

LRESULT on_char(HWND edit, edit_state& s, WPARAM wparam)
{
    unsigned char c = static_cast<unsigned char>(wparam);
    switch (c) {
    // As messages to the edit itself, so that a subclass sees them.
    case 0x03: return SendMessage(edit, WM_COPY, 0, 0);
    case 0x16: return SendMessage(edit, WM_PASTE, 0, 0);
    case 0x18: return SendMessage(edit, WM_CUT, 0, 0);
    case 0x1A: return SendMessage(edit, WM_UNDO, 0, 0);
    case '\b': delete_beside(edit, s, false); return 0;
    }
    bool multi = multi_line(edit);
    std::string insert;
    if (c == '\r' && multi)
        insert = "\r\n";
    else if (c == '\t' && multi)
        insert = "\t";
    else if (c < 0x20 || c == 0x7F)
        return 0;
    else
        insert.assign(1, static_cast<char>(c));
    if (read_only(edit))
        return 0;
    if ((style_of(edit) & ES_NUMBER) && !(c >= '0' && c <= '9'))
        return 0;
    replace_selection(edit, s, insert, true, change_kind::typed);
    return 0;
}

LRESULT on_get_dlg_code(HWND edit, LPARAM lparam)
{
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* msg = reinterpret_cast<const MSG*>(lparam);
    if (multi_line(edit)) {
        code |= DLGC_WANTALLKEYS;
        bool key_down = msg && msg->message == WM_KEYDOWN;
        if (key_down && ((msg->wParam == VK_RETURN && !(style_of(edit) & ES_WANTRETURN)) || msg->wParam == VK_ESCAPE))
            code &= ~DLGC_WANTALLKEYS;
    }
    if (in_combo(edit) && SendMessage(GetParent(edit), CB_GETDROPPEDSTATE, 0, 0))
        code |= DLGC_WANTALLKEYS;
    return code;
}

// ---------------------------------------------------------------------------------------------
// Mouse.

POINT point_from(LPARAM lparam)
{
    return POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
}

LRESULT on_button_down(HWND edit, edit_state& s, LPARAM lparam)
{
    if (GetFocus() != edit) {
        SetFocus(edit);
        if (!state_of(edit))
            return 0;
    }
    bool extend = GetKeyState(VK_SHIFT) < 0;
    move_caret(edit, s, index_at(edit, s, point_from(lparam)), extend);
    s.selecting = true;
    SetCapture(edit);
    return 0;
}

LRESULT on_mouse_move(HWND edit, edit_state& s, LPARAM lparam)
{
    if (!s.selecting || GetCapture() != edit)
        return 0;
    int target = index_at(edit, s, point_from(lparam));
    if (target != s.caret)
        move_caret(edit, s, target, true);
    return 0;
}

LRESULT on_button_up(HWND edit, edit_state& s)
{
    if (!s.selecting)
        return 0;
    s.selecting = false;
    if (GetCapture() == edit)
        ReleaseCapture();
    return 0;
}

LRESULT on_double_click(HWND edit, edit_state& s, LPARAM lparam)
{
    int i = index_at(edit, s, point_from(lparam));
    int start = i, end = i;
    bool word = i < length_of(s) && !is_space(s.text[i]);
    if (!word && i > 0 && !is_space(s.text[i - 1]))
        word = true, start = end = i - 1;
    if (word) {
        while (start > 0 && !is_space(s.text[start - 1]))
            --start;
        while (end < length_of(s) && !is_space(s.text[end]))
            ++end;
    }
    s.anchor = start;
    s.caret = end;
    s.selecting = false;
    show_changes(edit, s);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Focus.

LRESULT on_set_focus(HWND edit, edit_state& s)
{
    s.focused = true;
    CreateCaret(edit, nullptr, 1, s.line_height);
    place_caret(edit, s);
    ShowCaret(edit);
    InvalidateRect(edit, nullptr, FALSE);
    notify(edit, EN_SETFOCUS);
    return 0;
}

LRESULT on_kill_focus(HWND edit, edit_state& s)
{
    s.focused = false;
    s.selecting = false;
    DestroyCaret();
    InvalidateRect(edit, nullptr, FALSE);
    notify(edit, EN_KILLFOCUS);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting.

struct paint_colours {
    COLORREF text;
    COLORREF back;
    int mode;
};

void draw_segment(HDC dc, const edit_state& s, int x, int y, int start, int length, const paint_colours& c)
{
    if (length <= 0)
        return;
    SetTextColor(dc, c.text);
    SetBkColor(dc, c.back);
    SetBkMode(dc, c.mode);
    std::string shown = shown_text(s, start, length);
    TextOut(dc, x, y, shown.data(), length);
}

void draw_line(HWND edit, HDC dc, const edit_state& s, int line, const paint_colours& normal, bool show_selection)
{
    RECT fr = format_rect(edit, s);
    const line_span& l = s.lines[line];
    int x = fr.left + align_offset(edit, s, line) - s.x_offset;
    int y = fr.top + (line - s.first_line) * s.line_height;
    std::vector<int> widths = prefix_widths(dc, s, l.start, l.length);
    int a = l.start, b = l.start;
    if (show_selection) {
        a = std::clamp(selection_start(s), l.start, l.start + l.length);
        b = std::clamp(selection_end(s), l.start, l.start + l.length);
    }
    paint_colours selected{GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT), OPAQUE};
    draw_segment(dc, s, x, y, l.start, a - l.start, normal);
    draw_segment(dc, s, x + widths[a - l.start], y, a, b - a, selected);
    draw_segment(dc, s, x + widths[b - l.start], y, b, l.start + l.length - b, normal);
}

LRESULT on_paint(HWND edit, edit_state& s)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(edit, &ps);
    if (!dc)
        return 0;
    bool enabled = IsWindowEnabled(edit) != FALSE;
    UINT colour_message = (!enabled || read_only(edit)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    RECT client;
    GetClientRect(edit, &client);
    plat_paint_control_background(edit, dc, colour_message, &client);
    if (state_of(edit) != &s) {
        EndPaint(edit, &ps);
        return 0;
    }
    HGDIOBJ old_font = SelectObject(dc, s.font ? s.font : plat_default_control_font());
    paint_colours normal{enabled ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT), GetBkColor(dc), GetBkMode(dc)};
    RECT fr = format_rect(edit, s);
    IntersectClipRect(dc, fr.left, fr.top, fr.right, fr.bottom);
    bool show_selection = s.focused || (style_of(edit) & ES_NOHIDESEL);
    int last = std::min(static_cast<int>(s.lines.size()), s.first_line + visible_lines(edit, s) + 1);
    for (int line = s.first_line; line < last; ++line)
        draw_line(edit, dc, s, line, normal, show_selection);
    SelectObject(dc, old_font);
    EndPaint(edit, &ps);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Scrolling by the edit's own bars and EM_SCROLL / EM_LINESCROLL.

int scroll_lines(HWND edit, edit_state& s, int delta)
{
    if (!multi_line(edit))
        return 0;
    int last = std::max(0, static_cast<int>(s.lines.size()) - visible_lines(edit, s));
    int old = s.first_line;
    s.first_line = std::clamp(s.first_line + delta, 0, std::max(last, old));
    if (s.first_line != old) {
        update_scroll_bars(edit, s);
        InvalidateRect(edit, nullptr, FALSE);
        place_caret(edit, s);
    }
    return s.first_line - old;
}

int request_delta(edit_state& s, HWND edit, WPARAM wparam)
{
    int page = visible_lines(edit, s);
    switch (LOWORD(wparam)) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    case SB_PAGEUP: return -page;
    case SB_PAGEDOWN: return page;
    case SB_TOP: return -s.first_line;
    case SB_BOTTOM: return static_cast<int>(s.lines.size());
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(edit, SB_VERT, &info);
        return info.nTrackPos - s.first_line;
    }
    }
    return 0;
}

LRESULT on_vertical_scroll(HWND edit, edit_state& s, WPARAM wparam)
{
    if (LOWORD(wparam) == SB_ENDSCROLL)
        return 0;
    scroll_lines(edit, s, request_delta(s, edit, wparam));
    notify(edit, EN_VSCROLL);
    return 0;
}

LRESULT on_horizontal_scroll(HWND edit, edit_state& s, WPARAM wparam)
{
    RECT fr = format_rect(edit, s);
    int page = fr.right - fr.left, old = s.x_offset;
    switch (LOWORD(wparam)) {
    case SB_LINELEFT: s.x_offset -= s.average_width; break;
    case SB_LINERIGHT: s.x_offset += s.average_width; break;
    case SB_PAGELEFT: s.x_offset -= page; break;
    case SB_PAGERIGHT: s.x_offset += page; break;
    case SB_LEFT: s.x_offset = 0; break;
    case SB_RIGHT: s.x_offset = max_line_width(edit, s) - page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: s.x_offset = HIWORD(wparam); break;
    default: return 0;
    }
    s.x_offset = std::clamp(s.x_offset, 0, std::max(0, max_line_width(edit, s) - page));
    if (s.x_offset != old) {
        update_scroll_bars(edit, s);
        InvalidateRect(edit, nullptr, FALSE);
        place_caret(edit, s);
        notify(edit, EN_HSCROLL);
    }
    return 0;
}

LRESULT on_wheel(HWND edit, edit_state& s, WPARAM wparam, LPARAM lparam)
{
    if (!multi_line(edit))
        return DefWindowProc(edit, WM_MOUSEWHEEL, wparam, lparam);
    int notches = static_cast<short>(HIWORD(wparam)) / 120;
    if (notches && scroll_lines(edit, s, -notches * wheel_lines))
        notify(edit, EN_VSCROLL);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// EM_* messages.

LRESULT on_get_sel(const edit_state& s, WPARAM wparam, LPARAM lparam)
{
    int start = selection_start(s), end = selection_end(s);
    if (wparam)
        *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(start);
    if (lparam)
        *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(end);
    return MAKELONG(std::min(start, 0xFFFF), std::min(end, 0xFFFF));
}

LRESULT on_set_sel(HWND edit, edit_state& s, WPARAM wparam, LPARAM lparam)
{
    int start = static_cast<int>(wparam), end = static_cast<int>(lparam), n = length_of(s);
    if (start == -1) {
        s.anchor = s.caret;
    } else {
        if (end < 0)
            end = n;
        s.anchor = std::clamp(start, 0, n);
        s.caret = std::clamp(end, 0, n);
    }
    s.typing_end = -1;
    show_changes(edit, s);
    return 0;
}

LRESULT on_line_index(const edit_state& s, WPARAM wparam)
{
    int line = static_cast<int>(wparam);
    if (line == -1)
        line = line_of(s, s.caret);
    if (line < 0 || line >= static_cast<int>(s.lines.size()))
        return -1;
    return s.lines[line].start;
}

LRESULT on_line_length(const edit_state& s, WPARAM wparam)
{
    int index = static_cast<int>(wparam);
    if (index == -1) {
        // The characters on the selection's lines that are not selected.
        if (s.anchor == s.caret)
            return s.lines[line_of(s, s.caret)].length;
        const line_span& first = s.lines[line_of(s, selection_start(s))];
        const line_span& last = s.lines[line_of(s, selection_end(s))];
        return (selection_start(s) - first.start) + std::max(0, last.start + last.length - selection_end(s));
    }
    if (index < 0 || index > length_of(s))
        return 0;
    return s.lines[line_of(s, index)].length;
}

LRESULT on_get_line(HWND edit, const edit_state& s, WPARAM wparam, LPARAM lparam)
{
    char* buffer = reinterpret_cast<char*>(lparam);
    if (!buffer)
        return 0;
    int line = multi_line(edit) ? static_cast<int>(wparam) : 0;
    WORD size;
    std::memcpy(&size, buffer, sizeof size);
    if (line < 0 || line >= static_cast<int>(s.lines.size()))
        return 0;
    const line_span& l = s.lines[line];
    int n = std::min<int>(l.length, size);
    std::memcpy(buffer, s.text.data() + l.start, static_cast<size_t>(n));
    if (n < size)
        buffer[n] = '\0';
    return n;
}

LRESULT on_line_from_char(const edit_state& s, WPARAM wparam)
{
    int index = static_cast<int>(wparam);
    if (index == -1)
        index = s.anchor != s.caret ? selection_start(s) : s.caret;
    return line_of(s, std::clamp(index, 0, length_of(s)));
}

LRESULT on_set_limit(HWND edit, edit_state& s, WPARAM wparam)
{
    if (wparam == 0)
        s.limit = multi_line(edit) ? multi_line_max_limit : single_line_max_limit;
    else
        s.limit = static_cast<size_t>(wparam);
    return 0;
}

LRESULT on_set_read_only(HWND edit, WPARAM wparam)
{
    if (plat_window* w = plat_window_of(edit)) {
        w->style = wparam ? (w->style | ES_READONLY) : (w->style & ~static_cast<DWORD>(ES_READONLY));
        InvalidateRect(edit, nullptr, FALSE);
    }
    return TRUE;
}

LRESULT on_set_margins(HWND edit, edit_state& s, WPARAM wparam, LPARAM lparam)
{
    auto margin = [&](WORD value) { return value == EC_USEFONTINFO ? default_margin : static_cast<int>(value); };
    if (wparam & EC_LEFTMARGIN)
        s.left_margin = margin(LOWORD(lparam));
    if (wparam & EC_RIGHTMARGIN)
        s.right_margin = margin(HIWORD(lparam));
    relayout(edit, s);
    show_changes(edit, s);
    return 0;
}

LRESULT on_pos_from_char(HWND edit, const edit_state& s, WPARAM wparam)
{
    int index = static_cast<int>(wparam);
    if (index < 0 || index > length_of(s))
        return -1;
    POINT p = point_of(edit, s, index);
    return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

LRESULT on_char_from_pos(HWND edit, const edit_state& s, LPARAM lparam)
{
    int index = index_at(edit, s, point_from(lparam));
    return MAKELONG(static_cast<WORD>(index), static_cast<WORD>(line_of(s, index)));
}

LRESULT on_em_scroll(HWND edit, edit_state& s, WPARAM wparam)
{
    int delta = 0, page = visible_lines(edit, s);
    switch (wparam) {
    case SB_LINEUP: delta = -1; break;
    case SB_LINEDOWN: delta = 1; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    default: return FALSE;
    }
    int moved = scroll_lines(edit, s, delta);
    return MAKELONG(static_cast<WORD>(moved), TRUE);
}

LRESULT on_get_rect(HWND edit, const edit_state& s, LPARAM lparam)
{
    if (RECT* r = reinterpret_cast<RECT*>(lparam))
        *r = format_rect(edit, s);
    return 0;
}

LRESULT edit_message(HWND edit, edit_state& s, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case EM_GETSEL: return on_get_sel(s, wparam, lparam);
    case EM_SETSEL: return on_set_sel(edit, s, wparam, lparam);
    case EM_GETRECT: return on_get_rect(edit, s, lparam);
    case EM_SCROLL: return on_em_scroll(edit, s, wparam);
    case EM_LINESCROLL: scroll_lines(edit, s, static_cast<int>(lparam)); return TRUE;
    case EM_SCROLLCARET: show_changes(edit, s); return TRUE;
    case EM_GETMODIFY: return s.modified;
    case EM_SETMODIFY: s.modified = wparam != 0; return 0;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(s.lines.size());
    case EM_LINEINDEX: return on_line_index(s, wparam);
    case EM_LINELENGTH: return on_line_length(s, wparam);
    case EM_REPLACESEL:
        replace_selection(edit, s, lparam ? reinterpret_cast<const char*>(lparam) : "", wparam != 0, change_kind::other);
        return 0;
    case EM_GETLINE: return on_get_line(edit, s, wparam, lparam);
    case EM_LIMITTEXT: return on_set_limit(edit, s, wparam);
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(s.limit);
    case EM_CANUNDO: return s.can_undo;
    case EM_UNDO: return on_undo(edit, s);
    case EM_EMPTYUNDOBUFFER: s.can_undo = false; s.undo_text.clear(); return 0;
    case EM_LINEFROMCHAR: return on_line_from_char(s, wparam);
    case EM_GETFIRSTVISIBLELINE:
        return multi_line(edit) ? s.first_line : index_at(edit, s, POINT{format_rect(edit, s).left, 1});
    case EM_SETREADONLY: return on_set_read_only(edit, wparam);
    case EM_SETPASSWORDCHAR:
        s.password = static_cast<char>(wparam);
        relayout(edit, s);
        show_changes(edit, s);
        return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(s.password);
    case EM_SETMARGINS: return on_set_margins(edit, s, wparam, lparam);
    case EM_GETMARGINS: return MAKELONG(s.left_margin, s.right_margin);
    case EM_POSFROMCHAR: return on_pos_from_char(edit, s, wparam);
    case EM_CHARFROMPOS: return on_char_from_pos(edit, s, lparam);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Creation, text and the procedure.

LRESULT on_create(HWND edit, LPARAM lparam)
{
    auto* s = new edit_state{};
    SetWindowLongPtr(edit, 0, reinterpret_cast<LONG_PTR>(s));
    if (style_of(edit) & ES_PASSWORD && !multi_line(edit))
        s->password = '*';
    measure_font(edit, *s);
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
    set_text(edit, *s, cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : "");
    s->created = true;
    return 0;
}

LRESULT on_set_text(HWND edit, edit_state& s, LPARAM lparam)
{
    set_text(edit, s, reinterpret_cast<const char*>(lparam));
    notify(edit, EN_UPDATE);
    if (!state_of(edit))
        return TRUE;
    UpdateWindow(edit);
    notify(edit, EN_CHANGE);
    return TRUE;
}

LRESULT on_get_text(const edit_state& s, WPARAM size, LPARAM lparam)
{
    char* buffer = reinterpret_cast<char*>(lparam);
    if (!buffer || size == 0)
        return 0;
    size_t n = std::min(s.text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, s.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT on_set_font(HWND edit, edit_state& s, WPARAM wparam, LPARAM lparam)
{
    s.font = reinterpret_cast<HFONT>(wparam);
    measure_font(edit, s);
    relayout(edit, s);
    scroll_to_caret(edit, s);
    if (s.focused) {
        CreateCaret(edit, nullptr, 1, s.line_height);
        place_caret(edit, s);
        ShowCaret(edit);
    }
    if (lparam)
        InvalidateRect(edit, nullptr, FALSE);
    return 0;
}

LRESULT on_size(HWND edit, edit_state& s)
{
    relayout(edit, s);
    show_changes(edit, s);
    return 0;
}

LRESULT on_destroy(HWND edit, edit_state* s)
{
    if (s->focused)
        DestroyCaret();
    SetWindowLongPtr(edit, 0, 0);
    delete s;
    return 0;
}

LRESULT window_message(HWND edit, edit_state& s, UINT message, WPARAM wparam, LPARAM lparam, bool* handled)
{
    *handled = true;
    switch (message) {
    case WM_NCDESTROY: return on_destroy(edit, &s);
    case WM_SETTEXT: return on_set_text(edit, s, lparam);
    case WM_GETTEXT: return on_get_text(s, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s.text.size());
    case WM_SETFONT: return on_set_font(edit, s, wparam, lparam);
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s.font);
    case WM_SIZE: return on_size(edit, s);
    case WM_PAINT: return on_paint(edit, s);
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: InvalidateRect(edit, nullptr, FALSE); return 0;
    case WM_SETFOCUS: return on_set_focus(edit, s);
    case WM_KILLFOCUS: return on_kill_focus(edit, s);
    case WM_KEYDOWN: return on_key_down(edit, s, wparam);
    case WM_SYSKEYDOWN:
        if ((wparam == VK_DOWN || wparam == VK_UP) && combo_key(edit, WM_SYSKEYDOWN, wparam))
            return 0;
        break;
    case WM_CHAR: return on_char(edit, s, wparam);
    case WM_GETDLGCODE: return on_get_dlg_code(edit, lparam);
    case WM_LBUTTONDOWN: return on_button_down(edit, s, lparam);
    case WM_LBUTTONDBLCLK: return on_double_click(edit, s, lparam);
    case WM_MOUSEMOVE: return on_mouse_move(edit, s, lparam);
    case WM_LBUTTONUP: return on_button_up(edit, s);
    case WM_CAPTURECHANGED: s.selecting = false; return 0;
    case WM_VSCROLL: return on_vertical_scroll(edit, s, wparam);
    case WM_HSCROLL: return on_horizontal_scroll(edit, s, wparam);
    case WM_MOUSEWHEEL: return on_wheel(edit, s, wparam, lparam);
    case WM_COPY: return on_copy(edit, s);
    case WM_CUT: return on_cut(edit, s);
    case WM_PASTE: return on_paste(edit, s);
    case WM_CLEAR: return on_clear(edit, s);
    case WM_UNDO: return on_undo(edit, s);
    }
    *handled = false;
    return 0;
}

LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE)
        return on_create(edit, lparam);
    edit_state* s = state_of(edit);
    if (!s)
        return DefWindowProc(edit, message, wparam, lparam);
    if (message >= EM_GETSEL && message <= EM_CHARFROMPOS)
        return edit_message(edit, *s, message, wparam, lparam);
    bool handled;
    LRESULT result = window_message(edit, *s, message, wparam, lparam, &handled);
    return handled ? result : DefWindowProc(edit, message, wparam, lparam);
}

}  // namespace

void plat_register_edit_class()
{
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS | CS_PARENTDC;
    wc.lpfnWndProc = edit_proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = "Edit";
    plat_register_system_class(&wc);
}
