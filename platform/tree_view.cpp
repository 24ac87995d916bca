// The tree view "SysTreeView32": items in a hierarchy with images from an image list, expanded
// and collapsed with the buttons, the keyboard or TVM_EXPAND, and one selected item (the
// caret). The parent is asked first (TVN_SELCHANGING, TVN_ITEMEXPANDING: a non-zero answer
// refuses) and told after (TVN_SELCHANGED, TVN_ITEMEXPANDED). As on the platform, a click tells
// NM_CLICK before the selection moves, and TVM_EXPAND notifies only until the item has been
// expanded once.
//
// Item handles are numbers of this control, never reused, so a stale handle finds nothing.
#include "platform/internal/common_controls_internal.h"
#include "platform/dialog.h"
#include "platform/edit_controls.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr int default_indent = 19;
constexpr int button_size = 9;
constexpr int label_padding = 2;

using item_id = uintptr_t;

struct tree_node {
    item_id parent = 0;
    std::vector<item_id> children;
    std::string text;
    int image = 0;
    int selected_image = 0;
    UINT state = 0;
    LPARAM lparam = 0;
    int child_count = -2;  // cChildren as given; -2 when never given (count the children)
};

struct tree_record {
    std::map<item_id, tree_node> nodes;
    std::vector<item_id> roots;
    item_id next_id = 1;
    item_id caret = 0;
    item_id drop_highlight = 0;
    int top = 0;  // first visible row
    int indent = default_indent;
    int item_height = 0;  // 0: from the font and images
    HIMAGELIST images = nullptr;
    HIMAGELIST state_images = nullptr;
    HFONT font = nullptr;
    COLORREF background = CLR_DEFAULT;
    COLORREF text_colour = CLR_DEFAULT;
    bool focused = false;
};

struct visible_row {
    item_id id;
    int depth;
};

DWORD style_of(HWND window)
{
    return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
}

HTREEITEM handle_of(item_id id)
{
    return reinterpret_cast<HTREEITEM>(id);
}

tree_node* node_of(tree_record& tree, HTREEITEM handle)
{
    auto found = tree.nodes.find(reinterpret_cast<item_id>(handle));
    return found == tree.nodes.end() ? nullptr : &found->second;
}

item_id id_of(HTREEITEM handle)
{
    return reinterpret_cast<item_id>(handle);
}

std::vector<item_id>& siblings_of(tree_record& tree, item_id parent)
{
    return parent ? tree.nodes[parent].children : tree.roots;
}

bool has_children(const tree_node& node)
{
    if (node.child_count == I_CHILDRENCALLBACK)
        return true;
    return node.child_count >= 0 ? node.child_count > 0 : !node.children.empty();
}

bool expanded(const tree_node& node)
{
    return (node.state & TVIS_EXPANDED) != 0;
}

void collect_rows(const tree_record& tree, const std::vector<item_id>& ids, int depth, std::vector<visible_row>& rows)
{
    for (item_id id : ids) {
        rows.push_back({id, depth});
        const tree_node& node = tree.nodes.at(id);
        if (expanded(node))
            collect_rows(tree, node.children, depth + 1, rows);
    }
}

std::vector<visible_row> visible_rows(const tree_record& tree)
{
    std::vector<visible_row> rows;
    collect_rows(tree, tree.roots, 0, rows);
    return rows;
}

int row_of(const std::vector<visible_row>& rows, item_id id)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int item_height(const tree_record& tree)
{
    if (tree.item_height > 0)
        return tree.item_height;
    int height = cc_font_height(tree.font) + 3;
    int cx = 0, cy = 0;
    if (tree.images && ImageList_GetIconSize(tree.images, &cx, &cy))
        height = std::max(height, cy + 1);
    return height;
}

int rows_per_page(HWND window, const tree_record& tree)
{
    RECT client;
    GetClientRect(window, &client);
    return std::max(1, static_cast<int>(client.bottom) / item_height(tree));
}

// Where a row's parts start: its button column, its image and its label.
struct row_geometry {
    int button_centre;  // -1 when the row has no button column
    int image_left;
    int label_left;
    int label_right;
    int top;
    int bottom;
};

