#include "model/undo_snapshots.h"

#include <cstring>
#include <vector>

#include "analysis/frame_solution_state.h"
#include "core/product_variant.h"
#include "files/fnd_point_insert.h"
#include "files/fnd_results_file.h"
#include "floor/column_stack_build.h"
#include "model/fnd_tables.h"
#include "model/load_lists.h"
#include "model/undo_ring.h"
#include "model/undo_snapshot_stream.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/solution_flags.h"
#include "units/model_unit_conversion.h"
#include "units/unit_factors.h"
#include "units/unit_selection.h"

int32_t undo_levels = 100;
int32_t fnd_results_state = 0;

namespace {

class snapshot_writer final : public undo_snapshot_stream {
public:
    std::vector<char> data;
    int32_t count(int32_t& live, int32_t) override
    {
        local(&live, sizeof live);
        return live;
    }
    void bytes(void* live, size_t size) override { local(live, size); }
    void local(void* from, size_t size) override
    {
        const char* p = static_cast<const char*>(from);
        data.insert(data.end(), p, p + size);
    }
    bool applying() const override { return false; }
};

// Walks a snapshot held in memory: the checker only moves along it, the reader also stores.
class snapshot_reader final : public undo_snapshot_stream {
public:
    snapshot_reader(const std::vector<char>& data, bool apply) : data_(data), apply_(apply) {}
    int32_t count(int32_t& live, int32_t capacity) override
    {
        int32_t n = 0;
        local(&n, sizeof n);
        if (failed || n < 0 || n > capacity) {
            failed = true;
            return 0;
        }
        if (apply_)
            live = n;
        return n;
    }
    void bytes(void* live, size_t size) override
    {
        if (take(size) && apply_)
            std::memcpy(live, data_.data() + at_ - size, size);
    }
    void local(void* to, size_t size) override
    {
        if (take(size))
            std::memcpy(to, data_.data() + at_ - size, size);
    }
    bool applying() const override { return apply_; }
    bool at_end() const { return at_ == data_.size(); }

private:
    bool take(size_t size)
    {
        if (failed || size > data_.size() - at_) {
            failed = true;
            return false;
        }
        at_ += size;
        return true;
    }
    const std::vector<char>& data_;
    bool apply_;
    size_t at_ = 0;
};

bool results_current()
{
    if (product_variant == 3)
        return fnd_results_available && fnd_results_state == 0;
    if (product_variant == 0)
        return floor_solution_state != 0;
    return frame_solution_done != 0;
}

// The snapshot's values are in the units it was taken under; the user keeps the units current
// before the undo, so the values are re-expressed from the snapshot's choices to the current ones.
void convert_from_snapshot_units(const int32_t snapshot_choices[unit_kind_count])
{
    const unit_selection current = units_selection;
    bool same = true;
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        same = same && unit_choice_of(units_selection, kind) == snapshot_choices[kind - 1];
    if (!same) {
        for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
            unit_choice_of(units_selection, kind) = snapshot_choices[kind - 1];
        units_selection.consistent_units = 0;
        refresh_unit_labels();
        set_length_power_factors();
        std::memcpy(old_units_selection, snapshot_choices, sizeof old_units_selection);
        std::memcpy(old_units_factors, units_factors, sizeof old_units_factors);
        units_selection = current;
        refresh_unit_labels();
        set_length_power_factors();
        convert_stored_model_data();
    }
    // Labels, choice texts and the open windows follow; nothing more changes units.
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        old_units_selection[kind - 1] = unit_choice_of(units_selection, kind);
    std::memcpy(old_units_factors, units_factors, sizeof old_units_factors);
    convert_model_units(0);
}

}  // namespace

std::string undo_slot_path(int32_t slot, int32_t variant)
{
    char folder[MAX_PATH];
    const DWORD length = GetTempPath(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder)
        return {};
    return std::string(folder) + (variant == 1 ? "_u2" : "_ud") + std::to_string(slot) + ".tmp";
}

bool write_undo_snapshot(FILE* file)
{
    if (!file)
        return false;
    snapshot_writer writer;
    int32_t choices[unit_kind_count];
    for (int32_t kind = 1; kind <= unit_kind_count; ++kind)
        choices[kind - 1] = unit_choice_of(units_selection, kind);
    walk_undo_snapshot(writer, choices);
    bool written = std::fwrite(writer.data.data(), 1, writer.data.size(), file) == writer.data.size();
    written = std::fflush(file) == 0 && written;
    return std::fclose(file) == 0 && written;
}

bool read_undo_snapshot(FILE* file, void (*before_change)())
{
    if (!file)
        return false;
    std::vector<char> data;
    char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        data.insert(data.end(), block, block + got);
    const bool read_error = std::ferror(file) != 0;
    std::fclose(file);
    if (read_error)
        return false;
    int32_t choices[unit_kind_count];
    snapshot_reader check(data, false);
    walk_undo_snapshot(check, choices);
    if (check.failed || !check.at_end())
        return false;
    if (before_change)
        before_change();
    snapshot_reader reader(data, true);
    walk_undo_snapshot(reader, choices);
    // Foundation: the mesh of the restored layout is made again by the next solution.
    if (product_variant == 3 && (fnd_beam_count > 0 || fnd_slab_count > 0) && !fnd_results_available)
        clear_generated_points();
    load_current_blc_loads(0);
    convert_from_snapshot_units(choices);
    if (product_variant == 0)
        build_column_stacks();
    return true;
}

int32_t save_undo_state()
{
    if (results_current() || undo_levels <= 0)
        return 0;
    const std::string path = undo_slot_path(undo_slot);
    if (path.empty())
        return 0;
    // The whole snapshot goes to a side file first and then replaces the slot, so that a slot
    // never holds half a model.
    const std::string partial = path + ".part";
    if (!write_undo_snapshot(plat_fopen(partial.c_str(), "wb"))
        || !MoveFileExA(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DeleteFileA(partial.c_str());
        return 0;
    }
    redo_count = 0;
    undo_slot = undo_slot + 1 >= undo_levels ? 0 : undo_slot + 1;
    if (undo_count < undo_levels)
        ++undo_count;
    return 1;
}

void give_back_undo_state()
{
    if (undo_levels <= 0)
        return;
    undo_slot = undo_slot == 0 ? undo_levels - 1 : undo_slot - 1;
    if (undo_count > 0)
        --undo_count;
}
