// The layering of the program folders, checked on the source tree: every #include runs downward
// or is a listed exception, and the data folders make no window calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path source_root = fs::path(TEST_FIXTURES).parent_path().parent_path();

struct include_rules {
    std::map<std::string, int> layer_of;                  // folder -> layer, from 0 at the bottom
    std::set<std::string> no_window_calls;                // folders
    std::set<std::string> window_calls_allowed;           // files
    std::set<std::pair<std::string, std::string>> allowed;   // (file, header) exceptions
    std::vector<std::string> problems;                    // lines the reader could not take
};

std::vector<std::string> words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

include_rules read_rules(const fs::path& path)
{
    include_rules rules;
    std::ifstream in(path);
    int layer = 0;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> w = words(line);
        if (w.empty())
            continue;
        if (w[0] == "layer" && w.size() >= 2 && w[1].back() == ':') {
            for (size_t i = 2; i < w.size(); ++i)
                if (!rules.layer_of.emplace(w[i], layer).second)
                    rules.problems.push_back("folder in two layers: " + w[i]);
            ++layer;
        } else if (w[0] == "no_window_calls:") {
            rules.no_window_calls.insert(w.begin() + 1, w.end());
        } else if (w[0] == "allow_window_call" && w.size() == 2) {
            rules.window_calls_allowed.insert(w[1]);
        } else if (w[0] == "allow" && w.size() == 3) {
            rules.allowed.emplace(w[1], w[2]);
        } else {
            rules.problems.push_back("unreadable rule: " + line);
        }
    }
    return rules;
}

bool is_source(const fs::path& path)
{
    const std::string ext = path.extension().string();
    return ext == ".cpp" || ext == ".h";
}

// Every source file of the program folders, as paths relative to the source root.
std::vector<std::string> program_files(const include_rules& rules)
{
    std::vector<std::string> files;
    for (const auto& [folder, layer] : rules.layer_of) {
        const fs::path dir = source_root / folder;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && is_source(entry.path()))
                files.push_back(fs::relative(entry.path(), source_root).generic_string());
    }
    return files;
}

std::string top_folder(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

struct include_line {
    int line;
    std::string header;
};

std::vector<include_line> quoted_includes(const std::string& file)
{
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::ifstream in(source_root / file);
    std::vector<include_line> out;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (std::regex_search(line, m, include))
            out.push_back({number, m[1].str()});
    }
    return out;
}

std::string join(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += "  " + line + "\n";
    return out;
}

class IncludeRules : public ::testing::Test {
protected:
    include_rules rules = read_rules(source_root / "docs" / "include_rules.txt");
};

}  // namespace

TEST_F(IncludeRules, EveryProgramFolderHasALayer)
{
    EXPECT_TRUE(rules.problems.empty()) << join(rules.problems);
    ASSERT_FALSE(rules.layer_of.empty());
    std::vector<std::string> unplaced;
    for (const auto& entry : fs::directory_iterator(source_root)) {
        if (!entry.is_directory())
            continue;
        const std::string name = entry.path().filename().string();
        if (rules.layer_of.count(name))
            continue;
        bool has_code = false;
        for (const auto& file : fs::directory_iterator(entry.path()))
            has_code = has_code || (file.is_regular_file() && is_source(file.path()));
        const bool outside_program =
            name == "tests" || name == "bench" || name == "fuzz" || name.rfind("build", 0) == 0;
        if (has_code && !outside_program)
            unplaced.push_back(name);
    }
    EXPECT_TRUE(unplaced.empty()) << "folders of code with no layer:\n" << join(unplaced);
}

TEST_F(IncludeRules, IncludesRunDownwardOrAreListed)
{
    std::vector<std::string> upward;
    std::set<std::pair<std::string, std::string>> used;
    for (const std::string& file : program_files(rules)) {
        const int from = rules.layer_of.at(top_folder(file));
        for (const include_line& inc : quoted_includes(file)) {
            const auto to = rules.layer_of.find(top_folder(inc.header));
            if (to == rules.layer_of.end() || to->second <= from)
                continue;
            if (rules.allowed.count({file, inc.header})) {
                used.emplace(file, inc.header);
                continue;
            }
            upward.push_back(file + ":" + std::to_string(inc.line) + ": " + inc.header);
        }
    }
    EXPECT_TRUE(upward.empty()) << "includes into a higher layer:\n" << join(upward);

    std::vector<std::string> stale;
    for (const auto& [file, header] : rules.allowed)
        if (!used.count({file, header}))
            stale.push_back(file + " " + header);
    EXPECT_TRUE(stale.empty()) << "exceptions that no longer apply; delete them:\n" << join(stale);
}

TEST_F(IncludeRules, DataCodeMakesNoWindowCalls)
{
    static const std::regex window_call(
        R"(\b(PBM_[A-Z0-9]+|SB_SETTEXT|SendMessage[AW]?|PostMessage[AW]?|MessageBox[AW]?|SetDlgItemText[AW]?|)"
        R"(GetDlgItem(Text|Int)?[AW]?|SetWindowText[AW]?|DialogBox(Param)?[AW]?|CreateDialog(Param)?[AW]?|)"
        R"(EndDialog|InvalidateRect|UpdateWindow)\b)");
    ASSERT_FALSE(rules.no_window_calls.empty());
    std::vector<std::string> calls;
    std::set<std::string> used;
    for (const std::string& file : program_files(rules)) {
        if (!rules.no_window_calls.count(top_folder(file)))
            continue;
        std::ifstream in(source_root / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string code = line.substr(0, line.find("//"));
            std::smatch m;
            if (!std::regex_search(code, m, window_call))
                continue;
            if (rules.window_calls_allowed.count(file))
                used.insert(file);
            else
                calls.push_back(file + ":" + std::to_string(number) + ": " + m[1].str());
        }
    }
    EXPECT_TRUE(calls.empty()) << "window calls in data code:\n" << join(calls);

    std::vector<std::string> stale;
    for (const std::string& file : rules.window_calls_allowed)
        if (!used.count(file))
            stale.push_back(file);
    EXPECT_TRUE(stale.empty()) << "exceptions that no longer apply; delete them:\n" << join(stale);
}