row_geometry geometry_of(HWND window, const tree_record& tree, const visible_row& row, int index)
{
    DWORD style = style_of(window);
    bool root_column = (style & TVS_LINESATROOT) && (style & (TVS_HASLINES | TVS_HASBUTTONS));
    int level = row.depth + (root_column ? 1 : 0);
    row_geometry g;
    g.top = (index - tree.top) * item_height(tree);
    g.bottom = g.top + item_height(tree);
    g.button_centre = level > 0 ? level * tree.indent - tree.indent / 2 : -1;
    g.image_left = level * tree.indent;
    int cx = 0, cy = 0;
    g.label_left = g.image_left;
    if (tree.images && ImageList_GetIconSize(tree.images, &cx, &cy))
        g.label_left += cx + 3;
    const tree_node& node = tree.nodes.at(row.id);
    g.label_right = g.label_left + cc_text_size(tree.font, node.text).cx + 2 * label_padding;
    return g;
}

// ---------------------------------------------------------------------------------------------
// Scrolling.

void update_scroll_bar(HWND window, const tree_record& tree)
{
    if (!(style_of(window) & WS_VSCROLL))
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = std::max(0, static_cast<int>(visible_rows(tree).size()) - 1);
    info.nPage = static_cast<UINT>(rows_per_page(window, tree));
    info.nPos = tree.top;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}

void scroll_to(HWND window, tree_record& tree, int top)
{
    int most = std::max(0, static_cast<int>(visible_rows(tree).size()) - rows_per_page(window, tree));
    top = std::clamp(top, 0, most);
    if (top != tree.top) {
        tree.top = top;
        InvalidateRect(window, nullptr, TRUE);
    }
    update_scroll_bar(window, tree);
}

void changed_shape(HWND window, tree_record& tree)
{
    scroll_to(window, tree, tree.top);
    InvalidateRect(window, nullptr, TRUE);
}

// ---------------------------------------------------------------------------------------------
// Notifications.

void describe(tree_record& tree, item_id id, TVITEM* item)
{
    item->mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    item->hItem = handle_of(id);
    if (auto found = tree.nodes.find(id); found != tree.nodes.end()) {
        item->state = found->second.state;
        item->lParam = found->second.lparam;
    }
}

LRESULT notify_tree(HWND window, tree_record& tree, UINT code, UINT action, item_id old_id, item_id new_id)
{
    NMTREEVIEW info = {};
    info.action = action;
    if (old_id)
        describe(tree, old_id, &info.itemOld);
    if (new_id)
        describe(tree, new_id, &info.itemNew);
    return cc_notify(window, code, &info.hdr);
}

void ensure_visible(HWND window, tree_record& tree, item_id id);

// Moves the caret: TVN_SELCHANGING (may refuse), the change, TVN_SELCHANGED.
bool select(HWND window, tree_record& tree, item_id id, UINT action)
{
    if (id == tree.caret)
        return true;
    if (id && !tree.nodes.count(id))
        return false;
    item_id old = tree.caret;
    if (notify_tree(window, tree, TVN_SELCHANGING, action, old, id))
        return false;
    tree_record* still = cc_record<tree_record>(window);
    if (!still || (id && !still->nodes.count(id)))
        return false;
    if (auto found = still->nodes.find(old); found != still->nodes.end())
        found->second.state &= ~TVIS_SELECTED;
    still->caret = id;
    if (id) {
        still->nodes[id].state |= TVIS_SELECTED;
        ensure_visible(window, *still, id);
    }
    InvalidateRect(window, nullptr, TRUE);
    notify_tree(window, *still, TVN_SELCHANGED, action, old, id);
    return true;
}

bool is_inside(const tree_record& tree, item_id id, item_id ancestor)
{
    for (item_id at = id; at; at = tree.nodes.at(at).parent)
        if (at == ancestor)
            return true;
    return false;
}

// Expands or collapses, asking first. `notify` is false for TVM_EXPAND on an item expanded
// once before. A collapse that hides the caret moves it to the collapsed item.
bool expand(HWND window, tree_record& tree, item_id id, UINT how, UINT action_by, bool notify)
{
    auto found = tree.nodes.find(id);
    if (found == tree.nodes.end())
        return false;
    UINT code = how & 0x3;
    bool open = expanded(found->second);
    bool want_open = code == TVE_TOGGLE ? !open : code == TVE_EXPAND;
    if (want_open == open || (want_open && !has_children(found->second)))
        return false;
    UINT action = want_open ? TVE_EXPAND : TVE_COLLAPSE;
    if (notify && notify_tree(window, tree, TVN_ITEMEXPANDING, action, 0, id))
        return false;
    tree_record* still = cc_record<tree_record>(window);
    if (!still || !still->nodes.count(id))
        return false;
    tree_node& node = still->nodes[id];
    if (want_open)
        node.state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
    else
        node.state &= ~TVIS_EXPANDED;
    if (!want_open && still->caret && still->caret != id && is_inside(*still, still->caret, id))
        select(window, *still, id, action_by);
    if ((still = cc_record<tree_record>(window)) == nullptr)
        return true;
    changed_shape(window, *still);
    if (notify)
        notify_tree(window, *still, TVN_ITEMEXPANDED, action, 0, id);
    return true;
}

