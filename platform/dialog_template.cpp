// Dialog templates: the compiled resource tables and the platform's in-memory DLGTEMPLATE, both
// read into the one description the dialog manager builds from.
#include "platform/internal/dialog_internal.h"

#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

#include <cstring>

namespace {

plat_dialog_item_plan item_from_resource(const plat_dialog_control& control)
{
    plat_dialog_item_plan item;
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

bool read_item(template_reader& in, plat_dialog_item_plan* item)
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

bool plat_dialog_plan_from_resource(HINSTANCE instance, LPCSTR name, plat_dialog_plan* plan)
{
    const plat_dialog_template* t = plat_find_dialog_template(instance, name);
    if (!t)
        return false;
    *plan = plat_dialog_plan{};
    plan->name = t->name.text ? t->name.text : "#" + std::to_string(t->name.id);
    plan->style = t->style;
    plan->ex_style = t->exstyle;
    plan->x = t->x;
    plan->y = t->y;
    plan->cx = t->cx;
    plan->cy = t->cy;
    plan->caption = t->caption ? t->caption : "";
    plan->class_name = t->class_name ? t->class_name : "";
    if (t->menu.text || t->menu.id) {
        plan->has_menu = true;
        plan->menu_name = t->menu.text ? t->menu.text : "";
        plan->menu_id = t->menu.id;
    }
    if (t->font_face) {
        plan->font_size = t->font_size;
        plan->font_face = t->font_face;
        plan->style |= DS_SETFONT;
    }
    for (UINT i = 0; i < t->control_count; ++i)
        plan->items.push_back(item_from_resource(t->controls[i]));
    return true;
}

bool plat_dialog_plan_from_memory(LPCDLGTEMPLATE dialog_template, plat_dialog_plan* plan)
{
    if (!dialog_template)
        return false;
    *plan = plat_dialog_plan{};
    template_reader in(dialog_template);
    auto header = in.read<DLGTEMPLATE>();
    plan->name = "";
    plan->style = header.style;
    plan->ex_style = header.dwExtendedStyle;
    plan->x = header.x;
    plan->y = header.y;
    plan->cx = header.cx;
    plan->cy = header.cy;
    bool is_ordinal = false;
    in.string_or_ordinal(&plan->menu_name, &plan->menu_id, &is_ordinal);
    plan->has_menu = is_ordinal || !plan->menu_name.empty();
    WORD class_atom = 0;
    in.string_or_ordinal(&plan->class_name, &class_atom, &is_ordinal);
    if (is_ordinal)
        plan->class_name.clear();  // only the dialog class has an atom here
    plan->caption = in.string();
    if (header.style & DS_SETFONT) {
        plan->font_size = in.word();
        plan->font_face = in.string();
    }
    for (WORD i = 0; i < header.cdit; ++i) {
        plat_dialog_item_plan item;
        if (!read_item(in, &item))
            return false;
        plan->items.push_back(item);
    }
    return true;
}
