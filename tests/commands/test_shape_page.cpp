#include "commands/shape_dialogs/shape_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/drawing_resources.h"
#include "app/frame_dialogs.h"
#include "commands/shape_dialogs/shape_page_print.h"
#include "resources/program_resources.h"
#include "core/error_state.h"
#include "platform/print.h"
#include "platform/testing_print.h"
#include "platform/windows.h"
#include "sections/shapes/edit_shape_fields.h"
#include "sections/shapes/section_properties.h"
#include "sections/shapes/shape_dialog_state.h"
#include "settings/shape_records.h"
#include "tests/platform/test_print_support.h"
#include "units/unit_factors.h"
#include "units/unit_labels.h"

namespace {

class shape_page : public ::testing::Test {
protected:
    void SetUp() override
    {
        register_program_resources();
        create_fonts();
        plat_set_printer_folder(folder_.path().c_str());
        alloc_shape_records();
        saved_factor_ = section_dimension_factor;
        std::strcpy(saved_label_, dimension_unit_label);
        section_dimension_factor = 1;
        std::strcpy(dimension_unit_label, "in");
        dialog_ = CreateWindowEx(0, "Static", "Edit Shape", WS_POPUP, 0, 0, 600, 500, nullptr, nullptr, nullptr,
                                 nullptr);
        ASSERT_NE(dialog_, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(dialog_);
        delete_fonts();
        shape_count = 0;
        current_shape_index = -1;
        section_dimension_factor = saved_factor_;
        std::strcpy(dimension_unit_label, saved_label_);
        error_id = 0;
    }

    // A database shape at index 1 and the dialog's boxes holding its values as shown in inches.
    void edit_shape(const char* name, int32_t type, int32_t family, const double* props)
    {
        shape_count = 1;
        db_parms_record& record = db_parms[1];
        record.db_index = 5;
        record.shape_type = type;
        record.material_family = family;
        std::copy(props, props + 24, record.props);
        current_shape_index = 1;
        cur_shape_type = type;
        box(7038, name);
        int32_t i = 0;
        for (const auto& field : edit_shape_fields(type)) {
            const int32_t slot = type == 91 ? tapered_reference_slot(i) : field.slot;
            const double shown = field.kind == shape_slot_kind::angle ? props[slot] * 180 / 3.141592653589793
                                                                        : props[slot];
            char text[64];
            std::snprintf(text, sizeof text, "%.10g", shown);
            box(field.control, text);
            ++i;
        }
    }
    void box(int id, const char* text)
    {
        HWND edit = GetDlgItem(dialog_, id);
        if (!edit)
            edit = CreateWindowEx(0, "EDIT", "", WS_CHILD, 0, 0, 60, 20, dialog_,
                                  reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
        SetWindowText(edit, text);
    }

    // Prints the page as the Edit Shape dialog does and gives the PDF's text.
    std::string print(const char* document)
    {
        HDC dc = CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr);
        EXPECT_NE(dc, nullptr);
        DOCINFO info{};
        info.cbSize = sizeof info;
        info.lpszDocName = document;
        EXPECT_GT(StartDoc(dc, &info), 0);
        EXPECT_GT(StartPage(dc), 0);
        SetMapMode(dc, MM_ISOTROPIC);
        SetWindowExtEx(dc, 514, 532, nullptr);
        SetViewportExtEx(dc, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES), nullptr);
        error_id = 1108;  // left over from before: the page clears it
        print_shape_page(dialog_, dc, 10, 10, 500, 520);
        EXPECT_EQ(error_id, 0);
        EXPECT_GT(EndPage(dc), 0);
        EXPECT_GT(EndDoc(dc), 0);
        DeleteDC(dc);
        pdf_ = folder_ / (std::string(document) + ".pdf");
        return command_output("pdftotext -layout '" + pdf_ + "' -");
    }