// Opens the item's ancestors and scrolls it into view.
void ensure_visible(HWND window, tree_record& tree, item_id id)
{
    if (!tree.nodes.count(id))
        return;
    std::vector<item_id> ancestors;
    for (item_id at = tree.nodes[id].parent; at; at = tree.nodes[at].parent)
        ancestors.push_back(at);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        if (!expanded(tree.nodes[*it]))
            expand(window, tree, *it, TVE_EXPAND, TVC_UNKNOWN, true);
    tree_record* still = cc_record<tree_record>(window);
    if (!still)
        return;
    std::vector<visible_row> rows = visible_rows(*still);
    int row = row_of(rows, id);
    int page = rows_per_page(window, *still);
    if (row >= 0 && row < still->top)
        scroll_to(window, *still, row);
    else if (row >= still->top + page)
        scroll_to(window, *still, row - page + 1);
}

// ---------------------------------------------------------------------------------------------
// Items.

void take_item(tree_node& node, const TVITEM& source)
{
    if (source.mask & TVIF_TEXT)
        node.text = cc_text_of(source.pszText);
    if (source.mask & TVIF_IMAGE)
        node.image = source.iImage;
    if (source.mask & TVIF_SELECTEDIMAGE)
        node.selected_image = source.iSelectedImage;
    if (source.mask & TVIF_PARAM)
        node.lparam = source.lParam;
    if (source.mask & TVIF_CHILDREN)
        node.child_count = source.cChildren;
    if (source.mask & TVIF_STATE) {
        UINT mask = source.stateMask & ~TVIS_SELECTED;  // the caret moves only by selection
        node.state = (node.state & ~mask) | (source.state & mask);
    }
}

size_t insertion_place(tree_record& tree, item_id parent, HTREEITEM after, const std::string& text)
{
    std::vector<item_id>& siblings = siblings_of(tree, parent);
    if (after == TVI_FIRST)
        return 0;
    if (after == TVI_SORT) {
        size_t at = 0;
        while (at < siblings.size() && strcasecmp(tree.nodes[siblings[at]].text.c_str(), text.c_str()) <= 0)
            ++at;
        return at;
    }
    auto found = std::find(siblings.begin(), siblings.end(), id_of(after));
    return found == siblings.end() ? siblings.size() : static_cast<size_t>(found - siblings.begin()) + 1;
}

LRESULT insert_item(HWND window, tree_record& tree, LPARAM lparam)
{
    auto* source = reinterpret_cast<const TVINSERTSTRUCT*>(lparam);
    if (!source)
        return 0;
    item_id parent = 0;
    if (source->hParent && source->hParent != TVI_ROOT) {
        if (!node_of(tree, source->hParent))
            return 0;
        parent = id_of(source->hParent);
    }
    HTREEITEM after = source->hInsertAfter;
    if (after && after != TVI_FIRST && after != TVI_LAST && after != TVI_SORT) {
        tree_node* sibling = node_of(tree, after);
        if (!sibling || sibling->parent != parent)
            return 0;
    }
    tree_node node;
    node.parent = parent;
    take_item(node, source->item);
    size_t at = insertion_place(tree, parent, after, node.text);
    item_id id = tree.next_id++;
    tree.nodes[id] = node;
    std::vector<item_id>& siblings = siblings_of(tree, parent);
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(at), id);
    changed_shape(window, tree);
    return reinterpret_cast<LRESULT>(handle_of(id));
}

void delete_subtree(HWND window, tree_record& tree, item_id id)
{
    std::vector<item_id> children = tree.nodes[id].children;
    for (item_id child : children)
        if (tree.nodes.count(child))
            delete_subtree(window, tree, child);
    notify_tree(window, tree, TVN_DELETEITEM, 0, id, 0);
    tree.nodes.erase(id);
}

// The caret leaving with a deleted item goes to the next sibling, the previous one, or the
// parent.
item_id caret_after_delete(tree_record& tree, item_id id)
{
    tree_node& node = tree.nodes[id];
    std::vector<item_id>& siblings = siblings_of(tree, node.parent);
    auto at = std::find(siblings.begin(), siblings.end(), id);
    if (at != siblings.end() && at + 1 != siblings.end())
        return *(at + 1);
    if (at != siblings.end() && at != siblings.begin())
        return *(at - 1);
    return node.parent;
}

