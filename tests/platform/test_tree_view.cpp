// Tree view: the hierarchy and its navigation, expanding (asked and told; TVM_EXPAND only until
// the item was expanded once), selecting by mouse and keys (asked and told, NM_CLICK first),
// stale handles, and the selected image drawn for the caret.
#include "platform/commctrl.h"
#include "test_window_support.h"

#include <cstring>
#include <vector>

void register_test_resources();

namespace {

struct tree_note {
    UINT code;
    UINT action;
    HTREEITEM old_item;
    HTREEITEM new_item;
    bool operator==(const tree_note&) const = default;
};

// Model
//   Nodes
//   Members
//     Beam 1
class TreeView : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        register_test_resources();
        InitCommonControls();
        parent = top_level();
        tree = CreateWindowEx(0, WC_TREEVIEW, "", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                              10, 10, 250, 200, parent, reinterpret_cast<HMENU>(50), nullptr, nullptr);
        ASSERT_NE(tree, nullptr);
        model = insert(TVI_ROOT, TVI_LAST, "Model", 0, 1);
        nodes = insert(model, TVI_LAST, "Nodes", 0, 1);
        members = insert(model, TVI_LAST, "Members", 0, 1);
        beam = insert(members, TVI_LAST, "Beam 1", 0, 1);
        react([this](HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
            if (window != parent || message != WM_NOTIFY)
                return false;
            auto* info = reinterpret_cast<NMTREEVIEW*>(lparam);
            if (info->hdr.hwndFrom != tree)
                return false;
            UINT code = info->hdr.code;
            if (code == NM_CLICK || code == NM_DBLCLK)
                notes.push_back({code, 0, nullptr, nullptr});
            else if (code != NM_SETFOCUS && code != NM_KILLFOCUS && code != TVN_DELETEITEM)
                notes.push_back({code, info->action, info->itemOld.hItem, info->itemNew.hItem});
            result = ((code == TVN_SELCHANGING && refuse_select) || (code == TVN_ITEMEXPANDING && refuse_expand)) ? 1 : 0;
            return true;
        });
    }

    HTREEITEM insert(HTREEITEM under, HTREEITEM after, const char* text, int image, int selected_image)
    {
        TVINSERTSTRUCT insert = {};
        insert.hParent = under;
        insert.hInsertAfter = after;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.pszText = const_cast<char*>(text);
        insert.item.iImage = image;
        insert.item.iSelectedImage = selected_image;
        auto item = reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&insert)));
        EXPECT_NE(item, nullptr) << text;
        return item;
    }

    HTREEITEM next(UINT flag, HTREEITEM from = nullptr)
    {
        return reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, flag, reinterpret_cast<LPARAM>(from)));
    }

    RECT label_of(HTREEITEM item)
    {
        // The item travels in the rectangle's first bytes, as the message defines.
        RECT r = {};
        std::memcpy(&r, &item, sizeof item);
        EXPECT_TRUE(SendMessage(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
        return r;
    }

    void click(POINT at)
    {
        plat_click(tree, at.x, at.y);
        plat_run_pending();
    }

    bool is_expanded(HTREEITEM item)
    {
        return (SendMessage(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    HWND parent = nullptr;
    HWND tree = nullptr;
    HTREEITEM model = nullptr, nodes = nullptr, members = nullptr, beam = nullptr;
    std::vector<tree_note> notes;
    bool refuse_select = false;
    bool refuse_expand = false;
};

TEST_F(TreeView, NavigatesTheHierarchy)
{
    EXPECT_EQ(SendMessage(tree, TVM_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(next(TVGN_ROOT), model);
    EXPECT_EQ(next(TVGN_CHILD, model), nodes);
    EXPECT_EQ(next(TVGN_NEXT, nodes), members);
    EXPECT_EQ(next(TVGN_PREVIOUS, members), nodes);
    EXPECT_EQ(next(TVGN_PARENT, beam), members);
    EXPECT_EQ(next(TVGN_PARENT, model), nullptr);
    EXPECT_EQ(next(TVGN_NEXT, members), nullptr);
    EXPECT_EQ(next(TVGN_NEXTVISIBLE, model), nullptr);  // collapsed
    EXPECT_EQ(next(TVGN_CARET), nullptr);

    // A sorted insertion goes before the first greater text; TVI_FIRST in front.
    HTREEITEM loads = insert(model, TVI_SORT, "Loads", 0, 0);
    HTREEITEM areas = insert(model, TVI_FIRST, "Areas", 0, 0);
    EXPECT_EQ(next(TVGN_CHILD, model), areas);
    EXPECT_EQ(next(TVGN_NEXT, areas), loads);
    EXPECT_EQ(next(TVGN_NEXT, loads), nodes);

    char text[32] = {};
    TVITEM item = {};
    item.mask = TVIF_TEXT | TVIF_CHILDREN | TVIF_SELECTEDIMAGE;
    item.hItem = members;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    EXPECT_TRUE(SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "Members");
    EXPECT_EQ(item.cChildren, 1);
    EXPECT_EQ(item.iSelectedImage, 1);

    // A deleted item's handle finds nothing.
    EXPECT_TRUE(SendMessage(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(members)));
    EXPECT_EQ(SendMessage(tree, TVM_GETCOUNT, 0, 0), 4);  // Model, Areas, Loads, Nodes
    item.hItem = beam;
    EXPECT_FALSE(SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_FALSE(SendMessage(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(beam)));
}

TEST_F(TreeView, ExpandMessageNotifiesOnlyUntilExpandedOnce)
{
    EXPECT_TRUE(SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(model)));
    EXPECT_TRUE(is_expanded(model));
    EXPECT_EQ(notes, (std::vector<tree_note>{{TVN_ITEMEXPANDING, TVE_EXPAND, nullptr, model},
                                             {TVN_ITEMEXPANDED, TVE_EXPAND, nullptr, model}}));
    notes.clear();
    EXPECT_TRUE(SendMessage(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(model)));
    EXPECT_TRUE(SendMessage(tree, TVM_EXPAND, TVE_TOGGLE, reinterpret_cast<LPARAM>(model)));
    EXPECT_TRUE(is_expanded(model));
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(nodes)));  // no children
    EXPECT_EQ(next(TVGN_NEXTVISIBLE, model), nodes);
}

TEST_F(TreeView, ButtonsExpandAndTheParentMayRefuse)
{
    // Lines at the root give the root items a button column: indent 19, the button centred.
    RECT label = label_of(model);
    POINT button = {19 - 19 / 2, (label.top + label.bottom) / 2};
    refuse_expand = true;
    click(button);
    EXPECT_FALSE(is_expanded(model));
    refuse_expand = false;
    click(button);
    EXPECT_TRUE(is_expanded(model));
    EXPECT_EQ(notes, (std::vector<tree_note>{{TVN_ITEMEXPANDING, TVE_EXPAND, nullptr, model},
                                             {TVN_ITEMEXPANDING, TVE_EXPAND, nullptr, model},
                                             {TVN_ITEMEXPANDED, TVE_EXPAND, nullptr, model}}));
    EXPECT_EQ(next(TVGN_CARET), nullptr);  // a button does not select
}

TEST_F(TreeView, ClickTellsFirstThenSelectsAndARefusalKeepsTheCaret)
{
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(model));
    notes.clear();
    RECT label = label_of(nodes);
    click(POINT{label.left + 4, (label.top + label.bottom) / 2});
    EXPECT_EQ(notes, (std::vector<tree_note>{{NM_CLICK, 0, nullptr, nullptr},
                                             {TVN_SELCHANGING, TVC_BYMOUSE, nullptr, nodes},
                                             {TVN_SELCHANGED, TVC_BYMOUSE, nullptr, nodes}}));
    EXPECT_EQ(next(TVGN_CARET), nodes);

    notes.clear();
    refuse_select = true;
    label = label_of(members);
    click(POINT{label.left + 4, (label.top + label.bottom) / 2});
    EXPECT_EQ(next(TVGN_CARET), nodes);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], (tree_note{TVN_SELCHANGING, TVC_BYMOUSE, nodes, members}));

    TVHITTESTINFO hit = {{label.left + 4, (label.top + label.bottom) / 2}, 0, nullptr};
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))), members);
    EXPECT_EQ(hit.flags, static_cast<UINT>(TVHT_ONITEMLABEL));
}

