// A foundation plan view over a 20 x 40 rectangle of points, with the beam, slab and soil region
// tools opened from its commands and worked through their dialogs' messages.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "core/message_pump.h"
#include "model/material_tables.h"
#include "settings/settings_values.h"
#include "platform/commctrl.h"
#include "tests/view/view_window_fixture.h"
#include "tools/fnd_tool_state.h"
#include "view/view_projection.h"

class fnd_tool_test : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        kept_settings = program_settings;
        for (auto [slot, prefix] : {std::pair{program_settings.fnd_beamprefix, "B"}, {program_settings.fnd_jointprefix, "N"},
                                    {program_settings.fnd_slabprefix, "S"}, {program_settings.fnd_springprefix, "SR"}})
            std::snprintf(slot, settings_prefix_size, "%s", prefix);
        add_point(0, 0);
        add_point(20, 0);
        add_point(20, 40);
        add_point(0, 40);
        for (int32_t i = 0; i < 4; ++i) {
            const char* labels[] = {"N1", "N2", "N3", "N4"};
            set_padded_text(fnd_points[i].label, labels[i], label_size - 1);
        }
        // The tab and place the tools remember for the whole run, as at start-up.
        for (fnd_tool_memory* memory : {&beam_tool_memory, &slab_tool_memory, &soil_region_tool_memory})
            *memory = fnd_tool_memory{0, -1, -1, 0, 0, {}};
        // Two concrete materials to choose between.
        for (const char* label : {"Conc4000", "Conc5000"}) {
            init_concrete_material(&mat_conc_data[mat_conc_count]);
            set_padded_text(mat_conc_data[mat_conc_count++].label, label, label_size - 1);
        }
    }

    void TearDown() override
    {
        if (tool_dialog)
            DestroyWindow(tool_dialog);
        tool_dialog = nullptr;
        view_window_test::TearDown();
        program_settings = kept_settings;
    }

    // Opens the view; its record is `v`.
    void open_plan()
    {
        view = open_view();
        ASSERT_NE(view, nullptr);
        v = record_of(view);
        ASSERT_NE(v, nullptr);
    }

    // Sends a tool command to the view; the tool dialog it opened, or null.
    HWND command(int32_t id)
    {
        SendMessage(view, WM_COMMAND, id, 0);
        plat_run_pending();
        return tool_dialog;
    }

    static void set_text(HWND dialog, int id, const char* text) { SetDlgItemText(dialog, id, text); }
    static std::string text_of(HWND dialog, int id)
    {
        char text[300] = {};
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
    static void choose(HWND dialog, int id, int position) { SendDlgItemMessage(dialog, id, CB_SETCURSEL, position, 0); }
    static void check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
    static void apply(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDOK, 0); }
    static void close(HWND dialog) { SendMessage(dialog, WM_COMMAND, IDCANCEL, 0); }
    static std::string trimmed(const char* field)
    {
        std::string s(field);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }

    // A left click on the view over plan point (x, z).
    void click_plan(double x, double z)
    {
        double px, py;
        world_to_client(x, 0.0, z, &px, &py);
        // A second press at the same place right after the first would be a double click.
        plat_advance_clock(1000);
        plat_click(client_of(view), static_cast<int>(px + 0.5), static_cast<int>(py + 0.5));
        plat_run_pending();
    }

    // The error dialog's first line, closed with Enter.
    static std::string* expect_error_dialog()
    {
        static std::string shown;
        shown.clear();
        plat_when_dialog("ERRORDLG", [](HWND dialog) {
            char text[300] = {};
            GetDlgItemText(dialog, 14102, text, sizeof text);
            shown = text;
            plat_press_key(VK_RETURN);
        });
        return &shown;
    }

    HWND view = nullptr;
    view_record* v = nullptr;
    settings_record kept_settings = {};
};