LRESULT delete_item(HWND window, tree_record& tree, HTREEITEM handle)
{
    if (!handle || handle == TVI_ROOT) {
        std::vector<item_id> roots = tree.roots;
        for (item_id id : roots)
            if (tree.nodes.count(id))
                delete_subtree(window, tree, id);
        tree.roots.clear();
        tree.caret = 0;
        tree.top = 0;
        changed_shape(window, tree);
        return TRUE;
    }
    if (!node_of(tree, handle))
        return FALSE;
    item_id id = id_of(handle);
    if (tree.caret && is_inside(tree, tree.caret, id))
        select(window, tree, caret_after_delete(tree, id), TVC_UNKNOWN);
    tree_record* still = cc_record<tree_record>(window);
    if (!still || !still->nodes.count(id))
        return FALSE;
    item_id parent = still->nodes[id].parent;
    if (still->caret && is_inside(*still, still->caret, id))
        still->caret = 0;  // the parent refused to move it
    delete_subtree(window, *still, id);
    std::vector<item_id>& siblings = siblings_of(*still, parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    changed_shape(window, *still);
    return TRUE;
}

LRESULT get_item(tree_record& tree, LPARAM lparam)
{
    auto* out = reinterpret_cast<TVITEM*>(lparam);
    tree_node* node = out ? node_of(tree, out->hItem) : nullptr;
    if (!node)
        return FALSE;
    if (out->mask & TVIF_TEXT)
        cc_copy_text(node->text, out->pszText, out->cchTextMax);
    if (out->mask & TVIF_IMAGE)
        out->iImage = node->image;
    if (out->mask & TVIF_SELECTEDIMAGE)
        out->iSelectedImage = node->selected_image;
    if (out->mask & TVIF_PARAM)
        out->lParam = node->lparam;
    if (out->mask & TVIF_STATE)
        out->state = node->state & out->stateMask;
    if (out->mask & TVIF_CHILDREN)
        out->cChildren = node->child_count == -2 ? (node->children.empty() ? 0 : 1) : node->child_count;
    return TRUE;
}

LRESULT set_item(HWND window, tree_record& tree, LPARAM lparam)
{
    auto* source = reinterpret_cast<const TVITEM*>(lparam);
    tree_node* node = source ? node_of(tree, source->hItem) : nullptr;
    if (!node)
        return FALSE;
    take_item(*node, *source);
    changed_shape(window, tree);
    return TRUE;
}

item_id sibling(tree_record& tree, item_id id, int step)
{
    std::vector<item_id>& siblings = siblings_of(tree, tree.nodes[id].parent);
    auto at = std::find(siblings.begin(), siblings.end(), id);
    if (at == siblings.end())
        return 0;
    if (step > 0)
        return at + 1 == siblings.end() ? 0 : *(at + 1);
    return at == siblings.begin() ? 0 : *(at - 1);
}

item_id visible_neighbour(const tree_record& tree, item_id id, int step)
{
    std::vector<visible_row> rows = visible_rows(tree);
    int row = row_of(rows, id);
    if (row < 0)
        return 0;
    row += step;
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)].id : 0;
}

LRESULT next_item(tree_record& tree, WPARAM flag, LPARAM lparam)
{
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(lparam);
    std::vector<visible_row> rows;
    switch (flag) {
    case TVGN_ROOT: return tree.roots.empty() ? 0 : static_cast<LRESULT>(tree.roots.front());
    case TVGN_CARET: return static_cast<LRESULT>(tree.caret);
    case TVGN_DROPHILITE: return static_cast<LRESULT>(tree.drop_highlight);
    case TVGN_FIRSTVISIBLE:
        rows = visible_rows(tree);
        return tree.top < static_cast<int>(rows.size()) ? static_cast<LRESULT>(rows[static_cast<size_t>(tree.top)].id) : 0;
    case TVGN_LASTVISIBLE:
        rows = visible_rows(tree);
        return rows.empty() ? 0 : static_cast<LRESULT>(rows.back().id);
    case TVGN_CHILD:
        if (!handle || handle == TVI_ROOT)
            return tree.roots.empty() ? 0 : static_cast<LRESULT>(tree.roots.front());
        break;
    }
    tree_node* node = node_of(tree, handle);
    if (!node)
        return 0;
    item_id id = id_of(handle);
    switch (flag) {
    case TVGN_NEXT: return static_cast<LRESULT>(sibling(tree, id, 1));
    case TVGN_PREVIOUS: return static_cast<LRESULT>(sibling(tree, id, -1));
    case TVGN_PARENT: return static_cast<LRESULT>(node->parent);
    case TVGN_CHILD: return node->children.empty() ? 0 : static_cast<LRESULT>(node->children.front());
    case TVGN_NEXTVISIBLE: return static_cast<LRESULT>(visible_neighbour(tree, id, 1));
    case TVGN_PREVIOUSVISIBLE: return static_cast<LRESULT>(visible_neighbour(tree, id, -1));
    }
    return 0;
}

