// A foundation model read from its file, shown in a new view and picked with the mouse.
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/warning_log.h"
#include "files/fnd_model_reader.h"
#include "files/read_log.h"
#include "platform/testing.h"
#include "tests/view/view_window_fixture.h"
#include "view/view_projection.h"

namespace {

class ViewOfAModelFile : public view_window_test {
protected:
    void SetUp() override
    {
        view_window_test::SetUp();
        folder = std::filesystem::path(testing::TempDir()) / ("view_model_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        model = (folder / "pump_house.fnd").string();
        std::filesystem::copy_file(std::string(TEST_FIXTURES) + "/pump_house.fnd", model,
                                   std::filesystem::copy_options::overwrite_existing);
        begin_read_log((folder / "read.log").string().c_str());
        clear_fnd_model_file_values(&values);
    }
    void TearDown() override
    {
        clear_warning_log(current_warning_log());
        view_window_test::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::string model;
    fnd_model_file_values values{};
};

TEST_F(ViewOfAModelFile, OpensFittedAndAClickTogglesThePointAndTheBeam)
{
    ASSERT_EQ(read_fnd_model_file(model.c_str(), &values, 1).status, fnd_read_done);
    ASSERT_EQ(fnd_point_count, 4);
    ASSERT_EQ(fnd_beam_count, 1);
    HWND view = open_view(0, 0, 640, 480);
    HWND client = client_of(view);
    view_record& v = *record_of(view);
    EXPECT_EQ(current_view, &v);

    // Every point lies inside the client, and the extent fills 75 percent of the tighter side.
    RECT r;
    GetClientRect(client, &r);
    for (int32_t i = 0; i < fnd_point_count; ++i) {
        double px, py;
        world_to_client(fnd_points[i].x, 0, fnd_points[i].z, &px, &py);
        EXPECT_GE(px, 0);
        EXPECT_LT(px, r.right);
        EXPECT_GE(py, 0);
        EXPECT_LT(py, r.bottom);
    }
    const double fx = r.right / (v.extent_x_max - v.extent_x_min);
    const double fy = r.bottom / (v.extent_y_max - v.extent_y_min);
    EXPECT_DOUBLE_EQ(v.scale, 0.75 * (fx < fy ? fx : fy));

    // A click on point 3 unselects it; a click half way along the beam unselects the beam.
    double px, py;
    world_to_client(fnd_points[2].x, 0, fnd_points[2].z, &px, &py);
    plat_click(client, static_cast<int>(px) + 2, static_cast<int>(py) - 1);
    plat_run_pending();
    EXPECT_EQ(v.joint_selection[2], 0);
    const fnd_beam& beam = fnd_beams[0];
    const fnd_point& s = fnd_points[beam.start_point - 1];
    const fnd_point& e = fnd_points[beam.end_point - 1];
    world_to_client((s.x + e.x) / 2, 0, (s.z + e.z) / 2, &px, &py);
    plat_advance_clock(1000);
    plat_click(client, static_cast<int>(px), static_cast<int>(py));
    plat_run_pending();
    EXPECT_EQ(v.member_selection[0], 0);
    EXPECT_EQ(v.joint_selection[2], 0);
}

}  // namespace
