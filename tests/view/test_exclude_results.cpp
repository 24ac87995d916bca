// The question before results are excluded, and the flag its check box leaves for later requests.
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/settings_values.h"
#include "view/exclude_results.h"

#include <gtest/gtest.h>

namespace {

class ExcludeResults : public testing::Test {
protected:
    void SetUp() override { register_program_resources(); }
    void TearDown() override { exclude_confirm = 1; }
    plat_test_session session;
};

TEST_F(ExcludeResults, TheAnswerDecidesAndTheBoxDecidesWhetherToAskAgain)
{
    const struct {
        bool untick;
        int button;
        bool excluded;
        int32_t confirm_after;
    } cases[] = {
        {false, IDOK, true, 1},
        {false, IDCANCEL, false, 1},
        {true, IDOK, true, 0},
        {true, IDCANCEL, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.untick << " " << c.button);
        exclude_confirm = 1;
        plat_when_dialog("EXCLUDEDLG", [&](HWND d) {
            EXPECT_EQ(IsDlgButtonChecked(d, 4504), BST_CHECKED);
            if (c.untick)
                SendMessage(GetDlgItem(d, 4504), BM_CLICK, 0, 0);
            SendMessage(GetDlgItem(d, c.button), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(confirm_exclude_results(nullptr), c.excluded);
        EXPECT_EQ(exclude_confirm, c.confirm_after);
        // With the flag off the next request goes ahead without a dialog.
        if (!c.confirm_after)
            EXPECT_TRUE(confirm_exclude_results(nullptr));
    }
    EXPECT_EQ(plat_dialog_log().size(), 4u);
}

}  // namespace
