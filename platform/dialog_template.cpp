// Dialog templates: the compiled resource tables and the platform's in-memory DLGTEMPLATE, both
// read into the one description the dialog manager builds from.
#include "platform/internal/dialog_internal.h"

#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

#include <cstring>

namespace {

plat_dialog_item_spec item_from_resource(const plat_dialog_control& control)
{
    plat_dialog_item_spec item;
    item.class_name = control.class_name ? control.class_name : "Static";
    if (control.text.text) {
        item.text = control.text.text;
    } else {
        item.text_is_id = true;
        item.text_id = control.text.id;
    }
    item.id = control.id;
    item.style = control.style;
    item.ex_style = control.exstyle;
    item.x = control.x;
    item.y = control.y;
    item.cx = control.cx;
    item.cy = control.cy;
    return item;
}

// ---------------------------------------------------------------------------------------------
// The binary layout: UTF-16 strings and ordinals on WORD boundaries, items on DWORD boundaries.
class template_reader {
public:
    explicit template_reader(const void* start) : start_(static_cast<const BYTE*>(start)), at_(start_) {}

    template <typename T>
    T read()
    {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    WORD word() { return read<WORD>(); }

    // A string or an ordinal: 0x0000 = none, 0xFFFF then the ordinal, else a string.
    void string_or_ordinal(std::string* text, WORD* ordinal, bool* is_ordinal)
    {
        WORD first = word();
        *is_ordinal = false;
        text->clear();
        if (first == 0)
            return;
        if (first == 0xFFFF) {
            *is_ordinal = true;
            *ordinal = word();
            return;
        }
        at_ -= sizeof(WORD);
        *text = string();
    }

    std::string string()
    {
        std::string utf8;
        for (WORD c = word(); c != 0; c = word()) {
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else if (c < 0x800) {
                utf8 += static_cast<char>(0xC0 | (c >> 6));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c >= 0xD800 && c < 0xE000) {
                utf8 += '?';
            } else {
                utf8 += static_cast<char>(0xE0 | (c >> 12));
                utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return utf8_to_cp1252(utf8);
    }

    void align_dword()
    {
        size_t offset = static_cast<size_t>(at_ - start_);
        at_ = start_ + ((offset + 3) & ~static_cast<size_t>(3));
    }

    void skip(size_t bytes) { at_ += bytes; }

private:
    const BYTE* start_;
    const BYTE* at_;
};

const char* predefined_class(WORD atom)
{
    switch (atom) {
    case 0x0080: return "Button";
    case 0x0081: return "Edit";
    case 0x0082: return "Static";
    case 0x0083: return "ListBox";
    case 0x0084: return "ScrollBar";
    case 0x0085: return "ComboBox";
    }
    return nullptr;
}

bool read_item(template_reader& in, plat_dialog_item_spec* item)
{
    in.align_dword();
    auto header = in.read<DLGITEMTEMPLATE>();
    item->style = header.style;
    item->ex_style = header.dwExtendedStyle;
    item->x = header.x;
    item->y = header.y;
    item->cx = header.cx;
    item->cy = header.cy;
    item->id = static_cast<short>(header.id);
    bool is_ordinal = false;
    WORD ordinal = 0;
    in.string_or_ordinal(&item->class_name, &ordinal, &is_ordinal);
    if (is_ordinal) {
        const char* name = predefined_class(ordinal);
        if (!name)
            return false;
        item->class_name = name;
    }
    in.string_or_ordinal(&item->text, &item->text_id, &item->text_is_id);
    WORD extra = in.word();
    in.skip(extra);
    return !item->class_name.empty();
}

}  // namespace

bool plat_dialog_spec_from_resource(HINSTANCE instance, LPCSTR name, plat_dialog_spec* spec)
{
    const plat_dialog_template* t = plat_find_dialog_template(instance, name);
    if (!t)
        return false;
    *spec = plat_dialog_spec{};
    spec->name = t->name.text ? t->name.text : "#" + std::to_string(t->name.id);
    spec->style = t->style;
    spec->ex_style = t->exstyle;
    spec->x = t->x;
    spec->y = t->y;
    spec->cx = t->cx;
    spec->cy = t->cy;
    spec->caption = t->caption ? t->caption : "";
    spec->class_name = t->class_name ? t->class_name : "";
    if (t->menu.text || t->menu.id) {
        spec->has_menu = true;
        spec->menu_name = t->menu.text ? t->menu.text : "";
        spec->menu_id = t->menu.id;
    }
    if (t->font_face) {
        spec->font_size = t->font_size;
        spec->font_face = t->font_face;
        spec->style |= DS_SETFONT;
    }
    for (UINT i = 0; i < t->control_count; ++i)
        spec->items.push_back(item_from_resource(t->controls[i]));
    return true;
}

bool plat_dialog_spec_from_memory(LPCDLGTEMPLATE dialog_template, plat_dialog_spec* spec)
{
    if (!dialog_template)
        return false;
    *spec = plat_dialog_spec{};
    template_reader in(dialog_template);
    auto header = in.read<DLGTEMPLATE>();
    spec->name = "";
    spec->style = header.style;
    spec->ex_style = header.dwExtendedStyle;
    spec->x = header.x;
    spec->y = header.y;
    spec->cx = header.cx;
    spec->cy = header.cy;
    bool is_ordinal = false;
    in.string_or_ordinal(&spec->menu_name, &spec->menu_id, &is_ordinal);
    spec->has_menu = is_ordinal || !spec->menu_name.empty();
    WORD class_atom = 0;
    in.string_or_ordinal(&spec->class_name, &class_atom, &is_ordinal);
    if (is_ordinal)
        spec->class_name.clear();  // only the dialog class has an atom here
    spec->caption = in.string();
    if (header.style & DS_SETFONT) {
        spec->font_size = in.word();
        spec->font_face = in.string();
    }
    for (WORD i = 0; i < header.cdit; ++i) {
        plat_dialog_item_spec item;
        if (!read_item(in, &item))
            return false;
        spec->items.push_back(item);
    }
    return true;
}
