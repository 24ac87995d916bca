#include "exchange/dxf/dxf_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/progress.h"
#include "exchange/dxf_exports.h"
#include "settings/data_folder.h"
#include "settings/product_setup.h"
#include "tests/support/scratch_folder.h"

namespace {

class recording_channel : public progress_channel {
public:
    void begin_stage(int32_t) override {}
    void step() override {}
    void set_position(int32_t) override {}
    void set_range(int32_t) override {}
    void set_text(progress_line, const char*) override {}
    bool cancelled() override { return false; }
    void error(const char* text, const char* caption) override
    {
        errors.push_back(std::string(caption) + ": " + text);
    }
    void pending_error() override {}
    std::vector<std::string> errors;
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// What one writer call puts into a file, as lines.
template <typename Write>
std::vector<std::string> written_lines(Write write)
{
    std::FILE* file = std::tmpfile();
    write(file);
    std::string text(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), file), text.size());
    std::fclose(file);
    return lines_of(text);
}

bool ezdxf_available()
{
    return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

// Reads the file with ezdxf and audits it: "" when it reads as R12 with no audit error and no
// fix, else what ezdxf said.
std::string ezdxf_audit(const std::string& path)
{
    const std::string script =
        "import sys, ezdxf\n"
        "doc = ezdxf.readfile(sys.argv[1])\n"
        "auditor = doc.audit()\n"
        "if doc.dxfversion != 'AC1009' or auditor.has_errors or auditor.has_fixes:\n"
        "    print(doc.dxfversion, [str(e.message) for e in auditor.errors], [str(f.message) for f in auditor.fixes])\n";
    scratch_folder folder;
    const std::string script_path = folder / "audit.py";
    std::ofstream(script_path) << script;
    const std::string command = "/usr/bin/python3 '" + script_path + "' '" + path + "' 2>&1";
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

class dxf_writer : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(saved_folder_, data_folder, sizeof saved_folder_);
        std::snprintf(data_folder, sizeof data_folder, "%s/", folder_.path().c_str());
    }
    void TearDown() override { std::memcpy(data_folder, saved_folder_, sizeof saved_folder_); }

    void source(const char* name, const std::string& text) { std::ofstream(folder_ / name, std::ios::binary) << text; }

    struct block_result {
        int32_t written;
        double height, width;
        std::vector<std::string> lines;
        std::vector<std::string> errors;
    };
    block_result block(const char* name, const char* file_name, double scale)
    {
        block_result result{};
        recording_channel channel;
        progress_scope scope(channel);
        result.lines = written_lines([&](std::FILE* file) {
            result.written = write_dxf_block_from_file(file, "  COLUMNS ", name, file_name, scale, &result.height,
                                                       &result.width);
        });
        result.errors = channel.errors;
        return result;
    }

    scratch_folder folder_;

private:
    char saved_folder_[sizeof data_folder];
};

const std::vector<std::string> block_header = {"  0", "BLOCK", "  8", "COLUMNS", "  2", "B", " 70", "0",
                                               " 10",  "0",     " 20",  "0",       " 30", "0", "  3", "B"};

