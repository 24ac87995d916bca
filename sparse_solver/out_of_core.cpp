#include "sparse_solver/out_of_core.h"

#include "sparse_solver/solver_progress.h"
#include "sparse_solver/spooles_api.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

// The paged factor of one context: where each front's blocks lie in the two block files.
struct ooc_store {
    FrontMtx* front_matrix = nullptr;
    std::vector<ooc_block_record> forward_blocks;   // lower-block file, fronts in post-order
    std::vector<ooc_block_record> backward_blocks;  // upper-block file, fronts in pre-order
    // Per front, the range of its records in each list.
    std::vector<int64_t> forward_begin, forward_end;
    std::vector<int64_t> backward_begin, backward_end;
};

// Scratch files this module opened itself, by context; only those are closed on release.
struct ooc_owned_files {
    bool factor = false, lower = false, upper = false;
};

std::map<const spx_context*, ooc_store> stores;
std::map<const spx_context*, ooc_owned_files> owned_files;

// Paging of the fronts during one factorization: the three factor blocks of each front (D, U_JJ,
// U_JN), where they lie in the factor file and whether they are in memory.
constexpr int32_t ooc_in_memory = 1;
constexpr int32_t ooc_on_file = 2;

struct ooc_front_pages {
    std::vector<int32_t> state;
    std::vector<int64_t> offset[3], size[3];
    std::vector<std::vector<int32_t>> users;  // later fronts that the front updates, ascending
    int64_t end_offset = 0;
    int64_t bytes_in_memory = 0;
    ooc_paging_counts counts{};
};

std::map<const spx_context*, ooc_front_pages> front_pages;

std::string scratch_root()
{
    const char* root = std::getenv("TMPDIR");
    return (root && *root) ? root : "/tmp";
}

// A file in a private folder, unlinked with its folder at once: only the handle keeps it.
FILE* open_private_file()
{
    std::string pattern = scratch_root() + "/fndspx.XXXXXX";
    std::vector<char> folder(pattern.begin(), pattern.end());
    folder.push_back('\0');
    if (!mkdtemp(folder.data()))
        return nullptr;
    std::string path = std::string(folder.data()) + "/factor.tmp";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        unlink(path.c_str());
    rmdir(folder.data());
    if (fd < 0)
        return nullptr;
    FILE* file = fdopen(fd, "w+b");
    if (!file)
        close(fd);
    return file;
}

bool write_block(FILE* file, SubMtx* block, int64_t offset, int64_t size)
{
    if (fseeko(file, off_t(offset), SEEK_SET) != 0)
        return false;
    return std::fwrite(SubMtx_workspace(block), 1, size_t(size), file) == size_t(size);
}

// Reads one block back; null when the file is short, unreadable or holds another block.
SubMtx* read_block(FILE* file, SubMtxManager* manager, const ooc_block_record& record, bool check_ids = true)
{
    if (record.size <= 0 || record.size > INT32_MAX || fseeko(file, off_t(record.offset), SEEK_SET) != 0)
        return nullptr;
    SubMtx* block = SubMtxManager_newObjectOfSizeNbytes(manager, int(record.size));
    if (std::fread(SubMtx_workspace(block), 1, size_t(record.size), file) != size_t(record.size)) {
        SubMtxManager_releaseObject(manager, block);
        return nullptr;
    }
    SubMtx_initFromBuffer(block);
    if (SubMtx_nbytesInUse(block) != record.size ||
        (check_ids && (block->rowid != record.front || block->colid != record.target))) {
        SubMtxManager_releaseObject(manager, block);
        return nullptr;
    }
    return block;
}

// The split upper blocks of every front, as hash nodes grouped by front, own block first and
// then the ancestors in ascending order.
std::vector<std::vector<I2OP*>> blocks_by_front(FrontMtx* front_matrix)
{
    std::vector<std::vector<I2OP*>> fronts(size_t(std::max(front_matrix->nfront, 0)));
    I2Ohash* hash = front_matrix->upperhash;
    for (int list = 0; hash && list < hash->nlist; ++list)
        for (I2OP* node = hash->heads[list]; node; node = node->next)
            if (node->value2 && node->value0 >= 0 && node->value0 < front_matrix->nfront)
                fronts[size_t(node->value0)].push_back(node);
    for (auto& nodes : fronts)
        std::sort(nodes.begin(), nodes.end(), [](const I2OP* a, const I2OP* b) {
            bool a_own = a->value0 == a->value1, b_own = b->value0 == b->value1;
            return a_own != b_own ? a_own : a->value1 < b->value1;
        });
    return fronts;
}

