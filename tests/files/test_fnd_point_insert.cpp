// Labels of inserted foundation points: the first number n from 1 for which prefix + n names no
// point, with labels compared trimmed and without case; the same inside a run of inserts as in
// single inserts, whatever the labels already in the table look like.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/program/fnd_state.h"
#include "core/text_fields.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_row_deletes.h"
#include "model/table_basics.h"

namespace {

std::string trimmed(const char* label)
{
    std::string text(label);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The plain search, as the label is defined: the numbers count + 1, count + 2, ... one after
// another over every point.
std::string plain_search_label(const char* prefix, int32_t count)
{
    char label[64];
    for (int32_t number = count + 1;; ++number) {
        std::snprintf(label, sizeof label, "%.20s%d", prefix, number);
        bool used = false;
        for (int32_t i = 0; i < count && !used; ++i)
            used = labels_equal(fnd_points[i].label, label);
        if (!used)
            return label;
    }
}

class fnd_point_insert_labels : public fnd_state_test {
protected:
    void set_labels(const std::vector<const char*>& labels)
    {
        for (size_t i = 0; i < labels.size(); ++i) {
            init_fnd_point(&fnd_points[i]);
            fnd_points[i].x = static_cast<double>(i);
            set_padded_text(fnd_points[i].label, labels[i], label_size - 1);
        }
        fnd_point_count = static_cast<int32_t>(labels.size());
    }
    // Inserts at `row` and checks the label against the plain search over the table as it stood.
    std::string insert_checked(const char* prefix, int32_t row)
    {
        std::string expected;
        {
            // The new row takes part in the search with no label, so the search sees count + 1 rows.
            const int32_t count = fnd_point_count;
            fnd_points[count].label[0] = '\0';
            expected = trimmed(plain_search_label(prefix, count).c_str());
        }
        const int32_t added = insert_fnd_point(1.0, 2.0, prefix, row, &fnd_point_count);
        EXPECT_EQ(added, row);
        const std::string got = added >= 0 ? trimmed(fnd_points[added].label) : "";
        EXPECT_EQ(got, expected) << "prefix \"" << prefix << "\" at row " << row;
        return got;
    }
};

struct label_case {
    const char* name;
    std::vector<const char*> labels;
    const char* prefix;
    std::vector<const char*> expected;  // labels of three inserts at the end, in order
};

TEST_F(fnd_point_insert_labels, first_free_number_after_gaps_case_blanks_and_look_alikes)
{
    const std::vector<label_case> cases = {
        {"gaps", {"N1", "N2", "N4", "N7"}, "N", {"N5", "N6", "N8"}},
        {"case and blanks", {"n1", "  N2  ", "N3 "}, "N", {"N4", "N5", "N6"}},
        {"leading zero, suffix, inner blank", {"N01", "N1A", "N 1", "N5"}, "N", {"N6", "N7", "N8"}},
        {"other prefixes", {"M5", "NN5", "5", "N"}, "N", {"N5", "N6", "N7"}},
        {"prefix ending in a digit", {"N14", "N12", "N1"}, "N1", {"N15", "N16", "N17"}},
        {"blank prefix", {"4", " 5", "A6"}, "", {"6", "7", "8"}},
        {"prefix with blanks", {"N1", "N 3"}, " N ", {" N 4", " N 5", " N 6"}},
        {"numbers at and past the count", {"N1", "N2", "N3", "N6", "N8"}, "N", {"N7", "N9", "N10"}},
        {"cut at twenty characters", {"ABCDEFGHIJKLMNOPQRST2"}, "ABCDEFGHIJKLMNOPQRSTUVW", {"ABCDEFGHIJKLMNOPQRST3", "ABCDEFGHIJKLMNOPQRST4", "ABCDEFGHIJKLMNOPQRST5"}},
    };
    for (const label_case& c : cases) {
        for (int run_open = 0; run_open < 2; ++run_open) {
            SCOPED_TRACE(std::string(c.name) + (run_open ? " (in a run)" : " (single inserts)"));
            set_labels(c.labels);
            std::vector<std::string> got;
            {
                std::unique_ptr<fnd_point_insert_run> run;
                if (run_open)
                    run = std::make_unique<fnd_point_insert_run>();
                for (size_t k = 0; k < c.expected.size(); ++k)
                    got.push_back(insert_checked(c.prefix, fnd_point_count));
            }
            for (size_t k = 0; k < c.expected.size(); ++k)
                EXPECT_EQ(got[k], trimmed(c.expected[k]));
        }
    }
}

// A run that mixes prefixes, inserts in the middle and a delete between inserts gives the
// labels that single inserts give.
TEST_F(fnd_point_insert_labels, a_run_follows_prefix_changes_middle_rows_and_deletes)
{
    set_labels({"N2", "M1", "n4"});
    fnd_point_insert_run run;
    EXPECT_EQ(insert_checked("N", 3), "N5");
    EXPECT_EQ(insert_checked("M", 0), "M5");
    EXPECT_EQ(insert_checked("N", 2), "N6");
    EXPECT_EQ(insert_checked("N", 6), "N7");
    // The point labelled N7 (the last row) goes; its number is free again.
    ASSERT_EQ(trimmed(fnd_points[6].label), "N7");
    delete_point_row(6);
    EXPECT_EQ(insert_checked("N", fnd_point_count), "N7");
    EXPECT_EQ(insert_checked("N", fnd_point_count), "N8");
}

// Many inserts over a table of random look-alike labels, with prefixes switching now and then.
TEST_F(fnd_point_insert_labels, random_tables_match_the_plain_search)
{
    std::mt19937 random(7);
    const char* stems[] = {"N", "n", " N", "N ", "P", ""};
    for (int table = 0; table < 20; ++table) {
        std::vector<std::string> texts;
        const int count = static_cast<int>(random() % 40);
        for (int i = 0; i < count; ++i)
            texts.push_back(std::string(stems[random() % 6]) + std::to_string(random() % 30) +
                            (random() % 5 == 0 ? " " : ""));
        std::vector<const char*> labels;
        for (const std::string& text : texts)
            labels.push_back(text.c_str());
        set_labels(labels);
        fnd_point_insert_run run;
        for (int k = 0; k < 30; ++k) {
            const char* prefix = k % 7 == 6 ? "P" : "N";
            const int32_t row = static_cast<int32_t>(random() % static_cast<unsigned>(fnd_point_count + 1));
            insert_checked(prefix, row);
        }
    }
}

}  // namespace