LRESULT select_item(HWND window, tree_record& tree, WPARAM flag, LPARAM lparam)
{
    HTREEITEM handle = reinterpret_cast<HTREEITEM>(lparam);
    if (handle && !node_of(tree, handle))
        return FALSE;
    item_id id = id_of(handle);
    switch (flag & 0xFF) {
    case TVGN_CARET: return select(window, tree, id, TVC_UNKNOWN);
    case TVGN_DROPHILITE:
        tree.drop_highlight = id;
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    case TVGN_FIRSTVISIBLE: {
        ensure_visible(window, tree, id);
        std::vector<visible_row> rows = visible_rows(tree);
        scroll_to(window, tree, row_of(rows, id));
        return TRUE;
    }
    }
    return FALSE;
}

// TVM_EXPAND notifies only until the item has been expanded once, as on the platform.
LRESULT expand_message(HWND window, tree_record& tree, WPARAM how, LPARAM lparam)
{
    tree_node* node = node_of(tree, reinterpret_cast<HTREEITEM>(lparam));
    if (!node)
        return FALSE;
    bool notify = !(node->state & TVIS_EXPANDEDONCE);
    return expand(window, tree, id_of(reinterpret_cast<HTREEITEM>(lparam)), static_cast<UINT>(how), TVC_UNKNOWN, notify);
}

// ---------------------------------------------------------------------------------------------
// Hit testing.

item_id hit(HWND window, const tree_record& tree, POINT point, UINT* flags)
{
    RECT client;
    GetClientRect(window, &client);
    *flags = 0;
    if (point.y < 0)
        *flags |= TVHT_ABOVE;
    if (point.y >= client.bottom)
        *flags |= TVHT_BELOW;
    if (point.x < 0)
        *flags |= TVHT_TOLEFT;
    if (point.x >= client.right)
        *flags |= TVHT_TORIGHT;
    if (*flags)
        return 0;
    std::vector<visible_row> rows = visible_rows(tree);
    int index = tree.top + point.y / item_height(tree);
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
        *flags = TVHT_NOWHERE;
        return 0;
    }
    const visible_row& row = rows[static_cast<size_t>(index)];
    row_geometry g = geometry_of(window, tree, row, index);
    const tree_node& node = tree.nodes.at(row.id);
    bool buttons = (style_of(window) & TVS_HASBUTTONS) && has_children(node);
    if (buttons && g.button_centre >= 0 && point.x >= g.button_centre - tree.indent / 2 &&
        point.x < g.button_centre + tree.indent / 2)
        *flags = TVHT_ONITEMBUTTON;
    else if (point.x < g.image_left)
        *flags = TVHT_ONITEMINDENT;
    else if (point.x < g.label_left)
        *flags = TVHT_ONITEMICON;
    else if (point.x < g.label_right)
        *flags = TVHT_ONITEMLABEL;
    else
        *flags = TVHT_ONITEMRIGHT;
    return row.id;
}

LRESULT hit_test(HWND window, const tree_record& tree, LPARAM lparam)
{
    auto* info = reinterpret_cast<TVHITTESTINFO*>(lparam);
    if (!info)
        return 0;
    info->hItem = handle_of(hit(window, tree, info->pt, &info->flags));
    return reinterpret_cast<LRESULT>(info->hItem);
}

LRESULT item_rect(HWND window, const tree_record& tree, WPARAM text_only, LPARAM lparam)
{
    auto* rect = reinterpret_cast<RECT*>(lparam);
    if (!rect)
        return FALSE;
    item_id id = *reinterpret_cast<const item_id*>(rect);
    std::vector<visible_row> rows = visible_rows(tree);
    int index = row_of(rows, id);
    if (index < 0)
        return FALSE;
    row_geometry g = geometry_of(window, tree, rows[static_cast<size_t>(index)], index);
    RECT client;
    GetClientRect(window, &client);
    *rect = text_only ? RECT{g.label_left, g.top, g.label_right, g.bottom} : RECT{0, g.top, client.right, g.bottom};
    return TRUE;
}