// Packs the fronts' blocks into one file in the given front order, recording where each lies.
bool write_in_order(FILE* file, const std::vector<int32_t>& order, const std::vector<std::vector<I2OP*>>& fronts,
                    std::vector<ooc_block_record>& records, std::vector<int64_t>& begin, std::vector<int64_t>& end)
{
    begin.assign(fronts.size(), 0);
    end.assign(fronts.size(), 0);
    int64_t offset = 0;
    for (int32_t front : order) {
        begin[size_t(front)] = int64_t(records.size());
        for (I2OP* node : fronts[size_t(front)]) {
            auto* block = static_cast<SubMtx*>(node->value2);
            int64_t size = SubMtx_nbytesInUse(block);
            if (!write_block(file, block, offset, size))
                return false;
            records.push_back({node->value0, node->value1, offset, size});
            offset += size;
        }
        end[size_t(front)] = int64_t(records.size());
    }
    return std::fflush(file) == 0;
}

std::vector<int32_t> tree_order(Tree* tree, bool post_order)
{
    std::vector<int32_t> order;
    if (post_order)
        for (int j = Tree_postOTfirst(tree); j != -1; j = Tree_postOTnext(tree, j))
            order.push_back(j);
    else
        for (int j = Tree_preOTfirst(tree); j != -1; j = Tree_preOTnext(tree, j))
            order.push_back(j);
    return order;
}

// The right-hand side slice of front J: its internal equations by all columns.
SubMtx* front_slice(FrontMtx* front_matrix, int32_t front, const double* rhs, int32_t n, int32_t count)
{
    int rows = FrontMtx_frontSize(front_matrix, front);
    if (rows <= 0)
        return nullptr;
    int index_count = 0;
    int* indices = nullptr;
    FrontMtx_columnIndices(front_matrix, front, &index_count, &indices);
    SubMtx* slice = SubMtx_new();
    SubMtx_init(slice, SPOOLES_REAL, SUBMTX_DENSE_COLUMNS, front, 0, rows, count, rows * count);
    int row_count = 0;
    int* row_index = nullptr;
    SubMtx_rowIndices(slice, &row_count, &row_index);
    int nrow = 0, ncol = 0, inc1 = 0, inc2 = 0;
    double* entries = nullptr;
    SubMtx_denseInfo(slice, &nrow, &ncol, &inc1, &inc2, &entries);
    for (int i = 0; i < rows; ++i) {
        row_index[i] = indices[i];
        for (int k = 0; k < count; ++k)
            entries[i * inc1 + k * inc2] = rhs[size_t(k) * size_t(n) + size_t(indices[i])];
    }
    return slice;
}

void store_slice(SubMtx* slice, double* solution, int32_t n)
{
    int nrow = 0, ncol = 0, inc1 = 0, inc2 = 0, row_count = 0;
    double* entries = nullptr;
    int* row_index = nullptr;
    SubMtx_denseInfo(slice, &nrow, &ncol, &inc1, &inc2, &entries);
    SubMtx_rowIndices(slice, &row_count, &row_index);
    for (int i = 0; i < nrow; ++i)
        for (int k = 0; k < ncol; ++k)
            solution[size_t(k) * size_t(n) + size_t(row_index[i])] = entries[i * inc1 + k * inc2];
}

