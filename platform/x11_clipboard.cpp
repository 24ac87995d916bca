// The CLIPBOARD selection. The clipboard keeps its own X connection and a hidden window, so that
// serving and asking for the selection needs nothing of the presenter but its being active. A
// request is answered from the message loop (the connection is a watched descriptor); asking
// waits for the owner's answer for a short time only, answering requests meanwhile, so that
// two of our processes can ask each other. Answers too large for one request of the server go
// in pieces (the INCR protocol of the ICCCM), both ways.
#include "platform/x11_clipboard.h"
#include "platform/clipboard.h"
#include "platform/event_wait.h"
#include "platform/memory.h"
#include "platform/x11_clipboard_images.h"
#include "platform/internal/window_internal.h"
#include "platform/text_encoding.h"
#include "platform/x11_presenter.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int answer_timeout_ms = 1000;
// A requestor that stops taking pieces is given up after this long.
constexpr int transfer_idle_limit_ms = 30000;
constexpr size_t piece_bytes = 256 * 1024;
// Pasted data beyond this is refused rather than filling memory.
constexpr size_t largest_paste = 512u * 1024 * 1024;

using clock_type = std::chrono::steady_clock;

// An answer going out in pieces: each piece is written when the requestor has deleted the last.
struct outgoing_transfer {
    Window requestor = 0;
    Atom property = 0;
    Atom type = 0;
    int format = 8;
    std::string data;
    size_t sent = 0;
    bool ended = false;  // the closing empty piece is written
    clock_type::time_point last_step;
};

struct selection_state {
    Display* display = nullptr;
    bool tried = false;
    Window window = 0;
    bool owned = false;
    bool has_text = false;
    std::string text;  // what we offer, Windows-1252 with CR LF
    std::string dib;   // the bitmap we offer as a packed DIB, or empty
    std::string png;   // made from `dib` when first asked for
    std::vector<outgoing_transfer> transfers;
    Atom clipboard = 0, targets = 0, utf8_string = 0, text_atom = 0, paste = 0, incr = 0;
    Atom image_png = 0, image_bmp = 0;
};

selection_state& state()
{
    static selection_state s;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Text on both sides.

std::string crlf_to_lf(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    return out;
}

std::string lf_to_crlf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

// STRING is Latin-1: the bytes Windows-1252 uses differently (0x80-0x9F) become '?'.
std::string cp1252_to_latin1(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0)
            c = '?';
    return out;
}

std::string latin1_to_cp1252(const std::string& text)
{
    std::string utf8;
    for (unsigned char c : text)
        append_utf8(utf8, c);
    return utf8_to_cp1252(utf8);
}

// ---------------------------------------------------------------------------------------------
// Serving requests.

size_t max_request_bytes()
{
    long words = XExtendedMaxRequestSize(state().display);
    if (words == 0)
        words = XMaxRequestSize(state().display);
    return static_cast<size_t>(words) * 4;
}

bool fits_one_request(size_t bytes)
{
    return bytes + 1024 < max_request_bytes();
}

// Whether `target` names a type we offer now, and its data.
bool offered_data(Atom target, Atom* type, std::string* data)
{
    selection_state& s = state();
    if (s.has_text && (target == s.utf8_string || target == s.text_atom)) {
        *data = cp1252_to_utf8(crlf_to_lf(s.text));
        *type = s.utf8_string;
    } else if (s.has_text && target == XA_STRING) {
        *data = cp1252_to_latin1(crlf_to_lf(s.text));
        *type = XA_STRING;
    } else if (!s.dib.empty() && target == s.image_png) {
        if (s.png.empty())
            s.png = plat_dib_as_png(s.dib);
        *data = s.png;
        *type = s.image_png;
    } else if (!s.dib.empty() && target == s.image_bmp) {
        *data = plat_dib_as_bmp_file(s.dib);
        *type = s.image_bmp;
    } else {
        return false;
    }
    return !data->empty() || *type == s.utf8_string || *type == XA_STRING;
}