LRESULT tree_message(HWND window, tree_record& tree, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case TVM_INSERTITEM: return insert_item(window, tree, lparam);
    case TVM_DELETEITEM: return delete_item(window, tree, reinterpret_cast<HTREEITEM>(lparam));
    case TVM_EXPAND: return expand_message(window, tree, wparam, lparam);
    case TVM_GETITEMRECT: return item_rect(window, tree, wparam, lparam);
    case TVM_GETCOUNT: return static_cast<LRESULT>(tree.nodes.size());
    case TVM_GETINDENT: return tree.indent;
    case TVM_SETINDENT:
        tree.indent = std::max(static_cast<int>(wparam), button_size + 4);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wparam == TVSIL_STATE ? tree.state_images : tree.images);
    case TVM_SETIMAGELIST: {
        HIMAGELIST& field = wparam == TVSIL_STATE ? tree.state_images : tree.images;
        HIMAGELIST previous = field;
        field = reinterpret_cast<HIMAGELIST>(lparam);
        changed_shape(window, tree);
        return reinterpret_cast<LRESULT>(previous);
    }
    case TVM_GETNEXTITEM: return next_item(tree, wparam, lparam);
    case TVM_SELECTITEM: return select_item(window, tree, wparam, lparam);
    case TVM_GETITEM: return get_item(tree, lparam);
    case TVM_SETITEM: return set_item(window, tree, lparam);
    case TVM_GETVISIBLECOUNT: return rows_per_page(window, tree);
    case TVM_HITTEST: return hit_test(window, tree, lparam);
    case TVM_ENSUREVISIBLE: {
        if (!node_of(tree, reinterpret_cast<HTREEITEM>(lparam)))
            return FALSE;
        ensure_visible(window, tree, static_cast<item_id>(lparam));
        return TRUE;
    }
    case TVM_SETITEMHEIGHT: {
        int previous = item_height(tree);
        tree.item_height = static_cast<SHORT>(wparam) > 0 ? static_cast<SHORT>(wparam) : 0;
        changed_shape(window, tree);
        return previous;
    }
    case TVM_GETITEMHEIGHT: return item_height(tree);
    case TVM_GETITEMSTATE: {
        tree_node* node = node_of(tree, reinterpret_cast<HTREEITEM>(wparam));
        return node ? node->state & static_cast<UINT>(lparam) : 0;
    }
    case TVM_SETBKCOLOR:
    case TVM_SETTEXTCOLOR: {
        COLORREF& field = message == TVM_SETBKCOLOR ? tree.background : tree.text_colour;
        COLORREF previous = field;
        field = static_cast<COLORREF>(lparam);
        InvalidateRect(window, nullptr, TRUE);
        return previous == CLR_DEFAULT ? static_cast<LRESULT>(-1) : previous;
    }
    case TVM_GETBKCOLOR: return tree.background == CLR_DEFAULT ? static_cast<LRESULT>(-1) : tree.background;
    case TVM_GETTEXTCOLOR: return tree.text_colour == CLR_DEFAULT ? static_cast<LRESULT>(-1) : tree.text_colour;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys.

LRESULT on_button_down(HWND window, tree_record& tree, LPARAM lparam)
{
    if (GetFocus() != window)
        SetFocus(window);
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    UINT flags = 0;
    item_id id = hit(window, tree, point, &flags);
    if (id && flags == TVHT_ONITEMBUTTON) {
        expand(window, tree, id, TVE_TOGGLE, TVC_BYMOUSE, true);
        return 0;
    }
    cc_notify_code(window, NM_CLICK);
    tree_record* still = cc_record<tree_record>(window);
    bool on_item = (flags & TVHT_ONITEM) || ((style_of(window) & TVS_FULLROWSELECT) && (flags & TVHT_ONITEMRIGHT));
    if (still && id && still->nodes.count(id) && on_item)
        select(window, *still, id, TVC_BYMOUSE);
    return 0;
}

LRESULT on_double_click(HWND window, tree_record& tree, LPARAM lparam)
{
    POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    UINT flags = 0;
    item_id id = hit(window, tree, point, &flags);
    if (id && flags == TVHT_ONITEMBUTTON) {
        expand(window, tree, id, TVE_TOGGLE, TVC_BYMOUSE, true);
        return 0;
    }
    if (cc_notify_code(window, NM_DBLCLK))
        return 0;  // the parent took it
    tree_record* still = cc_record<tree_record>(window);
    if (still && id && still->nodes.count(id) && (flags & TVHT_ONITEM))
        expand(window, *still, id, TVE_TOGGLE, TVC_BYMOUSE, true);
    return 0;
}

