// The program started where there is no screen: it says so on standard error and ends with a
// failure status instead of waiting for input that never comes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

struct run_result {
    bool ended = false;
    int status = -1;
    std::string error_text;
};

// Runs the program with DISPLAY as given (null: unset) and the screen wanted; gives it 20 s.
run_result run_program(const char* display)
{
    run_result result;
    const std::string program = std::string(TEST_BINARY_DIR) + "/grundo";
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return result;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], 2);
        close(pipe_ends[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        if (display)
            setenv("DISPLAY", display, 1);
        else
            unsetenv("DISPLAY");
        unsetenv("GRUNDO_HEADLESS");
        setenv("HOME", testing::TempDir().c_str(), 1);
        execl(program.c_str(), "grundo", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &result.status, WNOHANG) == child) {
            result.ended = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!result.ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    char buffer[512];
    fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK);
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
        result.error_text.append(buffer, static_cast<size_t>(n));
    close(pipe_ends[0]);
    return result;
}

TEST(ProgramStart, WithoutADisplayItSaysSoAndEnds)
{
    struct stat status;
    if (stat((std::string(TEST_BINARY_DIR) + "/grundo").c_str(), &status) != 0)
        GTEST_SKIP() << "the program is not built";
    const struct {
        const char* display;
        const char* said;
    } cases[] = {{nullptr, "grundo: no display: DISPLAY is not set"},
                 {":9876", "grundo: cannot open display :9876"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const run_result r = run_program(c.display);
        ASSERT_TRUE(r.ended) << "still running after 20 s";
        ASSERT_TRUE(WIFEXITED(r.status));
        EXPECT_EQ(WEXITSTATUS(r.status), 1);
        EXPECT_NE(r.error_text.find(c.said), std::string::npos) << r.error_text;
    }
}

}  // namespace