void write_piece(outgoing_transfer& t)
{
    size_t bytes = std::min(piece_bytes, t.data.size() - t.sent);
    XChangeProperty(state().display, t.requestor, t.property, t.type, t.format, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(t.data.data() + t.sent), static_cast<int>(bytes));
    t.sent += bytes;
    t.ended = bytes == 0;
    t.last_step = clock_type::now();
}

bool watched_by_other_transfer(const outgoing_transfer& done)
{
    for (const outgoing_transfer& t : state().transfers)
        if (&t != &done && t.requestor == done.requestor)
            return true;
    return false;
}

// Ends transfers that are complete or whose requestor stopped taking pieces.
void prune_transfers()
{
    selection_state& s = state();
    auto now = clock_type::now();
    auto& list = s.transfers;
    for (size_t i = 0; i < list.size();) {
        bool stale = now - list[i].last_step > std::chrono::milliseconds(transfer_idle_limit_ms);
        if (!list[i].ended && !stale) {
            ++i;
            continue;
        }
        if (list[i].requestor != s.window && !watched_by_other_transfer(list[i]))
            XSelectInput(s.display, list[i].requestor, NoEventMask);
        list.erase(list.begin() + static_cast<ptrdiff_t>(i));
    }
}

// The requestor deleted the last piece (or the INCR announcement): the next one follows; the
// empty piece after the last closes the transfer.
void continue_transfer(const XPropertyEvent& e)
{
    if (e.state != PropertyDelete)
        return;
    for (outgoing_transfer& t : state().transfers)
        if (t.requestor == e.window && t.property == e.atom && !t.ended) {
            write_piece(t);
            break;
        }
    prune_transfers();
}

// Announces an answer too large for one request; the pieces follow as the requestor deletes.
void start_transfer(Window requestor, Atom property, Atom type, std::string data)
{
    selection_state& s = state();
    for (const outgoing_transfer& t : s.transfers)
        if (t.requestor == requestor && t.property == property)
            return;  // one transfer per property at a time
    if (requestor != s.window)
        XSelectInput(s.display, requestor, PropertyChangeMask);
    long size = static_cast<long>(data.size());
    XChangeProperty(s.display, requestor, property, s.incr, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&size), 1);
    outgoing_transfer t;
    t.requestor = requestor;
    t.property = property;
    t.type = type;
    t.data = std::move(data);
    t.last_step = clock_type::now();
    s.transfers.push_back(std::move(t));
}

// Writes what `target` asks for into the requestor's property; false when we cannot give it.
bool answer_target(Window requestor, Atom property, Atom target)
{
    selection_state& s = state();
    if (target == s.targets) {
        std::vector<Atom> offered{s.targets};
        if (s.has_text)
            offered.insert(offered.end(), {s.utf8_string, XA_STRING, s.text_atom});
        if (!s.dib.empty())
            offered.insert(offered.end(), {s.image_png, s.image_bmp});
        XChangeProperty(s.display, requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(offered.data()), static_cast<int>(offered.size()));
        return true;
    }
    std::string data;
    Atom type = 0;
    if (!offered_data(target, &type, &data))
        return false;
    if (!fits_one_request(data.size())) {
        start_transfer(requestor, property, type, std::move(data));
        return true;
    }
    XChangeProperty(s.display, requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    return true;
}

void serve(const XSelectionRequestEvent& request)
{
    selection_state& s = state();
    prune_transfers();
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = request.display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    // Clients from before ICCCM name no property: the target's name serves.
    Atom property = request.property != None ? request.property : request.target;
    if (request.selection == s.clipboard && s.owned && answer_target(request.requestor, property, request.target))
        reply.xselection.property = property;
    XSendEvent(s.display, request.requestor, False, NoEventMask, &reply);
}

void handle(const XEvent& e)
{
    selection_state& s = state();
    if (e.type == SelectionRequest)
        serve(e.xselectionrequest);
    else if (e.type == SelectionClear && e.xselectionclear.selection == s.clipboard)
        s.owned = false;
    else if (e.type == PropertyNotify && e.xproperty.window != s.window)
        continue_transfer(e.xproperty);
}

void drain()
{
    selection_state& s = state();
    while (s.display && XPending(s.display)) {
        XEvent e;
        XNextEvent(s.display, &e);
        handle(e);
    }
    if (s.display)
        XFlush(s.display);
}

void connection_ready(void*)
{
    drain();
}

// Events Xlib read in while it waited to write a piece are handled before the loop sleeps.
bool events_buffered(void*)
{
    return state().display && XEventsQueued(state().display, QueuedAlready) > 0;
}

// Waits for an event `wanted` accepts, handling the others; false after the timeout.
bool wait_for(bool (*wanted)(const XEvent& e), XEvent* found, int timeout_ms = answer_timeout_ms)
{
    selection_state& s = state();
    XFlush(s.display);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
        while (XPending(s.display)) {
            XNextEvent(s.display, found);
            if (wanted(*found))
                return true;
            handle(*found);
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{ConnectionNumber(s.display), POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) < 0)
            return false;
    }
}