    scratch_folder folder_;
    HWND dialog_ = nullptr;
    std::string pdf_;

private:
    double saved_factor_ = 1;
    char saved_label_[unit_label_size] = "";
};

TEST_F(shape_page, a_wide_flange_prints_its_header_and_both_columns)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    // W12X26: d 12.2, bf 6.49, tf 0.38, tw 0.23, A 7.65, Iyy 17.3, Izz 204, J 0.3, Zyy 8.17,
    // Zzz 37.2, Cw 607, Wno 18.9, Sw 12, rT 1.72, kdes 0.68, kdet 1.
    double props[24] = {};
    const int32_t slots[] = {1, 3, 4, 2, 0, 7, 6, 10, 9, 8, 11, 12, 13, 5, 16, 19};
    const double values[] = {12.2, 6.49, 0.38, 0.23, 7.65, 17.3, 204, 0.3, 8.17, 37.2, 607, 18.9, 12, 1.72, 0.68, 1};
    for (int i = 0; i < 16; ++i)
        props[slots[i]] = values[i];
    edit_shape("W12X26", 1, 1, props);
    const std::string text = print("Wide Flange Section Properties");
    for (const char* expected : {"Shape Name", "W12X26", "AISC", "Wide Flange", "Hot Rolled", "Flange Width", "kdet",
                                 "204", "in^4", "in^6", "607"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(pdf_info(pdf_, "Pages:"), "Pages: 1");

    // The page as a picture: dark blue values on white.
    cairo_surface_t* image = render_pdf_page(pdf_, 1, 50, folder_.path());
    ASSERT_NE(image, nullptr);
    cairo_surface_flush(image);
    const unsigned char* pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int blue = 0;
    for (int row = 0; row < cairo_image_surface_get_height(image); ++row)
        for (int col = 0; col < cairo_image_surface_get_width(image); ++col) {
            const unsigned char* p = pixels + row * stride + col * 4;  // B G R x
            blue += p[0] > 90 && p[1] < 60 && p[2] < 60;
        }
    cairo_surface_destroy(image);
    EXPECT_GT(blue, 20);
}

TEST_F(shape_page, a_tapered_flange_prints_two_titled_columns)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const double dims[24] = {20, 0.5, 10, 1, 10, 1, 30, 0.5, 10, 1, 10, 1};
    double props[24];
    section_properties(91, dims, props);
    edit_shape("TAPER1", 91, 1, props);
    const std::string text = print("Tapered Section Properties");
    for (const char* expected : {"Taper WF Start", "Taper WF End", "Tap WF", "bf_bottom", "tf_bottom"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Start area 29 and end area 34 in^2 (2 x 10 x 1 + web 18 or 28 x 0.5).
    EXPECT_NE(text.find("29"), std::string::npos) << text;
    EXPECT_NE(text.find("34"), std::string::npos) << text;
}

// A click on the monitor's Cancel while the page is being printed: the message waits in the
// queue until the printer lets the interface run at the page's end.
LRESULT CALLBACK cancel_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_APP && printing_dialog_window)
        SendMessage(printing_dialog_window, WM_COMMAND, IDCANCEL, 0);
    return DefWindowProc(window, message, wparam, lparam);
}

size_t pdf_files(const std::string& folder)
{
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        n += entry.path().extension() == ".pdf";
    return n;
}

TEST_F(shape_page, the_print_job_writes_one_page_and_a_cancel_leaves_no_file)
{
    if (!poppler_available())
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    double props[24] = {};
    props[0] = 4, props[1] = 2, props[3] = 2, props[6] = props[7] = 1.3, props[10] = 2.2;
    props[8] = props[9] = 2;
    edit_shape("BAR2X2", 8, 1, props);

    print_shape_page_job(dialog_, CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr), PLAT_PRINTER_NAME);
    EXPECT_EQ(pdf_files(folder_.path()), 1u);
    EXPECT_EQ(printing_dialog_window, nullptr);  // the monitor is closed
    EXPECT_TRUE(IsWindowEnabled(dialog_));

    WNDCLASS window_class{};
    window_class.lpfnWndProc = cancel_window_proc;
    window_class.lpszClassName = "ShapePageCancel";
    RegisterClass(&window_class);
    HWND canceller = CreateWindowEx(0, "ShapePageCancel", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                    nullptr);
    PostMessage(canceller, WM_APP, 0, 0);
    print_shape_page_job(dialog_, CreateDC(nullptr, PLAT_PRINTER_NAME, nullptr, nullptr), PLAT_PRINTER_NAME);
    EXPECT_EQ(print_cancelled, 1);
    EXPECT_EQ(pdf_files(folder_.path()), 1u);  // the cancelled document left nothing
    EXPECT_TRUE(IsWindowEnabled(dialog_));
    DestroyWindow(canceller);
    print_cancelled = 0;
}

} // namespace