// (U^T + I) y = b front by front in post-order, each front pushing its part to its ancestors,
// then D z = y for the front.
int32_t forward_sweep(spx_context* context, const ooc_store& store, std::vector<SubMtx*>& slices,
                      const std::vector<int32_t>& order)
{
    FrontMtx* front_matrix = context->front_matrix;
    for (int32_t front : order) {
        if (solver_progress(solver_position, solver_cancel_poll))
            return spx_failed;
        SubMtx* slice = slices[size_t(front)];
        if (!slice)
            continue;  // a front left without equations holds no blocks
        for (int64_t r = store.forward_begin[size_t(front)]; r < store.forward_end[size_t(front)]; ++r) {
            const ooc_block_record& record = store.forward_blocks[size_t(r)];
            SubMtx* block = read_block(context->lower_block_file, front_matrix->manager, record);
            if (!block)
                return spx_no_scratch_files;
            if (record.target == front)
                SubMtx_solveT(block, slice);
            else if (slices[size_t(record.target)])
                SubMtx_solveupdT(slices[size_t(record.target)], block, slice);
            SubMtxManager_releaseObject(front_matrix->manager, block);
        }
        SubMtx* diagonal = FrontMtx_diagMtx(front_matrix, front);
        if (diagonal)
            SubMtx_solve(diagonal, slice);
    }
    return spx_ok;
}

// (I + U) x = z front by front in pre-order, each front pulling from its solved ancestors.
int32_t backward_sweep(spx_context* context, const ooc_store& store, std::vector<SubMtx*>& slices,
                       const std::vector<int32_t>& order)
{
    FrontMtx* front_matrix = context->front_matrix;
    for (int32_t front : order) {
        if (solver_progress(solver_position, solver_cancel_poll))
            return spx_failed;
        SubMtx* slice = slices[size_t(front)];
        if (!slice)
            continue;
        SubMtx* own = nullptr;
        for (int64_t r = store.backward_begin[size_t(front)]; r < store.backward_end[size_t(front)]; ++r) {
            const ooc_block_record& record = store.backward_blocks[size_t(r)];
            SubMtx* block = read_block(context->upper_block_file, front_matrix->manager, record);
            if (!block) {
                if (own)
                    SubMtxManager_releaseObject(front_matrix->manager, own);
                return spx_no_scratch_files;
            }
            if (record.target == front) {
                own = block;  // applied once every ancestor's part is in
                continue;
            }
            if (slices[size_t(record.target)])
                SubMtx_solveupd(slice, block, slices[size_t(record.target)]);
            SubMtxManager_releaseObject(front_matrix->manager, block);
        }
        if (own) {
            SubMtx_solve(own, slice);
            SubMtxManager_releaseObject(front_matrix->manager, own);
        }
    }
    return spx_ok;
}

SubMtx** front_block(FrontMtx* factor, int32_t front, int32_t which)
{
    SubMtx** slots[3] = {factor->p_mtxDJJ, factor->p_mtxUJJ, factor->p_mtxUJN};
    return &slots[which][front];
}

ooc_front_pages* paging_of(const spx_context* context)
{
    auto found = front_pages.find(context);
    return found == front_pages.end() ? nullptr : &found->second;
}

// The fronts that own the outside indices of each front: the fronts it updates, by symbol.
std::vector<std::vector<int32_t>> front_users(FrontMtx* factor)
{
    std::vector<std::vector<int32_t>> users(size_t(factor->nfront));
    const int* owner = ETree_vtxToFront(factor->frontETree);
    for (int32_t front = 0; front < factor->nfront; ++front) {
        int count = 0;
        int* indices = nullptr;
        IVL_listAndSize(factor->symbfacIVL, front, &count, &indices);
        std::vector<int32_t>& list = users[size_t(front)];
        for (int i = 0; i < count; ++i)
            if (owner[indices[i]] > front)
                list.push_back(owner[indices[i]]);
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return users;
}

void page_out(ooc_front_pages& pages, FrontMtx* factor, int32_t front)
{
    for (int32_t which = 0; which < 3; ++which) {
        SubMtx** slot = front_block(factor, front, which);
        if (*slot)
            SubMtxManager_releaseObject(factor->manager, *slot);
        *slot = nullptr;
    }
    pages.bytes_in_memory -= pages.size[0][size_t(front)] + pages.size[1][size_t(front)] +
                             pages.size[2][size_t(front)];
    pages.state[size_t(front)] &= ~ooc_in_memory;
    ++pages.counts.fronts_paged_out;
}

bool page_in(ooc_front_pages& pages, spx_context* context, int32_t front)
{
    FrontMtx* factor = context->front_matrix;
    for (int32_t which = 0; which < 3; ++which) {
        int64_t size = pages.size[which][size_t(front)];
        if (size <= 0)
            continue;
        ooc_block_record record{front, front, pages.offset[which][size_t(front)], size};
        SubMtx* block = read_block(context->factor_file, factor->manager, record, false);
        if (!block)
            return false;
        *front_block(factor, front, which) = block;
        pages.bytes_in_memory += size;
    }
    pages.state[size_t(front)] |= ooc_in_memory;
    pages.counts.peak_bytes_in_memory = std::max(pages.counts.peak_bytes_in_memory, pages.bytes_in_memory);
    ++pages.counts.fronts_paged_in;
    return true;
}

// Frees memory after `front` is factored: fronts no later front needs go first, then those
// needed latest, until the blocks in memory are at three quarters of the budget.
void make_room(ooc_front_pages& pages, FrontMtx* factor, int32_t front, int64_t budget)
{
    struct candidate {
        int32_t front;
        int32_t distance;
    };
    std::vector<candidate> order;
    for (int32_t i = 0; i <= front; ++i) {
        if (!(pages.state[size_t(i)] & ooc_in_memory))
            continue;
        const std::vector<int32_t>& users = pages.users[size_t(i)];
        auto next = std::upper_bound(users.begin(), users.end(), front);
        int32_t distance = next == users.end() ? INT32_MAX : *next - front;
        order.push_back({i, distance});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const candidate& a, const candidate& b) { return a.distance > b.distance; });
    for (const candidate& c : order) {
        if (pages.bytes_in_memory * 4 <= budget * 3)
            break;
        page_out(pages, factor, c.front);
    }
}

}  // namespace