bool is_property_notify(const XEvent& e)
{
    return e.type == PropertyNotify && e.xproperty.window == state().window;
}

bool is_selection_notify(const XEvent& e)
{
    return e.type == SelectionNotify && e.xselection.requestor == state().window;
}

// The server's time now, as ICCCM asks selection owners to use: the time stamp of a property
// change on our own window.
Time server_time()
{
    selection_state& s = state();
    XChangeProperty(s.display, s.window, s.paste, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent e;
    return wait_for(is_property_notify, &e) ? e.xproperty.time : CurrentTime;
}

// ---------------------------------------------------------------------------------------------
// Asking the owner.

// Our paste property, read whole and deleted; false when it cannot be read.
bool take_paste_property(Atom* type, std::string* data)
{
    selection_state& s = state();
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    if (XGetWindowProperty(s.display, s.window, s.paste, 0, 0x1000000, True, AnyPropertyType, &actual, &format,
                           &count, &after, &bytes) != Success)
        return false;
    if (actual != None) {
        size_t unit = format == 32 ? sizeof(long) : format / 8;
        data->assign(reinterpret_cast<const char*>(bytes), count * unit);
    }
    *type = actual;
    if (bytes)
        XFree(bytes);
    return actual != None;
}

bool is_new_piece(const XEvent& e)
{
    return e.type == PropertyNotify && e.xproperty.window == state().window && e.xproperty.atom == state().paste &&
           e.xproperty.state == PropertyNewValue;
}

// The pieces of an INCR transfer: reading (and so deleting) each asks for the next; an empty
// piece ends it. The INCR announcement was read and deleted already.
bool receive_pieces(Atom* type, std::string* data)
{
    data->clear();
    while (true) {
        XEvent e;
        std::string piece;
        Atom piece_type = None;
        if (!wait_for(is_new_piece, &e) || !take_paste_property(&piece_type, &piece))
            return false;
        if (piece.empty()) {
            *type = piece_type;
            return true;
        }
        if (data->size() + piece.size() > largest_paste)
            return false;
        data->append(piece);
    }
}

// The property the owner wrote for `target`, read and deleted; false when it gave none.
bool convert(Atom target, Atom* type, std::string* data)
{
    selection_state& s = state();
    XDeleteProperty(s.display, s.window, s.paste);
    XConvertSelection(s.display, s.clipboard, target, s.paste, s.window, CurrentTime);
    XEvent e;
    if (!wait_for(is_selection_notify, &e) || e.xselection.property == None)
        return false;
    Atom actual = None;
    if (!take_paste_property(&actual, data))
        return false;
    if (actual == s.incr)
        return receive_pieces(type, data);
    *type = actual;
    return true;
}

bool open_connection()
{
    selection_state& s = state();
    s.tried = true;
    s.display = XOpenDisplay(nullptr);
    if (!s.display)
        return false;
    XSetWindowAttributes a{};
    a.event_mask = PropertyChangeMask;
    s.window = XCreateWindow(s.display, DefaultRootWindow(s.display), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                             CopyFromParent, CWEventMask, &a);
    s.clipboard = XInternAtom(s.display, "CLIPBOARD", False);
    s.targets = XInternAtom(s.display, "TARGETS", False);
    s.utf8_string = XInternAtom(s.display, "UTF8_STRING", False);
    s.text_atom = XInternAtom(s.display, "TEXT", False);
    s.paste = XInternAtom(s.display, "GRUNDO_SELECTION", False);
    s.incr = XInternAtom(s.display, "INCR", False);
    s.image_png = XInternAtom(s.display, "image/png", False);
    s.image_bmp = XInternAtom(s.display, "image/bmp", False);
    plat_watch_buffered_fd(ConnectionNumber(s.display), connection_ready, events_buffered, nullptr);
    return true;
}

}  // namespace

