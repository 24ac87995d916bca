// Labels of slab-mesh plates added inside a labelling batch match those added one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/product_variant.h"
#include "core/text_fields.h"
#include "floor/unique_labels.h"
#include "tests/support/program/fnd_state.h"
#include "model/fnd_plate_delete.h"
#include "model/frame_tables.h"
#include "model/mesh_plate_add.h"

namespace {

class mesh_plate_labels : public fnd_state_test {
protected:
    void SetUp() override
    {
        fnd_state_test::SetUp();
        product_variant = 3;
    }
    static void put_plates(const std::vector<std::string>& labels)
    {
        fnd_plate_count = 0;
        for (const std::string& label : labels) {
            init_plate(&fnd_plate_data[fnd_plate_count]);
            set_padded_text(fnd_plate_data[fnd_plate_count++].label, label.c_str(), label_size - 1);
        }
    }
    static void add_plate(const char* prefix)
    {
        const int32_t corners[4] = {1, 2, 3, 4};
        add_mesh_plate(corners, 1, 1, 0.5, 0.0, 0.0, 0, 0, nullptr, prefix, 1);
    }
    static std::string label_of(int32_t row) { return trim_copy(fnd_plate_data[row].label); }
    static std::string trim_copy(const char* text)
    {
        std::string s(text);
        s.erase(s.find_last_not_of(' ') + 1);
        s.erase(0, s.find_first_not_of(' '));
        return s;
    }
    // Labels of `added` plates appended after `existing`, with or without a batch open.
    std::vector<std::string> labels_added(const std::vector<std::string>& existing, const char* prefix,
                                          int32_t added, bool batch)
    {
        put_plates(existing);
        std::vector<std::string> out;
        auto add_all = [&] {
            for (int32_t i = 0; i < added; ++i) {
                add_plate(prefix);
                out.push_back(label_of(fnd_plate_count - 1));
            }
        };
        if (batch) {
            plate_label_batch open;
            add_all();
        } else {
            add_all();
        }
        return out;
    }
};

std::vector<std::string> with_suffixes(const std::string& base, bool two_letters)
{
    std::vector<std::string> out{base};
    for (char a = 'A'; a <= 'Z'; ++a)
        out.push_back(base + a);
    if (two_letters)
        for (char a = 'A'; a <= 'Z'; ++a)
            for (char b = 'A'; b <= 'Z'; ++b)
                out.push_back(base + a + b);
    return out;
}

TEST_F(mesh_plate_labels, a_batch_gives_the_same_labels_as_plate_by_plate)
{
    struct row {
        const char* name;
        std::vector<std::string> existing;
        const char* prefix;
        int32_t added;
        std::vector<std::string> expected;
    };
    // 27 rows holding P28, P28A..P28Z: plate 28 needs two letters.
    std::vector<std::string> one_letter_full = with_suffixes("P28", false);
    // 703 rows holding P704, P704A..P704ZZ: plate 704 has no label left.
    std::vector<std::string> all_full = with_suffixes("P704", true);
    const std::vector<row> cases = {
        {"empty table", {}, "P", 3, {"P1", "P2", "P3"}},
        {"existing label collides", {"P2"}, "P", 2, {"P2A", "P3"}},
        {"case and blanks ignored", {" p3 ", "x"}, "P", 2, {"P3A", "P4"}},
        {"suffixed labels skipped", {"P3", "P3A", "p3b"}, "P", 2, {"P4", "P5"}},
        {"later number already taken", {"S3", "S5"}, "S", 3, {"S3A", "S4", "S5A"}},
        {"an added plate's own label is seen", {"a"}, "Q", 2, {"Q2", "Q3"}},
        {"one letter exhausted", one_letter_full, "P", 2, {"P28AA", "P29"}},
        {"two letters exhausted", all_full, "P", 2, {"", "P705"}},
    };
    for (const row& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> plain = labels_added(c.existing, c.prefix, c.added, false);
        const std::vector<std::string> batched = labels_added(c.existing, c.prefix, c.added, true);
        EXPECT_EQ(plain, c.expected);
        EXPECT_EQ(batched, c.expected);
    }
}

TEST_F(mesh_plate_labels, labels_added_in_a_batch_collide_with_each_other)
{
    // Plates labelled within the batch are found by the next lookups, and each keeps its own.
    plate_label_batch open;
    put_plates({});
    add_plate("P");                       // P1
    add_plate("P");                       // P2
    EXPECT_EQ(find_kind_label(label_kind_plate, " p2"), 1);
    EXPECT_EQ(find_kind_label(label_kind_plate, "P3"), -1);
    char stem[label_size] = "P";
    char label[label_size];
    make_unique_label(label_kind_plate, stem, 1, label);  // plate 1 keeps its own label
    EXPECT_EQ(trim_copy(label), "P1");
    make_unique_label(label_kind_plate, stem, 2, label);
    EXPECT_EQ(trim_copy(label), "P2");
    make_unique_label(label_kind_plate, stem, 3, label);
    EXPECT_EQ(trim_copy(label), "P3");
}

TEST_F(mesh_plate_labels, a_delete_or_relabel_in_a_batch_is_seen)
{
    put_plates({});
    plate_label_batch open;
    add_plate("P");
    add_plate("P");
    add_plate("P");  // P1 P2 P3
    ASSERT_EQ(delete_fnd_plate(1), 1);  // rows now P2 P3
    EXPECT_EQ(find_kind_label(label_kind_plate, "P2"), 0);
    EXPECT_EQ(find_kind_label(label_kind_plate, "P3"), 1);
    EXPECT_EQ(find_kind_label(label_kind_plate, "P1"), -1);
    // Plate 3 would take P3 if the index still had it on row 2, the new row itself.
    add_plate("P");
    EXPECT_EQ(label_of(2), "P3A");

    // Relabelled away with the count unchanged: the old label is free again.
    set_padded_text(fnd_plate_data[0].label, "Z9", label_size - 1);
    EXPECT_EQ(find_kind_label(label_kind_plate, "P2"), -1);
    EXPECT_EQ(find_kind_label(label_kind_plate, "z9"), 0);

    // Removed and replaced by another row without the batch hearing of it.
    fnd_plate_count = 2;
    init_plate(&fnd_plate_data[2]);
    set_padded_text(fnd_plate_data[2].label, "W1", label_size - 1);
    fnd_plate_count = 3;
    EXPECT_EQ(find_kind_label(label_kind_plate, "P3A"), -1);
    EXPECT_EQ(find_kind_label(label_kind_plate, "W1"), 2);
}

TEST_F(mesh_plate_labels, a_blank_label_is_looked_for_as_before)
{
    put_plates({"A", "   ", "B"});
    plate_label_batch open;
    EXPECT_EQ(find_kind_label(label_kind_plate, ""), 1);
    EXPECT_EQ(find_kind_label(label_kind_plate, "b "), 2);
}

}  // namespace
