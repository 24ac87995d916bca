// Working values and results of concrete member design: the station force arrays and face lists
// of members and foundation beams, the per-member result tables of beams and columns with their
// chained span terms, the per-combination column tables, and the routines that allocate, fill,
// reset and free them. Every allocation is checked; a failure ends the program through
// alloc_failure_exit with the allocation's name.
//
// Member and foundation-beam rows keep their file layout, so the result parts live in tables
// parallel to them (bm_terms beside bm_data, fnd_bm_terms beside fnd_beams), found by row.
#pragma once

#include <cstdint>

constexpr int32_t conc_capacity_stations = 210;   // capacity and required-steel arrays
constexpr int32_t conc_combination_slots = 5000;  // per-combination column tables
constexpr int32_t conc_table_spare_rows = 5;      // the per-member tables hold member count + 5

// Flag bits of a beam unity row.
constexpr int32_t conc_flag_min_bars_unusable = 0x1;
constexpr int32_t conc_flag_round_shape = 0x2;
constexpr int32_t conc_flag_bar_size_missing = 0x4;
constexpr int32_t conc_flag_limits_exceeded = 0x8;
constexpr int32_t conc_flag_tbeam_note = 0x100;
constexpr int32_t conc_flag_short_span = 0x10000;
constexpr int32_t conc_flag_few_stations = 0x20000;

constexpr int32_t conc_state_designed = 1;
constexpr int32_t conc_state_not_designed = 2;
constexpr double conc_failed_unity = 91.0;  // all three ratios of a member whose design failed

// Region summary of one span, exchanged between the 3D and floor programs.
struct cur_3D_term {
    double region_moments[6];  // top left, middle, right, bottom left, middle, right
    double region_shears[4];   // largest shear inside each shear region
    int32_t region_bounds[6];  // stations; -1 none
    cur_3D_term* next;
    double shear_values[5];
};
using cur_flr_term = cur_3D_term;  // the floor program's copy, same layout

// Region indices of the tension-steel term blocks, in block order.
enum tenstl_region : int32_t {
    region_top_left = 0,
    region_top_middle = 1,
    region_top_right = 2,
    region_bot_left = 3,
    region_bot_middle = 4,
    region_bot_right = 5,
};

struct tenstl_region_block {
    double capacity;        // nominal, model moment units
    int32_t station;        // used by the three top blocks and the bottom middle block
    double steel_ratio;
    double max_steel_ratio;
    double min_steel_ratio;
    double area_provided;   // square dimension units
};

// Bending design of one beam span.
struct cur_tenstl_term {
    int32_t span;                 // 1-based
    int32_t bars[6][2];           // count and size: top left, bottom left, top middle, bottom
                                  // middle, top right, bottom right; -1 none
    double span_start;            // member length units; -1.0 at start
    double span_end;
    tenstl_region_block blocks[6];  // top left, top middle, top right, bottom left, middle, right
    double area_required[6];      // same order
    double top_left_end;          // from the span start
    double top_right_start;
    double bot_left_end;
    double bot_right_start;
    double development[12];       // written by the detailing
    cur_tenstl_term* next;
};

// Bending design of one column span: the bars and the governing check of the span. Forces in
// force units, moments in moment units, lengths in length units, areas in dimension units squared.
struct col_tenstl_term {
    int32_t span;          // 1-based
    int32_t bar_count;     // -1 none
    int32_t bar_size;      // rebar_data row (dynamic_rebar_data with a custom layout), -1 none
    double span_start;     // -1 until designed
    double span_end;
    double phi;
    double pcap;           // axial capacity of the governing check
    double p0;             // full axial strength
    double as_ratio;       // As / Ag
    double as;
    double cm_y, cm_z;
    double mcap_z, mcap_y;
    double contour_z, contour_y;
    double mc_z, mc_y;     // magnified moments, -1 none
    double unbraced_y, unbraced_z;
    double k_y, k_z;       // BS 8110 and IS 456: effective length over width and over depth
    double na_y, na_z;     // neutral-axis depths, -999 none
    double mz_p, my_p;     // eccentricities
    int32_t combination;   // governing, 1-based; 0 none
    int32_t station;
    double p, my, mz;
    col_tenstl_term* next_span;
};
using env_col_tenstl_term = col_tenstl_term;

