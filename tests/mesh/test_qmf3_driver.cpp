#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "mesh/qmf3_driver.h"
#include "mesh/qmf3_model.h"
#include "mesh/quad_mesher_log.h"
#include "mesh/quad_mesher_progress.h"
#include "test_qmf3_fixtures.h"

namespace {

// A log file the test reads back.
struct captured_log {
    std::FILE* file = std::tmpfile();
    ~captured_log() { std::fclose(file); }
    std::string text()
    {
        std::string s;
        std::rewind(file);
        char buffer[512];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            s.append(buffer, n);
        return s;
    }
};

struct run_fixture : qmf3_mesh_run {
    run_fixture() : qmf3_mesh_run(1.0)
    {
        geometry.polygon(geometry.loop({geometry.point(0, 0), geometry.point(4, 0), geometry.point(4, 3),
                                        geometry.point(0, 3)}));
    }
};

TEST(qmf3_driver, null_argument_touches_nothing)
{
    run_fixture f;
    f.error.err_code = 77;
    quadmesher_input* input = f.geometry.record();
    EXPECT_EQ(qmf3_quadmesher(nullptr, input, &f.output, &f.error), -10004);
    EXPECT_EQ(qmf3_quadmesher(&f.param, nullptr, &f.output, &f.error), -10004);
    EXPECT_EQ(qmf3_quadmesher(&f.param, input, nullptr, &f.error), -10004);
    EXPECT_EQ(qmf3_quadmesher(&f.param, input, &f.output, nullptr), -10004);
    EXPECT_EQ(f.error.err_code, 77);
}

TEST(qmf3_driver, runs_every_stage_in_order_and_frees_everything)
{
    run_fixture f;
    captured_log log;
    f.param.log_stream = log.file;
    f.param.print_level = 2;
    int64_t held = qmf3_blocks_held;
    EXPECT_EQ(f.run(), 0);
    EXPECT_EQ(f.error.err_code, 0);
    EXPECT_EQ(qmf3_blocks_held, held);
    std::string text = log.text();
    size_t start = text.find(" START QUADMESHER ");
    size_t init = text.find("Start 'qmf3_mesher_init()' routine.");
    size_t parse = text.find("Start 'qmf3_parse_input()' routine.");
    size_t deinit = text.find("Start 'qmf3_mesher_deinit()' routine.");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(parse, std::string::npos);
    EXPECT_LT(start, init);
    EXPECT_LT(init, parse);
    EXPECT_LT(parse, deinit);
    EXPECT_NE(text.find("number of points = 4 \n number of edges = 4\n number of polygons = 1"), std::string::npos);
    EXPECT_NE(text.find("\n   id = 0 \tnedges = 4"), std::string::npos);
    EXPECT_NE(text.find("polygon 0 consists of 1 boundaries, 4 edges, 4 points"), std::string::npos);
}

TEST(qmf3_driver, log_levels)
{
    {
        run_fixture f;
        captured_log log;
        f.param.log_stream = log.file;
        f.param.print_level = 0;
        f.run();
        EXPECT_EQ(log.text(), "");
    }
    {
        run_fixture f;
        captured_log log;
        f.param.log_stream = log.file;
        f.param.print_level = 1;
        f.param.method = 3;
        f.param.gradient = 1.2;
        f.param.meshsize = 12.5;
        f.run();
        std::string text = log.text();
        EXPECT_NE(text.find("method = 3, gradient = 1.20, meshsize = 12.50 \n double_meshsize = 1, acceleration = 1, "
                            "print info = 1"),
                  std::string::npos);
        EXPECT_EQ(text.find("Start '"), std::string::npos);  // routine lines need level 2
    }
}

int cancel_calls = 0;
int cancel_after_first_poll()
{
    // The first poll comes when the core's stage begins; the second after parsing.
    return ++cancel_calls >= 2;
}

TEST(qmf3_driver, cancel_after_parsing_ends_with_status_1)
{
    run_fixture f;
    captured_log log;
    f.param.log_stream = log.file;
    f.param.print_level = 1;
    cancel_calls = 0;
    mesher_progress()->mesher_progress_stages(nullptr, 0, 100, nullptr, cancel_after_first_poll);
    int64_t held = qmf3_blocks_held;
    int32_t status = f.run();
    mesher_progress()->finish();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(f.error.err_code, 1);
    EXPECT_EQ(cancel_calls, 2);
    EXPECT_EQ(qmf3_blocks_held, held);
    EXPECT_NE(log.text().find("\n Solution was terminated."), std::string::npos);
}

TEST(qmf3_driver, bad_input_is_reported_through_the_error_record)
{
    run_fixture f;
    f.geometry.polygons[0].normal.z = 0.0;  // no plane
    int64_t held = qmf3_blocks_held;
    EXPECT_EQ(f.run(), -10002);
    EXPECT_EQ(f.error.err_code, -10002);
    EXPECT_EQ(qmf3_blocks_held, held);
}

}  // namespace
