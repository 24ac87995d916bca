// Equation numbers of the frame programs and the stiffness scratch file, on a frame of two
// members written into the tables by hand.
#include "tests/support/program/model_state.h"

#include "analysis/frame_joint_kinds.h"
#include "app/drawing_resources.h"
#include "app/error_dialog.h"
#include "core/error_state.h"
#include "core/progress.h"
#include "core/product_variant.h"
#include "model/frame_tables.h"
#include "model/table_basics.h"
#include "platform/testing.h"
#include "resources/program_resources.h"
#include "settings/settings_file.h"
#include "sparse_solver/frame_dof.h"
#include "sparse_solver/skyline_solver.h"
#include "sparse_solver/solver_storage.h"
#include "sparse_solver/stiffness_file.h"
#include "model/support_kinds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class FrameDof : public model_state_test {
protected:
    void SetUp() override
    {
        model_state_test::SetUp();
        product_variant = 2;
        error_id = 0;
    }
    void TearDown() override
    {
        free_dof_table();
        std::free(node_calc_order);
        node_calc_order = nullptr;
        error_id = 0;
        model_state_test::TearDown();
    }

    int32_t joint(double x, double y, double z, const char* label)
    {
        joint_record& j = joint_data[joint_count];
        init_node(&j);
        j.x = x;
        j.y = y;
        j.z = z;
        set_padded_text(node_label[joint_count], label, label_size - 1);
        return ++joint_count;
    }
    void member(int32_t i, int32_t j)
    {
        member_record& m = bm_data[member_count++];
        init_bm_data(&m);
        m.i_joint = i;
        m.j_joint = j;
    }
    void boundary(int32_t number, std::vector<int32_t> codes)
    {
        boundary_record& record = boundary_codes[boundary_record_count++];
        init_boundary_record(&record);
        record.joint = number;
        for (int k = 0; k < 6; ++k)
            record.codes[k] = codes[k];
    }
    // A portal leg and beam: N1 at the base, N2 at the top, N3 at the beam's far end.
    void frame()
    {
        joint(0, 0, 0, "N1");
        joint(0, 10, 0, "N2");
        joint(10, 10, 0, "N3");
        member(1, 2);
        member(2, 3);
    }
    std::vector<int32_t> row(int32_t number) { return {dof_table[number - 1], dof_table[number - 1] + 6}; }
};