LRESULT on_key_down(HWND window, tree_record& tree, WPARAM key)
{
    std::vector<visible_row> rows = visible_rows(tree);
    if (rows.empty())
        return 0;
    item_id caret = tree.caret;
    int row = caret ? row_of(rows, caret) : -1;
    auto select_row = [&](int index) {
        index = std::clamp(index, 0, static_cast<int>(rows.size()) - 1);
        select(window, tree, rows[static_cast<size_t>(index)].id, TVC_BYKEYBOARD);
    };
    int page = rows_per_page(window, tree);
    switch (key) {
    case VK_UP: select_row(row < 0 ? 0 : row - 1); break;
    case VK_DOWN: select_row(row + 1); break;
    case VK_HOME: select_row(0); break;
    case VK_END: select_row(static_cast<int>(rows.size()) - 1); break;
    case VK_PRIOR: select_row(row - page + 1); break;
    case VK_NEXT: select_row(row + page - 1); break;
    case VK_ADD:
        if (caret)
            expand(window, tree, caret, TVE_EXPAND, TVC_BYKEYBOARD, true);
        break;
    case VK_SUBTRACT:
        if (caret)
            expand(window, tree, caret, TVE_COLLAPSE, TVC_BYKEYBOARD, true);
        break;
    case VK_LEFT:
        if (caret && expanded(tree.nodes[caret]))
            expand(window, tree, caret, TVE_COLLAPSE, TVC_BYKEYBOARD, true);
        else if (caret && tree.nodes[caret].parent)
            select(window, tree, tree.nodes[caret].parent, TVC_BYKEYBOARD);
        break;
    case VK_RIGHT:
        if (caret && !expanded(tree.nodes[caret]) && has_children(tree.nodes[caret]))
            expand(window, tree, caret, TVE_EXPAND, TVC_BYKEYBOARD, true);
        else if (caret && !tree.nodes[caret].children.empty())
            select(window, tree, tree.nodes[caret].children.front(), TVC_BYKEYBOARD);
        break;
    }
    return 0;
}