// Shear design of one beam span. Region 0 lies at the span start, region 3 at its end, regions 1
// and 2 between them (four regions per span only). Creation values: -1 for the counts, bars,
// spacings and bounds, 0 for the strain and the strengths.
struct shrstl_term {
    int32_t span;               // 1-based
    int32_t spaces[4];          // number of stirrup spaces
    int32_t bar[4];             // stirrup bar size index
    int32_t spacing[4];         // section units
    double spacing_value[4];    // the same as doubles
    double strain;              // CSA A23.3-04 longitudinal strain of the span
    int32_t bounds[6];          // stations: start 0, end 0, end 1, start 2, start 3, end 3
    double bound_distance[6];   // the same from the face of support at the span start, inches
    double vn[4];               // force units
    double vc[4];
    double vs[4];
    double avs_required[4];     // stirrup area per length, section units
    double avs_provided[4];
    shrstl_term* next;
};

// Shear design of one column span in both directions. Region 0 lies at the span start, region 3
// at its end, regions 1 and 2 between them. Creation values: -1 for the counts, bars, spacings and
// bounds, 0 for the strains and the strengths.
struct col_shrstl_term {
    int32_t span;               // 1-based
    int32_t spaces[4];          // number of tie spaces
    int32_t bar[4];             // tie bar size index
    int32_t spacing[4];         // section units
    double spacing_value[4];
    double strain_y, strain_z;  // CSA A23.3-04 longitudinal strains of the span
    int32_t bounds[6];          // stations: start 0, end 0, end 1, start 2, start 3, end 3
    double vn_y[4], vc_y[4], vs_y[4];   // force units
    double vn_z[4], vc_z[4], vs_z[4];
    double avs_req_y[4], avs_req_z[4];  // tie area per length, section units
    double avs_provided[4];
    col_shrstl_term* next;
};

// Governing unity ratios of a designed beam.
struct uc_group {
    double ratio;
    int32_t station;   // 1-based; 1 at start
    double capacity;   // model moment units
};
struct uc_term {
    uc_group top;
    uc_group bottom;
    uc_group shear;
    double top_moment;
    double bottom_moment;
    double shear_value;
    double phi_top;
    double phi_bottom;
};

// Column results of one combination, and their envelope.
// The governing check of a column over its spans (forces in force units, moments in moment units).
struct conc_col_results {
    double unity_ratio;
    int32_t station;       // 1-based
    double phi;
    double pcap;           // 0 when the check had none
    double mcap_z, mcap_y; // -1 when the check had none
    double contour_z, contour_y;  // -1 when the load contour was not used
    double exponent;
    double p, my, mz;
};
// The enveloped column record: the governing bending check of conc_col_results with its
// combination, and the governing shear check written by the column shear design.
struct env_conc_uc_col_term {
    double unity_ratio;    // bending
    int32_t station;       // 1-based
    double phi;
    double pcap;
    double mcap_z, mcap_y;
    double contour_z, contour_y;
    double exponent;
    double p, my, mz;
    int32_t combination;   // 1-based
    double shear_unity;
    int32_t shear_station; // 1-based
    char shear_direction;  // 'y' or 'z'
    double vn_y, vn_z;     // force units
    double vu_y, vu_z;
};

// Beam tables: state, member; column tables: member, state.
struct conc_unity_row {
    int32_t state;
    int32_t member;
    uc_term* uc;
    int32_t flags;
};
struct conc_col_unity_row {
    int32_t member;
    int32_t state;
    void* uc;          // env_conc_uc_col_term in the envelope table, conc_col_results per combination
    int32_t flags;
};
struct conc_result_row {
    int32_t state;
    int32_t member;
    void* head;        // cur_tenstl_term, col_tenstl_term, shrstl_term or col_shrstl_term chain
};

struct redesign_term {
    int32_t active;    // 1
    int32_t member;
    cur_tenstl_term* head;
};

// Station arrays of member_result_stations + 2 doubles; span arrays of span count + 2 entries.
struct bm_term {
    cur_3D_term* own_3d;       // this member's span terms
    cur_3D_term* floor_3d;     // the copy received from the floor program
    double* i_facelist;
    double* j_facelist;
    int32_t* i_ypntloads;
    int32_t* j_ypntloads;
    int32_t* tension_flag;
    double* pshear_y_max;
    double* pshear_y_min;
    double* pshear_z_max;
    double* pshear_z_min;
    double* pmoment_yy_max;
    double* pmoment_zz_max;
    double* pmoment_yy_min;
    double* pmoment_zz_min;
    double* paxial_max;
    double* paxial_min;
    double* ptorque_max;
    double* ptorque_min;
    double* y_defl_max;
    double* y_defl_min;
    double* z_defl_max;
    double* z_defl_min;
    double* pmoment_top_capacity;  // 210 doubles, allocated by the detail report when absent
    double* pmoment_bot_capacity;
    double* pshear_capacity;
};