std::vector<std::string> with_header(std::vector<std::string> body)
{
    std::vector<std::string> lines = block_header;
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

std::string entities(const std::string& body)
{
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n"
           "  0\nSECTION\n  2\nENTITIES\n" + body + "  0\nENDSEC\n  0\nEOF\n";
}

TEST(dxf_primitives, line_text_circle_and_polyline_write_their_pairs)
{
    EXPECT_EQ(written_lines([](std::FILE* f) { write_dxf_line(f, "BEAMS", 0, 0, 0, 12.5, 0, 0); }),
              (std::vector<std::string>{"  0", "LINE", "  8", "BEAMS", " 10", "0", " 20", "0", " 30", "0", " 11",
                                        "12.5", " 21", "0", " 31", "0"}));
    EXPECT_EQ(written_lines([](std::FILE* f) { write_dxf_text(f, "TXT", 1, 2, 0, 90, "GRID A", 12, 0.75, 1, 2); }),
              (std::vector<std::string>{"  0", "TEXT", "  8", "TXT", " 10", "1", " 20", "2", " 30", "0", " 11", "1",
                                        " 21", "2", " 31", "0", "  1", "GRID A", " 50", "90", " 40", "12", " 41",
                                        "0.75", " 72", "1", " 73", "2"}));
    EXPECT_EQ(written_lines([](std::FILE* f) { write_dxf_circle(f, "COL", 3, 4, 0, 0, 1.5, 0, 7); }),
              (std::vector<std::string>{"  0", "CIRCLE", "  8", "COL", " 10", "3", " 20", "4", " 30", "0", " 39",
                                        "0", " 40", "1.5"}));
    const double x[] = {0, 10, 10};
    const double y[] = {0, 0, 5};
    EXPECT_EQ(written_lines([&](std::FILE* f) { write_dxf_polyline(f, "SLAB", 3, 1, 0.5, x, y); }),
              (std::vector<std::string>{"  0", "POLYLINE", "  8", "SLAB", " 66", "  1", " 10", "0", " 20", "0",
                                        " 70", "1", " 39", "0.5", " 40", "0.5", " 41", "0.5", "  0", "VERTEX",
                                        "  8", "SLAB", " 10", "0", " 20", "0", "  0", "VERTEX", "  8", "SLAB",
                                        " 10", "10", " 20", "0", "  0", "VERTEX", "  8", "SLAB", " 10", "10",
                                        " 20", "5", "  0", "SEQEND"}));
    EXPECT_EQ(written_lines([](std::FILE* f) { write_dxf_polyline(f, "SLAB", 0, 0, 0, nullptr, nullptr); }),
              (std::vector<std::string>{"  0", "POLYLINE", "  8", "SLAB", " 66", "  1", " 10", "0", " 20", "0",
                                        " 70", "0", " 39", "0", " 40", "0", " 41", "0", "  0", "SEQEND"}));
}

TEST(dxf_primitives, reals_keep_six_significant_digits_in_any_locale)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.0, "12"}, {0.0, "0"}, {-2.5, "-2.5"}, {1234567.8, "1.23457e+06"}, {123.4567891, "123.457"},
                 {0.0000123, "1.23e-05"}, {100000.0, "100000"}, {1e6, "1e+06"}, {1.0 / 3.0, "0.333333"}};
    // A locale with a decimal comma must not reach the file.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    for (const auto& c : cases)
        EXPECT_EQ(dxf_real_text(c.value), c.text) << c.value << (comma ? " (decimal comma locale)" : "");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(dxf_primitives, the_hatch_fill_carries_the_circles_handle)
{
    const auto lines = written_lines([](std::FILE* f) { write_dxf_circle(f, "COL", 0, 0, 0, 0, 2, 1, 5); });
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "  5");
    EXPECT_EQ(lines[3], "115");
    const auto hatch = std::find(lines.begin(), lines.end(), "HATCH");
    ASSERT_NE(hatch, lines.end());
    const auto owner = std::find(hatch, lines.end(), "330");
    ASSERT_NE(owner, lines.end());
    EXPECT_EQ(*(owner + 1), "115");
}

TEST_F(dxf_writer, a_block_copies_points_and_sizes_scaled_on_its_own_layer)
{
    // Colour (62) and line type (6) are dropped, the source layer gives way to the block's.
    source("LINE.DXF", entities("  0\nLINE\n  8\nSOURCE\n  6\nDASHED\n 62\n1\n 10\n-1\n 20\n-2\n 30\n0\n"
                                " 11\n3\n 21\n4\n 31\n0\n"));
    auto line = block("B", "LINE.DXF", 2);
    EXPECT_EQ(line.written, 1);
    EXPECT_EQ(line.lines, with_header({"  0", "LINE", "  8", "COLUMNS", " 10", "-2", " 20", "-4", " 30", "0", " 11",
                                       "6", " 21", "8", " 31", "0", "  0", "ENDBLK"}));
    EXPECT_DOUBLE_EQ(line.height, 8 - (-4));  // y from -4 to 8
    EXPECT_DOUBLE_EQ(line.width, 6 - (-2));   // x from -2 to 6

    // A radius widens both ranges both ways about the origin: 2 r by 2 r.
    source("CIRCLE.DXF", entities("  0\r\nCIRCLE\r\n  8\r\n0\r\n 10\r\n0\r\n 20\r\n0\r\n 40\r\n1.5\r\n"));
    auto circle = block("B", "CIRCLE.DXF", 1);
    EXPECT_EQ(circle.written, 1);
    EXPECT_DOUBLE_EQ(circle.height, 2 * 1.5);
    EXPECT_DOUBLE_EQ(circle.width, 2 * 1.5);

    // The origin always lies inside: a point at (5, 7) gives 5 by 7.
    source("POINT.DXF", entities("  0\nPOINT\n 10\n5\n 20\n7\n"));
    auto point = block("B", "POINT.DXF", 1);
    EXPECT_DOUBLE_EQ(point.height, 7);
    EXPECT_DOUBLE_EQ(point.width, 5);
}