TEST_F(FrameDof, AFixedBaseLeavesTwelveEquationsInTheBandwidthOrder)
{
    frame();
    boundary(1, {1, 1, 1, 1, 1, 1});
    node_calc_order = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * 3));
    node_calc_order[0] = 3;
    node_calc_order[1] = 1;
    node_calc_order[2] = 2;
    set_degrees_of_freedom();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(equation_count, 12);
    EXPECT_EQ(row(3), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(row(1), (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(row(2), (std::vector<int32_t>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(node_calc_order, nullptr);
}

TEST_F(FrameDof, SlavedDirectionsShareTheirMastersEquation)
{
    frame();
    boundary(1, {1, 1, 1, 1, 1, 1});
    boundary(3, {-2, 0, 0, 0, 0, -2});  // X and rotation about Z follow N2 (code -(1 + 1))
    boundary(2, {0, -1, 0, 0, 0, 0});   // Y follows N1, which is not itself slaved in Y
    set_degrees_of_freedom();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(row(2), (std::vector<int32_t>{1, 0, 2, 3, 4, 5}));
    EXPECT_EQ(row(3), (std::vector<int32_t>{1, 6, 7, 8, 9, 5}));
    EXPECT_EQ(equation_count, 9);
}

TEST_F(FrameDof, ASlaveOfASlaveInTheSameDirectionNamesBothJoints)
{
    frame();
    boundary(1, {1, 1, 1, 1, 1, 1});
    boundary(2, {-1, 0, 0, 0, 0, 0});
    boundary(3, {-2, 0, 0, 0, 0, 0});
    set_degrees_of_freedom();
    EXPECT_EQ(error_id, 2028);
    EXPECT_STREQ(error_args.first, "N3");
    EXPECT_STREQ(error_args.second, "N2");
    EXPECT_EQ(dof_table, nullptr);
}

TEST_F(FrameDof, RestraintAndNumberingErrors)
{
    struct {
        const char* name;
        int32_t variant;
        std::vector<std::vector<int32_t>> records;
        int32_t error;
    } const cases[] = {
        {"every joint fixed", 2, {{-99, 1, 1, 1, 1, 1, 1}}, 2000},
        {"2D: one joint in X and Y", 1, {{1, 1, 1, 0, 0, 0, 0}}, 2002},
        {"2D: a second Y support", 1, {{1, 1, 1, 0, 0, 0, 0}, {3, 0, 1, 0, 0, 0, 0}}, 0},
        {"3D: one joint pinned", 2, {{1, 1, 1, 1, 0, 0, 0}}, 2002},
        {"3D: the all-joints entry", 2, {{1, 1, 1, 1, 0, 0, 0}, {-99, 0, 0, 0, 0, 0, 0}}, 0},
        {"3D: no Z restraint", 2, {{1, 1, 1, 0, 1, 1, 1}}, 2002},
    };
    for (const auto& c : cases) {
        restore_model_startup_state();
        product_variant = c.variant;
        error_id = 0;
        frame();
        for (const auto& r : c.records)
            boundary(r[0], std::vector<int32_t>(r.begin() + 1, r.end()));
        set_degrees_of_freedom();
        EXPECT_EQ(error_id, c.error) << c.name;
        EXPECT_EQ(dof_table == nullptr, c.error != 0) << c.name;
        free_dof_table();
    }
}

TEST_F(FrameDof, PlaneFramesNumberXYAndRotationZ)
{
    product_variant = 1;
    frame();
    boundary(1, {1, 1, 0, 0, 0, 1});
    boundary(3, {0, 1, 0, 0, 0, 0});
    set_degrees_of_freedom();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(row(2), (std::vector<int32_t>{1, 2, 0, 0, 0, 3}));
    EXPECT_EQ(row(3), (std::vector<int32_t>{4, 0, 0, 0, 0, 5}));
    EXPECT_EQ(equation_count, 5);
}

TEST_F(FrameDof, JointsOfSolidsAloneHaveNoRotationsAndUnusedJointsNothing)
{
    frame();
    boundary(1, {1, 1, 1, 1, 1, 1});
    const int32_t s = joint(0, 0, 20, "S");
    joint(0, 0, 30, "U");  // no element
    solid_record& solid = solid_data[solid_count++];
    init_solid(&solid);
    for (int32_t& corner : solid.corners)
        corner = s;
    solid.corners[0] = 2;
    set_degrees_of_freedom();
    ASSERT_EQ(error_id, 0);
    EXPECT_EQ(row(s), (std::vector<int32_t>{13, 14, 15, 0, 0, 0}));
    EXPECT_EQ(row(5), (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(equation_count, 15);
}

class StiffnessFile : public FrameDof {
protected:
    void SetUp() override
    {
        FrameDof::SetUp();
        char name[] = "/tmp/frame-dof-XXXXXX";
        folder = mkdtemp(name) ? name : "";
        std::snprintf(model_path_stem, sizeof model_path_stem, "%s/model", folder.c_str());
    }
    void TearDown() override
    {
        free_solver_storage();
        skyline_terms = 0;
        std::filesystem::remove_all(folder);
        model_path_stem[0] = '\0';
        FrameDof::TearDown();
    }
    std::string folder;
};

TEST_F(StiffnessFile, ADecomposedMatrixComesBackAsItWasWritten)
{
    const std::vector<double> values = {4.0, -1.5, 2.25, 1e-300, -7e20};
    skyline_terms = static_cast<int64_t>(values.size());
    skyline_matrix = static_cast<double*>(std::malloc(sizeof(double) * values.size()));
    std::copy(values.begin(), values.end(), skyline_matrix);
    int32_t ok = 0;
    write_stiffness_file(&ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(std::filesystem::file_size(folder + "/model__3dstf.tmp"), 40u);

    skyline_matrix[0] = 0.0;
    read_stiff();
    ASSERT_EQ(error_id, 0);
    ASSERT_NE(skyline_matrix, nullptr);
    EXPECT_EQ(std::vector<double>(skyline_matrix, skyline_matrix + values.size()), values);

    product_variant_guard plane(1);
    write_stiffness_file(&ok);
    EXPECT_TRUE(std::filesystem::exists(folder + "/model__2dstf.tmp"));
}

TEST_F(StiffnessFile, AMissingOrShortFileIsNotRead)
{
    skyline_terms = 4;
    read_stiff();
    EXPECT_EQ(error_id, 2026);
    EXPECT_EQ(skyline_matrix, nullptr);

    error_id = 0;
    FILE* file = std::fopen((folder + "/model__3dstf.tmp").c_str(), "wb");
    const double two[2] = {1.0, 2.0};
    std::fwrite(two, sizeof(double), 2, file);
    std::fclose(file);
    read_stiff();
    EXPECT_EQ(error_id, 2026);
    EXPECT_EQ(skyline_matrix, nullptr);
}

TEST_F(StiffnessFile, AFileThatCannotTakeTheMatrixShowsTheDiskSpaceError)
{
    plat_test_session session;
    register_program_resources();
    create_pens_brushes();
    create_fonts();
    skyline_terms = 3;
    skyline_matrix = static_cast<double*>(std::calloc(3, sizeof(double)));
    // A device that is always full: the writes fail and the length check catches it.
    std::filesystem::create_symlink("/dev/full", folder + "/model__3dstf.tmp");
    bool shown = false;
    plat_when_dialog("ERRORDLG", [&shown](HWND) {
        shown = true;
        plat_press_key(VK_RETURN);
    });
    int32_t ok = 1;
    const pending_error_report previous = set_pending_error_report([] { show_error_dialog(); });  // as start-up
    write_stiffness_file(&ok);
    set_pending_error_report(previous);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(error_id, 0);  // the dialog showed it and cleared it
    delete_fonts();
    delete_pens_brushes();
}

TEST_F(StiffnessFile, AFolderThatCannotBeWrittenLeavesOkAtZeroQuietly)
{
    std::snprintf(model_path_stem, sizeof model_path_stem, "%s/missing/model", folder.c_str());
    skyline_terms = 1;
    skyline_matrix = static_cast<double*>(std::calloc(1, sizeof(double)));
    int32_t ok = 1;
    write_stiffness_file(&ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(error_id, 0);
}

}  // namespace