TEST_F(TreeView, KeysMoveExpandAndCollapse)
{
    SetFocus(tree);
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(model));
    const struct {
        int key;
        HTREEITEM caret;
        bool members_open;
    } presses[] = {
        {VK_RIGHT, model, false},   // expands the model, the caret stays
        {VK_DOWN, nodes, false},
        {VK_DOWN, members, false},
        {VK_RIGHT, members, true},  // expands Members
        {VK_RIGHT, beam, true},     // then goes to its child
        {VK_LEFT, members, true},   // back to the parent
        {VK_LEFT, members, false},  // collapses Members
    };
    for (const auto& p : presses) {
        plat_press_key(p.key);
        plat_run_pending();
        EXPECT_EQ(next(TVGN_CARET), p.caret) << p.key;
        EXPECT_EQ(is_expanded(members), p.members_open) << p.key;
    }
    EXPECT_TRUE(is_expanded(model));
    bool keyboard = false;
    for (const tree_note& n : notes)
        keyboard |= n.code == TVN_SELCHANGED && n.action == TVC_BYKEYBOARD;
    EXPECT_TRUE(keyboard);
}

TEST_F(TreeView, CollapsingOverTheCaretMovesItToTheCollapsedItem)
{
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(beam));  // opens its parents
    EXPECT_TRUE(is_expanded(model));
    EXPECT_TRUE(is_expanded(members));
    notes.clear();
    SendMessage(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(model));
    EXPECT_EQ(next(TVGN_CARET), model);
    EXPECT_EQ(notes, (std::vector<tree_note>{{TVN_SELCHANGING, TVC_UNKNOWN, beam, model},
                                             {TVN_SELCHANGED, TVC_UNKNOWN, beam, model}}));
}

// Image 0 of test bitmap 300 is red, image 1 blue above: the caret shows its selected image.
TEST_F(TreeView, DrawsTheSelectedImageForTheCaret)
{
    HIMAGELIST images = ImageList_Create(20, 20, ILC_COLOR24 | ILC_MASK, 2, 2);
    HBITMAP strip = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(300));
    EXPECT_EQ(ImageList_AddMasked(images, strip, RGB(192, 192, 192)), 0);
    DeleteObject(strip);
    EXPECT_EQ(SendMessage(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images)), 0);
    RECT label = label_of(model);
    int image_x = label.left - 3 - 20 + 5;
    int image_y = label.top + 5;
    UpdateWindow(tree);
    EXPECT_EQ(plat_read_window_pixel(tree, image_x, image_y), RGB(255, 0, 0));
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(model));
    UpdateWindow(tree);
    EXPECT_EQ(plat_read_window_pixel(tree, image_x, image_y), RGB(0, 0, 255));
    DestroyWindow(tree);
    ImageList_Destroy(images);
}

}  // namespace