TEST_F(dxf_writer, sources_without_entities_give_an_empty_block)
{
    const char* sources[] = {
        "  0\nEOF\n  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n9\n  0\nENDSEC\n",  // EOF first
        "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n",                       // no ENTITIES
        "",                                                                        // empty file
    };
    for (const char* text : sources) {
        source("EMPTY.DXF", text);
        auto empty = block("B", "EMPTY.DXF", 1);
        EXPECT_EQ(empty.written, 1) << text;
        EXPECT_EQ(empty.lines, with_header({"  0", "ENDBLK"})) << text;
        EXPECT_EQ(empty.height, 0);
        EXPECT_EQ(empty.width, 0);
    }
}

TEST_F(dxf_writer, a_missing_or_broken_source_still_closes_the_block_and_says_so)
{
    auto missing = block("WF_COL", "WF_COL.DXF", 1);
    EXPECT_EQ(missing.written, 0);
    EXPECT_EQ(missing.lines.back(), "ENDBLK");
    EXPECT_EQ(missing.height, 1);
    EXPECT_EQ(missing.width, 1);
    EXPECT_EQ(missing.errors, std::vector<std::string>{"DXF Export Error: Couldn't find the WF_COL file to build a block"});

    // A code line that is no number ends the copy (a token reader would never get past it), as
    // does a coordinate that is no number.
    for (const char* body : {"  0\nLINE\nAB\nx\n 10\n1\n", "  0\nLINE\n 10\n1,5\n"}) {
        source("BAD.DXF", entities(body));
        auto bad = block("B", "BAD.DXF", 1);
        EXPECT_EQ(bad.written, 0) << body;
        EXPECT_EQ(bad.lines.back(), "ENDBLK") << body;
        ASSERT_EQ(bad.errors.size(), 1u) << body;
    }

    // An over-long value is cut to 259 characters, and the pairing holds after it.
    source("LONG.DXF", entities("  0\n" + std::string(5000, 'X') + "\n 10\n2\n"));
    auto cut = block("B", "LONG.DXF", 1);
    EXPECT_EQ(cut.written, 1);
    EXPECT_EQ(cut.lines, with_header({"  0", std::string(259, 'X'), " 10", "2", "  0", "ENDBLK"}));
}

TEST_F(dxf_writer, a_failed_export_leaves_neither_the_file_nor_a_temporary)
{
    const std::string path = folder_ / "plan.dxf";
    {
        dxf_output output(path.c_str());
        ASSERT_NE(output.file(), nullptr);
        write_dxf_section_start(output.file(), "ENTITIES");
    }  // never committed
    EXPECT_FALSE(std::ifstream(path).good());
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());

    std::ofstream(path) << "old drawing";
    EXPECT_EQ(export_foundation_plan_dxf(path.c_str()), 1);
    EXPECT_EQ(read_file(path), "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\n"
                               "ENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    EXPECT_FALSE(std::ifstream(path + ".tmp").good());

    EXPECT_EQ(export_foundation_plan_dxf((folder_ / "no such folder/plan.dxf").c_str()), 0);
}