void ooc_factor_begin(spx_context* context)
{
    front_pages.erase(context);
    if (context->storage_mode != spx_mode_paged || !context->front_matrix)
        return;
    FrontMtx* factor = context->front_matrix;
    ooc_front_pages& pages = front_pages[context];
    size_t count = size_t(std::max(factor->nfront, 0));
    pages.state.assign(count, 0);
    for (int32_t which = 0; which < 3; ++which) {
        pages.offset[which].assign(count, 0);
        pages.size[which].assign(count, 0);
    }
    pages.users = front_users(factor);
}

int32_t ooc_before_front(spx_context* context, int32_t, const IP* updaters)
{
    ooc_front_pages* pages = paging_of(context);
    if (!pages)
        return spx_ok;
    for (const IP* ip = updaters; ip; ip = ip->next)
        if (pages->state[size_t(ip->val)] == ooc_on_file && !page_in(*pages, context, ip->val))
            return spx_no_scratch_files;
    return spx_ok;
}

int32_t ooc_after_front(spx_context* context, int32_t front)
{
    ooc_front_pages* pages = paging_of(context);
    if (!pages)
        return spx_ok;
    FrontMtx* factor = context->front_matrix;
    for (int32_t which = 0; which < 3; ++which) {
        SubMtx* block = *front_block(factor, front, which);
        int64_t size = block ? SubMtx_nbytesInUse(block) : 0;
        pages->offset[which][size_t(front)] = pages->end_offset;
        pages->size[which][size_t(front)] = size;
        if (size > 0 && !write_block(context->factor_file, block, pages->end_offset, size))
            return spx_no_scratch_files;
        pages->end_offset += size;
        pages->bytes_in_memory += size;
    }
    pages->state[size_t(front)] = ooc_in_memory | ooc_on_file;
    ++pages->counts.fronts_written;
    pages->counts.bytes_written = pages->end_offset;
    pages->counts.peak_bytes_in_memory = std::max(pages->counts.peak_bytes_in_memory, pages->bytes_in_memory);
    if (pages->bytes_in_memory > int64_t(context->memory_budget))
        make_room(*pages, factor, front, int64_t(context->memory_budget));
    return spx_ok;
}

int32_t ooc_factor_end(spx_context* context)
{
    ooc_front_pages* pages = paging_of(context);
    if (!pages)
        return spx_ok;
    if (std::fflush(context->factor_file) != 0)
        return spx_no_scratch_files;
    // The library splits every front in one call, so the whole factor is in memory for it.
    ooc_paging_counts during = pages->counts;
    for (int32_t front = 0; front < int32_t(pages->state.size()); ++front) {
        if (pages->state[size_t(front)] == ooc_on_file && !page_in(*pages, context, front))
            return spx_no_scratch_files;
    }
    pages->counts.fronts_read_for_split = pages->counts.fronts_paged_in - during.fronts_paged_in;
    pages->counts.fronts_paged_in = during.fronts_paged_in;
    pages->counts.peak_bytes_in_memory = during.peak_bytes_in_memory;
    return spx_ok;
}