LRESULT on_vscroll(HWND window, tree_record& tree, WPARAM wparam)
{
    int page = rows_per_page(window, tree);
    switch (LOWORD(wparam)) {
    case SB_LINEUP: scroll_to(window, tree, tree.top - 1); break;
    case SB_LINEDOWN: scroll_to(window, tree, tree.top + 1); break;
    case SB_PAGEUP: scroll_to(window, tree, tree.top - page); break;
    case SB_PAGEDOWN: scroll_to(window, tree, tree.top + page); break;
    case SB_TOP: scroll_to(window, tree, 0); break;
    case SB_BOTTOM: scroll_to(window, tree, 1 << 30); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: scroll_to(window, tree, static_cast<SHORT>(HIWORD(wparam))); break;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Painting.

// A line of every other pixel, vertical or horizontal, ends included.
void dotted(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour)
{
    if (x0 == x1) {
        for (int y = y0; y <= y1; ++y)
            if (((x0 + y) & 1) == 0)
                SetPixelV(dc, x0, y, colour);
        return;
    }
    for (int x = x0; x <= x1; ++x)
        if (((x + y0) & 1) == 0)
            SetPixelV(dc, x, y0, colour);
}

void draw_lines(HDC dc, HWND window, tree_record& tree, const visible_row& row, const row_geometry& g)
{
    if (!(style_of(window) & TVS_HASLINES) || g.button_centre < 0)
        return;
    COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    int middle = (g.top + g.bottom) / 2;
    dotted(dc, g.button_centre, middle, g.image_left - 1, middle, grey);
    item_id next = sibling(tree, row.id, 1);
    bool first_root = tree.nodes[row.id].parent == 0 && !tree.roots.empty() && tree.roots.front() == row.id;
    dotted(dc, g.button_centre, first_root ? middle : g.top, g.button_centre, next ? g.bottom - 1 : middle, grey);
    // The lines of the ancestors that have more siblings below pass through this row.
    int column = g.button_centre - tree.indent;
    for (item_id at = tree.nodes[row.id].parent; at && column >= 0; at = tree.nodes[at].parent, column -= tree.indent)
        if (sibling(tree, at, 1))
            dotted(dc, column, g.top, column, g.bottom - 1, grey);
}

void draw_button(HDC dc, const tree_node& node, const row_geometry& g)
{
    int middle = (g.top + g.bottom) / 2;
    RECT box = {g.button_centre - button_size / 2, middle - button_size / 2, g.button_centre + button_size / 2 + 1,
                middle + button_size / 2 + 1};
    cc_fill(dc, box, GetSysColor(COLOR_WINDOW));
    FrameRect(dc, &box, GetSysColorBrush(COLOR_GRAYTEXT));
    COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    cc_line(dc, box.left + 2, middle, box.right - 2, middle, ink);
    if (!expanded(node))
        cc_line(dc, g.button_centre, box.top + 2, g.button_centre, box.bottom - 2, ink);
}

void draw_row(HDC dc, HWND window, tree_record& tree, const visible_row& row, int index)
{
    tree_node& node = tree.nodes[row.id];
    row_geometry g = geometry_of(window, tree, row, index);
    draw_lines(dc, window, tree, row, g);
    if ((style_of(window) & TVS_HASBUTTONS) && has_children(node) && g.button_centre >= 0)
        draw_button(dc, node, g);
    if (tree.images) {
        int cx = 0, cy = 0;
        ImageList_GetIconSize(tree.images, &cx, &cy);
        int image = row.id == tree.caret ? node.selected_image : node.image;
        ImageList_Draw(tree.images, image, dc, g.image_left, g.top + (g.bottom - g.top - cy) / 2, ILD_TRANSPARENT);
    }
    bool selected = row.id == tree.caret || row.id == tree.drop_highlight;
    bool shown = selected && (tree.focused || row.id == tree.drop_highlight || (style_of(window) & TVS_SHOWSELALWAYS));
    RECT label = {g.label_left, g.top, g.label_right, g.bottom};
    COLORREF text = tree.text_colour == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : tree.text_colour;
    if (shown) {
        cc_fill(dc, label, tree.focused ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNFACE));
        if (tree.focused)
            text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    RECT box = {label.left + label_padding, label.top, label.right, label.bottom};
    cc_text(dc, tree.font, node.text, box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, text);
    if (row.id == tree.caret && tree.focused)
        DrawFocusRect(dc, &label);
}

void paint(HWND window, tree_record& tree)
{
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    cc_fill(dc, client, tree.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : tree.background);
    std::vector<visible_row> rows = visible_rows(tree);
    int last = std::min(static_cast<int>(rows.size()), tree.top + rows_per_page(window, tree) + 1);
    for (int i = tree.top; i < last; ++i)
        draw_row(dc, window, tree, rows[static_cast<size_t>(i)], i);
    EndPaint(window, &paint_info);
}

LRESULT window_message(HWND window, tree_record& tree, UINT message, WPARAM wparam, LPARAM lparam, bool* handled)
{
    *handled = true;
    switch (message) {
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: return on_button_down(window, tree, lparam);
    case WM_LBUTTONDBLCLK: return on_double_click(window, tree, lparam);
    case WM_KEYDOWN: return on_key_down(window, tree, wparam);
    case WM_VSCROLL: return on_vscroll(window, tree, wparam);
    case WM_MOUSEWHEEL: scroll_to(window, tree, tree.top - 3 * GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA); return 0;
    case WM_SIZE: scroll_to(window, tree, tree.top); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        tree.focused = message == WM_SETFOCUS;
        InvalidateRect(window, nullptr, TRUE);
        cc_notify_code(window, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    case WM_SETFONT:
        tree.font = reinterpret_cast<HFONT>(wparam);
        changed_shape(window, tree);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(tree.font);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(window, tree); return 0;
    }
    *handled = false;
    return 0;
}

LRESULT CALLBACK tree_view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    tree_record* tree = cc_record<tree_record>(window);
    if (!tree) {
        if (message != WM_NCCREATE)
            return DefWindowProc(window, message, wparam, lparam);
        tree = cc_attach<tree_record>(window);
    }
    if (message >= TV_FIRST && message < TV_FIRST + 0x40)
        return tree_message(window, *tree, message, wparam, lparam);
    if (message == WM_DESTROY) {
        delete_item(window, *tree, TVI_ROOT);
    } else if (message == WM_NCDESTROY) {
        cc_detach<tree_record>(window);
    } else {
        bool handled = false;
        LRESULT result = window_message(window, *tree, message, wparam, lparam, &handled);
        if (handled)
            return result;
    }
    return DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

ATOM plat_register_tree_view_class()
{
    return cc_register_class(WC_TREEVIEW, tree_view_proc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
}