// Every primitive inside the exporters' framing is a drawing that a real reader takes as a clean
// R12 file, and so is each block source the program ships.
TEST_F(dxf_writer, drawings_of_the_primitives_pass_the_ezdxf_audit)
{
    if (!ezdxf_available())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    source("LINE.DXF", entities("  0\nLINE\n  8\nX\n 62\n3\n 10\n-1\n 20\n-2\n 30\n0\n 11\n3\n 21\n4\n 31\n0\n"));
    source("CIRCLE.DXF", entities("  0\nCIRCLE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 40\n1.5\n"));
    const std::string path = folder_ / "all.dxf";
    {
        dxf_output output(path.c_str());
        std::FILE* f = output.file();
        ASSERT_NE(f, nullptr);
        double height = 0, width = 0;
        write_dxf_section_start(f, "BLOCKS");
        ASSERT_EQ(write_dxf_block_from_file(f, "COLS", "LINE_BLOCK", "LINE.DXF", 2, &height, &width), 1);
        ASSERT_EQ(write_dxf_block_from_file(f, "COLS", "CIRCLE_BLOCK", "CIRCLE.DXF", 1, &height, &width), 1);
        write_dxf_section_end(f);
        write_dxf_section_start(f, "ENTITIES");
        write_dxf_line(f, "BEAMS", 0, 0, 0, 12.5, 0, 0);
        write_dxf_line(f, "BEAMS", 1234567.8, 0, 0, 1234567.8, 10, 0);
        write_dxf_text(f, "TEXT", 1, 2, 0, 0, "GRID A", 12, 0.75, 1, 2);
        write_dxf_circle(f, "BUBBLES", 3, 4, 0, 0, 1.5, 0, 0);
        const double x[] = {0, 10, 10}, y[] = {0, 0, 5};
        write_dxf_polyline(f, "SLAB", 3, 1, 0, x, y);
        write_dxf_polyline(f, "SLAB", 0, 0, 0, x, y);
        for (const char* name : {"LINE_BLOCK", "CIRCLE_BLOCK"}) {
            write_dxf_string(f, 0, "INSERT");
            write_dxf_string(f, 8, "COLS");
            write_dxf_string(f, 2, name);
            write_dxf_real(f, 10, 20);
            write_dxf_real(f, 20, 20);
            write_dxf_real(f, 30, 0);
        }
        write_dxf_section_end(f);
        write_dxf_eof(f);
        ASSERT_TRUE(output.commit());
    }
    EXPECT_EQ(ezdxf_audit(path), "");

    // The empty drawings of the exporters not built yet.
    const std::string empty = folder_ / "empty.dxf";
    ASSERT_EQ(export_floor_dxf(empty.c_str()), 1);
    EXPECT_EQ(ezdxf_audit(empty), "");
}

TEST_F(dxf_writer, the_shipped_block_sources_copy_to_blocks_that_pass_the_audit)
{
    if (!ezdxf_available())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    char install[600];
    ASSERT_TRUE(install_data_folder(install, sizeof install));
    std::snprintf(data_folder, sizeof data_folder, "%s", install);
    const std::string path = folder_ / "blocks.dxf";
    const char* blocks[] = {"WF_COL", "HSS_COL", "PIPE_COL", "GEN_COL", "GRID_CIRC", "GRID_HEX", "GRID_DIAMOND", "DECK_SPAN"};
    {
        dxf_output output(path.c_str());
        std::FILE* f = output.file();
        ASSERT_NE(f, nullptr);
        write_dxf_section_start(f, "BLOCKS");
        for (const char* name : blocks) {
            double height = 0, width = 0;
            const std::string source_name = std::string(name) + ".DXF";
            EXPECT_EQ(write_dxf_block_from_file(f, "COLUMNS", name, source_name.c_str(), 12, &height, &width), 1)
                << name;
            EXPECT_GT(height, 0) << name;
            EXPECT_GT(width, 0) << name;
        }
        write_dxf_section_end(f);
        write_dxf_section_start(f, "ENTITIES");
        for (const char* name : blocks) {
            write_dxf_string(f, 0, "INSERT");
            write_dxf_string(f, 8, "COLUMNS");
            write_dxf_string(f, 2, name);
            write_dxf_real(f, 10, 0);
            write_dxf_real(f, 20, 0);
            write_dxf_real(f, 30, 0);
        }
        write_dxf_section_end(f);
        write_dxf_eof(f);
        ASSERT_TRUE(output.commit());
    }
    EXPECT_EQ(ezdxf_audit(path), "");
}

} // namespace