ooc_paging_counts ooc_factor_paging(const spx_context* context)
{
    auto found = front_pages.find(context);
    return found == front_pages.end() ? ooc_paging_counts{} : found->second.counts;
}

int32_t ooc_open_scratch_files(spx_context* context)
{
    // A new factorization replaces any paged factor; its files are reused from offset 0.
    stores.erase(context);
    ooc_owned_files& owned = owned_files[context];
    struct slot {
        FILE** file;
        bool* mine;
    } slots[] = {{&context->factor_file, &owned.factor},
                 {&context->lower_block_file, &owned.lower},
                 {&context->upper_block_file, &owned.upper}};
    for (const slot& s : slots) {
        if (*s.file)
            continue;
        *s.file = open_private_file();
        if (!*s.file)
            return spx_no_scratch_files;
        *s.mine = true;
    }
    return spx_ok;
}

int32_t ooc_page_out_factor(spx_context* context)
{
    stores.erase(context);
    FrontMtx* front_matrix = context->front_matrix;
    if (!front_matrix || !context->lower_block_file || !context->upper_block_file)
        return spx_no_scratch_files;
    std::vector<std::vector<I2OP*>> fronts = blocks_by_front(front_matrix);
    ooc_store store;
    store.front_matrix = front_matrix;
    if (!write_in_order(context->lower_block_file, tree_order(front_matrix->tree, true), fronts,
                        store.forward_blocks, store.forward_begin, store.forward_end) ||
        !write_in_order(context->upper_block_file, tree_order(front_matrix->tree, false), fronts,
                        store.backward_blocks, store.backward_begin, store.backward_end))
        return spx_no_scratch_files;
    // Both copies are safely on file: the blocks leave memory, their hash entries stay empty.
    for (auto& nodes : fronts)
        for (I2OP* node : nodes) {
            SubMtxManager_releaseObject(front_matrix->manager, static_cast<SubMtx*>(node->value2));
            node->value2 = nullptr;
        }
    stores[context] = std::move(store);
    return spx_ok;
}

bool ooc_factor_is_paged(const spx_context* context)
{
    auto found = stores.find(context);
    return found != stores.end() && context->front_matrix && found->second.front_matrix == context->front_matrix;
}

int32_t ooc_solve(spx_context* context, DenseMtx* solution, DenseMtx* given)
{
    if (!ooc_factor_is_paged(context) || !context->lower_block_file || !context->upper_block_file)
        return spx_failed;
    const ooc_store& store = stores[context];
    FrontMtx* front_matrix = context->front_matrix;
    int32_t n = context->equation_count;
    int32_t count = given->ncol;
    std::vector<SubMtx*> slices(size_t(front_matrix->nfront), nullptr);
    for (int32_t front = 0; front < front_matrix->nfront; ++front)
        slices[size_t(front)] = front_slice(front_matrix, front, DenseMtx_entries(given), n, count);
    int32_t status = forward_sweep(context, store, slices, tree_order(front_matrix->tree, true));
    if (status == spx_ok)
        status = backward_sweep(context, store, slices, tree_order(front_matrix->tree, false));
    for (SubMtx* slice : slices) {
        if (slice && status == spx_ok)
            store_slice(slice, DenseMtx_entries(solution), n);
        if (slice)
            SubMtx_free(slice);
    }
    return status;
}

void ooc_release(spx_context* context)
{
    stores.erase(context);
    front_pages.erase(context);
    auto owned = owned_files.find(context);
    if (owned == owned_files.end())
        return;
    if (owned->second.factor && context->factor_file) {
        std::fclose(context->factor_file);
        context->factor_file = nullptr;
    }
    if (owned->second.lower && context->lower_block_file) {
        std::fclose(context->lower_block_file);
        context->lower_block_file = nullptr;
    }
    if (owned->second.upper && context->upper_block_file) {
        std::fclose(context->upper_block_file);
        context->upper_block_file = nullptr;
    }
    owned_files.erase(owned);
}