bool plat_x11_clipboard_on()
{
    selection_state& s = state();
    if (s.display)
        return true;
    if (s.tried || plat_test_mode())
        return false;
    plat_presenter_start();
    return plat_presenter_active() && open_connection();
}

namespace {

// The bitmap the program's clipboard holds, as CF_DIB; read while the clipboard is open (as it
// is when it is closed and the desktop is told).
std::string clipboard_dib()
{
    HANDLE memory = IsClipboardFormatAvailable(CF_DIB) ? GetClipboardData(CF_DIB) : nullptr;
    const char* bytes = memory ? static_cast<const char*>(GlobalLock(memory)) : nullptr;
    if (!bytes)
        return {};
    std::string dib(bytes, GlobalSize(memory));
    GlobalUnlock(memory);
    return dib;
}

void take_selection()
{
    selection_state& s = state();
    XSetSelectionOwner(s.display, s.clipboard, s.window, server_time());
    s.owned = XGetSelectionOwner(s.display, s.clipboard) == s.window;
    drain();
}

}  // namespace

void plat_x11_clipboard_publish(const std::string& text)
{
    if (!plat_x11_clipboard_on())
        return;
    selection_state& s = state();
    s.text = text;
    s.has_text = true;
    s.dib = clipboard_dib();
    s.png.clear();
    take_selection();
}

void plat_x11_clipboard_give_up()
{
    selection_state& s = state();
    if (!s.display)
        return;
    s.has_text = false;
    s.text.clear();
    s.dib = clipboard_dib();
    s.png.clear();
    // A bitmap without text is still offered.
    if (!s.dib.empty()) {
        take_selection();
        return;
    }
    if (!s.owned)
        return;
    XSetSelectionOwner(s.display, s.clipboard, None, server_time());
    s.owned = false;
    drain();
}

bool plat_x11_clipboard_elsewhere()
{
    if (!plat_x11_clipboard_on())
        return false;
    selection_state& s = state();
    Window owner = XGetSelectionOwner(s.display, s.clipboard);
    return owner != None && owner != s.window;
}

bool plat_x11_clipboard_fetch(std::string* text)
{
    if (!plat_x11_clipboard_on() || !text)
        return false;
    selection_state& s = state();
    Atom type = None;
    std::string data;
    bool got = convert(s.utf8_string, &type, &data) || convert(XA_STRING, &type, &data);
    if (got) {
        std::string cut = data.substr(0, data.find('\0'));
        *text = lf_to_crlf(type == XA_STRING ? latin1_to_cp1252(cut) : utf8_to_cp1252(cut));
    }
    drain();
    return got;
}

bool plat_x11_clipboard_offers_text()
{
    if (!plat_x11_clipboard_on())
        return false;
    selection_state& s = state();
    Atom type = None;
    std::string data;
    bool offers = false;
    if (convert(s.targets, &type, &data) && type == XA_ATOM) {
        const long* atoms = reinterpret_cast<const long*>(data.data());
        for (size_t i = 0; i < data.size() / sizeof(long); ++i) {
            Atom a = static_cast<Atom>(atoms[i]);
            offers = offers || a == s.utf8_string || a == XA_STRING || a == s.text_atom;
        }
    }
    drain();
    return offers;
}