struct fnd_bm_term {
    int32_t flags;             // the beam's flag word; 0x10 and 0x2 both set: designed
    double* pshear_y_max;
    double* pshear_y_min;
    double* pshear_z_max;
    double* pshear_z_min;
    double* pmoment_yy_max;
    double* pmoment_zz_max;
    double* pmoment_yy_min;
    double* pmoment_zz_min;
    double* paxial_max;
    double* paxial_min;
    double* ptorque_max;
    double* ptorque_min;
    double ast_req[conc_capacity_stations];
    conc_result_row* tenstl;
    conc_result_row* shrstl;
    conc_unity_row* unity;
};

// Parallel to bm_data and fnd_beams, allocated at first use at full capacity.
extern bm_term* bm_terms;
extern fnd_bm_term* fnd_bm_terms;

// The six per-member tables, member count + 5 rows, index = member number - 1; null when none.
extern conc_unity_row* env_conc_bm_unity_results;
extern conc_result_row* env_conc_bm_tenstl_results;
extern conc_result_row* env_conc_bm_shrstl_results;
extern conc_col_unity_row* env_conc_col_unity_results;
extern conc_result_row* env_conc_col_tenstl_results;
extern conc_result_row* env_conc_col_shrstl_results;
extern int32_t env_conc_table_rows;  // rows of each of the six tables

// Per-combination column tables, one slot per combination; null slots have none.
extern conc_col_unity_row* conc_col_unity_results[conc_combination_slots];    // member count rows
extern conc_result_row* conc_col_tenstl_results[conc_combination_slots];      // member count + 5

// Clear length of the member being designed, inches.
extern double member_clear_length;
// 1 once the result rows of a design are set up.
extern int32_t env_conc_ready;
// Cleared with env_conc_ready: the rectangular section capacity routine's flag.
extern int32_t rect_capacity_flag;
// 1 while a redesign designs one given member.
extern int32_t conc_redesign_active;

// Ensures bm_terms and fnd_bm_terms exist (zeroed).
void alloc_conc_term_tables();

void clear_conc_results();
void clear_env_conc_results();
void alloc_fnd_beam_terms(int32_t beam);
void alloc_beam_face_lists(int32_t member);

// 1 when combination row `combination` (0-based, LC_data) takes part in the concrete design of
// the frame programs: with results read from the results file, by its solve flag when the file
// holds enveloped results and by its solved mark when it holds them per combination; otherwise by
// solution_kind. Always with its concrete design flag and no overstrength factor.
int32_t conc_combination_takes_part(int32_t combination);

void alloc_member_force_results(int32_t member);
void alloc_member_results(int32_t member);
void fill_member_force_results(int32_t member, int32_t combination);
void fill_member_results(int32_t member, int32_t combination);
void fill_member_env_results(int32_t member);
void free_member_results(int32_t member);
void free_member_force_results(int32_t member);

// allocate 1 builds a chain of span_count terms into *head; 0 resets the chain at *head.
void init_tenstl_results(cur_tenstl_term** head, int32_t span_count, int32_t allocate);
void init_col_tenstl_results(col_tenstl_term** head, int32_t span_count);
// Sets a beam span's shear term to its creation values; the link is left alone.
void init_shrstl_term(shrstl_term* term, int32_t span);
// Frees the chain at *head and builds span_count fresh shear terms (spans 1 ..) in its place.
void init_shrstl_results(shrstl_term** head, int32_t span_count);
void init_3d_term_chain(cur_3D_term* head);
// Makes both column tables of combination slot `slot` for the current members (unity rows:
// the member, state 2; tension-steel rows: state 2, the member, no chain); a slot that has them
// keeps them.
void alloc_conc_col_tables(int32_t slot);
void free_conc_col_tables();

void free_conc_result_list_a(cur_tenstl_term* head);
void free_conc_result_list_b(col_tenstl_term* head);
void free_conc_result_list_c(shrstl_term* head);
void free_conc_result_list_d(col_shrstl_term* head);
void free_3d_term_chain(cur_3D_term* head);

// Frees every record and table of the six per-member tables and nulls them; sets
// conc_redesign_active to 0. Run by the results clearing and at exit.
void free_env_conc_results();
