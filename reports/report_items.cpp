#include "reports/report_items.h"

#include "analysis/frame_solution_state.h"
#include "core/product_variant.h"
#include "settings/global_params.h"

std::vector<int32_t> report_item_list;

namespace {

const report_item fnd_items[] = {
    {"Global Parameters", 10000, 24, 1, 160, -1},
    {"Project Grid, Horizontal", 10001, 24, 1, 811, -1},
    {"Project Grid, Vertical", 10002, 24, 1, 812, -1},
    {"Concrete Properties", 10003, 24, 1, 30011, -1},
    {"Design Rules, General", 10004, 24, 1, 605, -1},
    {"Design Rules, Beam Rebar", 10005, 24, 1, 606, -1},
    {"Design Rules, Slab Rebar", 10006, 24, 1, 607, -1},
    {"Design Rules, Footings/PileCap", 10024, 30, 1, 30124, -1},
    {"Design Rules, Pedestal", 10025, 24, 1, 30125, -1},
    {"Footings, General Props", 10023, 24, 1, 30015, -1},
    {"Footings, Geometry", 10007, 24, 1, 697, -1},
    {"Footings, Pedestal", 10008, 24, 1, 30013, -1},
    {"Footings, Soil", 10009, 24, 1, 30010, -1},
    {"Pile Definitions", 10026, 24, 1, 30016, -1},
    {"Pile Cap, General Props", 10027, 24, 1, 30017, -1},
    {"Pile Cap, Geometry", 10028, 24, 1, 30018, -1},
    {"Pile Cap, Pedestal Props", 10029, 24, 1, 30019, -1},
    {"Retain Wall, General", 10030, 25, 1, 30030, -1},
    {"Retain Wall, Geometry", 10031, 25, 1, 30031, -1},
    {"Retain Wall, Soil Props.", 10032, 25, 1, 30032, -1},
    {"Retain Wall, Props.", 10033, 25, 1, 30033, -1},
    {"Retain Wall, Footing", 10034, 25, 1, 30034, -1},
    {"Point Coordinates", 10010, 24, 1, 30000, -1},
    {"Soil Regions", 10011, 24, 1, 30008, -1},
    {"All Support Types", 10012, 24, 1, 30009, -1},
    {"Beams", 10013, 24, 1, 30001, -1},
    {"Pedestals", 10021, 24, 1, 30012, -1},
    {"Load Categories", 10022, 24, 1, 30014, -1},
    {"Point Loads", 10014, 24, 1, 30004, -1},
    {"Line Loads", 10015, 24, 1, 30005, -1},
    {"Area Loads", 10016, 24, 1, 30003, -1},
    {"Slabs", 10017, 24, 1, 30002, -1},
    {"Retain Wall Data", 10035, 23, 1, 30040, -1},
    {"Load Combinations", 10018, 24, 1, 696, -1},
    {"Design Strips", 10020, 24, 1, 30007, -1},
    {"Design Cuts", 10019, 24, 1, 30006, -1},
    {"Point Reactions", 10100, 24, 0, 30110, -1},
    {"Point Deflections", 10101, 24, 0, 30109, -1},
    {"Soil Pressures", 10102, 24, 0, 30103, -1},
    {"Slab Soil Pressures", 10129, 24, 0, 30143, -1},
    {"Footing Soil Pressures", 10130, 24, 0, 30145, -1},
    {"Beam Soil Pressures", 10131, 24, 0, 30144, -1},
    {"Beam Section Forces", 10103, 24, 0, 30104, -1},
    {"Beam Design Results", 10104, 24, 0, 30105, -1},
    {"Beam Reinf, Bending", 10105, 24, 0, 30106, -1},
    {"Beam Reinf, Shear", 10106, 24, 0, 30107, -1},
    {"Ped Design, Values", 10118, 25, 0, 30123, -1},
    {"Ped Design, Punching Shear", 10117, 26, 0, 30120, -1},
    {"Ped Design, Punching Geometries", 10116, 31, 0, 30121, -1},
    {"Pile Results, Design Checks", 10121, 27, 0, 30129, -1},
    {"Pile Results, Punching Shear", 10120, 28, 0, 30126, -1},
    {"Pile Results, Punching Geometries", 10119, 33, 0, 30127, -1},
    {"Pile Cap Results, Checks", 10126, 25, 0, 30135, -1},
    {"Pile Cap Results, Geometry", 10122, 26, 0, 30131, -1},
    {"Pile Cap Results, Steel", 10123, 24, 0, 30132, -1},
    {"Pile Cap Results, Cap Forces", 10124, 28, 0, 30133, -1},
    {"Pile Cap Results, Pedestal", 10125, 26, 0, 30134, -1},
    {"Retain Wall, Footing Design", 10133, 27, 0, 30161, -1},
    {"Retain Wall, Design Results", 10134, 27, 0, 30162, -1},
    {"Retain Wall, Capacity", 10135, 27, 0, 30163, -1},
    {"Retain Wall, Geom. Results", 10136, 27, 0, 30164, -1},
    {"Retain Wall, Steel", 10137, 27, 0, 30165, -1},
    {"Retain Wall, Stability", 10138, 27, 0, 30166, -1},
    {"Design Strip Results", 10108, 24, 0, 30108, -1},
    {"Design Cut Results", 10107, 24, 0, 30102, -1},
    {"Plate Forces", 10109, 24, 0, 30114, -1},
    {"Plate Corner Forces", 10110, 24, 0, 30115, -1},
    {"Footing Results, Geometry", 10111, 25, 0, 900, -1},
    {"Footing Results, Steel", 10112, 24, 0, 901, -1},
    {"Footing Results, Forces", 10113, 24, 0, 902, -1},
    {"Footing Results, Shear Check", 10132, 29, 0, 30147, -1},
    {"Footing Results, Pedestal", 10114, 26, 0, 903, -1},
    {"Footing Results, Safety Factors", 10115, 31, 0, 904, -1},
    {"Slab Overturning SF", 10127, 24, 0, 30141, -1},
    {"Slab Sliding SF", 10128, 24, 0, 30142, -1},
    {"", -1, 0, 0, 0, -1},
};

const report_item floor_items[] = {
    {"Global Parameters", 9800, 24, 1, 160, -1},
    {"Project Grid, Horizontal", 9801, 24, 1, 811, -1},
    {"Project Grid, Vertical", 9802, 24, 1, 812, -1},
    {"Materials, Hot Rolled", 9804, 24, 1, 531, -1},
    {"Materials, Cold Formed", 9805, 24, 1, 532, -1},
    {"Materials,Wood", 9806, 24, 1, 682, -1},
    {"Materials, Concrete", 9841, 24, 1, 533, -1},
    {"Materials, Masonry", 9835, 24, 1, 534, -1},
    {"Materials, General", 9803, 24, 1, 530, -1},
    {"Materials, Custom Wood", 9830, 24, 1, 575, -1},
    {"Deck Props. General", 9807, 24, 1, 706, -1},
    {"Deck Props. Loads", 9809, 24, 1, 708, -1},
    {"Design, Size/UC Limits", 9810, 24, 1, 600, -1},
    {"Design, Deflection Limit", 9811, 24, 1, 601, -1},
    {"Design, Concrete Rebar", 9831, 24, 1, 604, -1},
    {"Design, Wood Diaphragms", 9839, 24, 1, 613, -1},
    {"Wall Design, UC", 9845, 24, 1, 619, -1},
    {"Wall Design, Masonry", 9836, 24, 1, 598, -1},
    {"Wall Design, Masonry In", 9850, 24, 1, 626, -1},
    {"Wall Design, Masonry Lin", 9852, 24, 1, 628, -1},
    {"Wall Design, Masonry Out", 9851, 24, 1, 627, -1},
    {"Wall Design, Wood (Studs)", 9837, 25, 1, 599, -1},
    {"Wall Design, Wood (Fasteners)", 9838, 29, 1, 611, -1},
    {"Wall Design, Concrete (Rebar)", 9842, 29, 1, 617, -1},
    {"Wall Design, Concrete (Cover)", 9843, 29, 1, 618, -1},
    {"Connection Rules", 9848, 24, 1, 622, -1},
    {"Area Loads", 9812, 24, 1, 703, -1},
    {"Area Loads, Other", 9813, 24, 1, 704, -1},
    {"Point Locations", 9814, 24, 1, 702, -1},
    {"Columns, Primary", 9826, 24, 1, 674, -1},
    {"Columns, Steel/Wood", 9829, 24, 1, 677, -1},
    {"Columns, Concrete", 9832, 24, 1, 678, -1},
    {"Columns, Detailing", 9846, 24, 1, 698, -1},
    {"Column Stacks", 9834, 24, 1, 16500, -1},
    {"Wall Panel Params", 9827, 24, 1, 653, -1},
    {"Wall Panel Params, Adv.", 9844, 24, 1, 656, -1},
    {"Beams, Primary", 9815, 24, 1, 670, -1},
    {"Beams, Hot Rolled", 9816, 24, 1, 671, -1},
    {"Beams, Cold Formed", 9817, 24, 1, 672, -1},
    {"Beams, Wood", 9818, 24, 1, 673, -1},
    {"Beams, Concrete", 9833, 24, 1, 679, -1},
    {"Beams, Jointra", 9849, 24, 1, 642, -1},
    {"Beams, Member Detailing", 9847, 24, 1, 669, -1},
    {"Diaphragm Params", 9840, 24, 1, 654, -1},
    {"Point Loads", 9819, 24, 1, 661, -1},
    {"Point Loads, Other", 9820, 24, 1, 662, -1},
    {"Line Loads", 9821, 24, 1, 664, -1},
    {"Line Loads, Other", 9822, 24, 1, 665, -1},
    {"Tapered Area Loads", 9828, 24, 1, 676, -1},
    {"Combinations", 9823, 24, 1, 693, -1},
    {"Combinations, Design", 9824, 24, 1, 694, -1},
    {"Floors", 9825, 24, 1, 709, -1},
    {"Design, Hot Rolled", 9900, 24, 0, 12001, -1},
    {"Design, Cold Formed", 9901, 24, 0, 12002, -1},
    {"Design, Wood", 9902, 24, 0, 12003, -1},
    {"Design, Steel Products", 9904, 24, 0, 12005, -1},
    {"Design, Wood Products", 9903, 24, 0, 12004, -1},
    {"Design, Concrete", 9924, 24, 0, 12006, -1},
    {"Code Checks, Hot Rolled", 9905, 24, 0, 12031, -1},
    {"Code Checks, Cold Formed", 9906, 24, 0, 12032, -1},
    {"Code Checks, Wood", 9907, 24, 0, 12033, -1},
    {"Code Checks, Concrete", 9927, 24, 0, 12034, -1},
    {"Shear, Hot Rolled", 9908, 24, 0, 12021, -1},
    {"Shear, Cold Formed", 9909, 24, 0, 12022, -1},
    {"Shear, Wood", 9910, 24, 0, 12023, -1},
    {"Shear, Concrete", 9926, 24, 0, 12024, -1},
    {"Bending, Hot Rolled", 9911, 24, 0, 12011, -1},
    {"Bending, Cold Formed", 9912, 24, 0, 12012, -1},
    {"Bending, Wood", 9913, 24, 0, 12013, -1},
    {"Bending, Concrete", 9925, 24, 0, 12014, -1},
    {"Deflection, Relative Std", 9914, 24, 0, 12041, -1},
    {"Deflection, Relative Alt", 9915, 24, 0, 12042, -1},
    {"Deflection, Absolute", 9916, 24, 0, 12043, -1},
    {"Beam Vibrations", 9923, 24, 0, 12045, -1},
    {"Beam End Reactions", 9917, 24, 0, 12050, -1},
    {"Col Forces, DL & Other", 9919, 24, 0, 12058, -1},
    {"Col Forces, Floor Live", 9918, 24, 0, 12057, -1},
    {"Col Forces, Roof Live", 9920, 24, 0, 12056, -1},
    {"Col Code Check, Hot Rolled", 9931, 26, 0, 12081, -1},
    {"Col Code Check, Cold Formed", 9932, 27, 0, 12082, -1},
    {"Col Code Check, Wood", 9933, 24, 0, 12083, -1},
    {"Col Code Check, Concrete", 9934, 24, 0, 12084, -1},
    {"Reinf, Beam Bending", 9935, 24, 0, 12121, -1},
    {"Reinf, Beam Shear", 9936, 24, 0, 12122, -1},
    {"Reinf, Col Bending", 9937, 24, 0, 12123, -1},
    {"Reinf, Col Shear", 9938, 24, 0, 12124, -1},
    {"Reinf, Masonry Wall", 9944, 24, 0, 12125, -1},
    {"Reinf, Masonry Lintel", 9945, 24, 0, 12126, -1},
    {"Wall Forces, DL & Other", 9928, 24, 0, 12067, -1},
    {"Wall Forces, Floor Live", 9929, 24, 0, 12068, -1},
    {"Wall Forces, Roof Load", 9930, 24, 0, 12069, -1},
    {"Wall Results, Masonry ASD", 9939, 25, 0, 761, -1},
    {"Wall Results, ASD Lintel", 9940, 24, 0, 763, -1},
    {"Wall Results, Masonry LFRD", 9941, 26, 0, 764, -1},
    {"Wall Results, LRFD Lintel", 9942, 25, 0, 766, -1},
    {"Wall Results, Wood", 9943, 24, 0, 12098, -1},
    {"Wall Results, Wood Header", 9949, 25, 0, 12100, -1},
    {"Wall Panel Conc", 9946, 24, 0, 768, -1},
    {"Wall Panel Conc Reinf", 9947, 24, 0, 12127, -1},
    {"Connection Results", 9948, 24, 0, 592, -1},
    {"Material Take Off", 9921, 24, 0, 12060, -1},
    {"Warning Log", 9922, 24, 0, 12061, -1},
    {"", -1, 0, 0, 0, -1},
};

const report_item frame_items[] = {
    {"Global Parameters", 7583, 24, 1, 160, -1},
    {"Project Grid, Horizontal", 9801, 24, 1, 811, -1},
    {"Project Grid, Vertical", 9802, 24, 1, 812, -1},
    {"Materials, Hot Rolled", 7629, 24, 1, 531, -1},
    {"Materials, Cold Formed", 7630, 24, 1, 532, -1},
    {"Materials,Wood", 7590, 24, 1, 682, -1},
    {"Materials, Concrete", 7634, 24, 1, 533, -1},
    {"Materials, Masonry", 7661, 24, 1, 534, -1},
    {"Materials, Aluminum", 7678, 24, 1, 535, -1},
    {"Materials, General", 7584, 24, 1, 530, -1},
    {"Materials, Custom Wood", 7646, 24, 1, 575, -1},
    {"Section Set, Hot Rolled", 7626, 24, 1, 540, -1},
    {"Section Set, Cold Formed", 7627, 24, 1, 541, -1},
    {"Section Set, Wood", 7628, 24, 1, 542, -1},
    {"Section Set, Concrete", 7635, 24, 1, 544, -1},
    {"Section Set, Aluminum", 7677, 24, 1, 571, -1},
    {"Section Set, General", 7585, 24, 1, 543, -1},
    {"Design, Size/UC Limits", 7591, 24, 1, 602, -1},
    {"Design, Concrete Rebar", 7643, 24, 1, 603, -1},
    {"Wall Design, UC", 7694, 24, 1, 619, -1},
    {"Wall Design, Masonry", 7660, 24, 1, 608, -1},
    {"Wall Design, Masonry In", 7699, 24, 1, 623, -1},
    {"Wall Design, Masonry Out", 7700, 24, 1, 624, -1},
    {"Wall Design, Masonry Lin", 7701, 24, 1, 625, -1},
    {"Wall Design, Wood (Studs)", 7662, 25, 1, 609, -1},
    {"Wall Design, Wood (Fasteners)", 7663, 29, 1, 612, -1},
    {"Wall Design, Concrete (Rebar)", 7688, 29, 1, 617, -1},
    {"Wall Design, Concrete (Cover)", 7689, 29, 1, 618, -1},
    {"Seismic Design, Frame/Col", 7681, 25, 1, 614, -1},
    {"Seismic Design, Beam", 7682, 24, 1, 615, -1},
    {"Seismic Design, Brace", 7683, 24, 1, 616, -1},
    {"Connection Rules", 7695, 24, 1, 622, -1},
    {"Footings, Geometry", 7647, 24, 1, 685, -1},
    {"Footings, Pedestal", 7648, 24, 1, 686, -1},
    {"Footings, Soil", 7649, 24, 1, 687, -1},
    {"Joint Coordinates", 7586, 24, 1, 550, -1},
    {"Boundary Conditions", 7587, 24, 1, 570, -1},
    {"Diaphragms", 7593, 24, 1, 680, -1},
    {"Members, Primary", 7588, 24, 1, 580, -1},
    {"Members, Advanced", 7631, 24, 1, 581, -1},
    {"Members, Hot Rolled", 7589, 24, 1, 582, -1},
    {"Members, Cold Formed", 7632, 24, 1, 583, -1},
    {"Members, Wood", 7633, 24, 1, 584, -1},
    {"Members, Con. Beam", 7655, 24, 1, 586, -1},
    {"Members, Con. Col", 7636, 24, 1, 587, -1},
    {"Members, Aluminum", 7679, 24, 1, 589, -1},
    {"Members, Detailing", 9854, 24, 1, 588, -1},
    {"Plates", 7592, 24, 1, 650, -1},
    {"Plates, Advanced", 9853, 24, 1, 651, -1},
    {"Wall Panels", 7659, 24, 1, 652, -1},
    {"Wall Panels, Advanced", 7690, 24, 1, 655, -1},
    {"Joint Loads", 7596, 24, 1, 610, -1},
    {"Point Loads", 7597, 24, 1, 620, -1},
    {"Point Loads, Wall Panel", 7672, 24, 1, 621, -1},
    {"Dist. Loads", 7619, 24, 1, 635, -1},
    {"Dist. Loads, Wall Panel", 7673, 24, 1, 636, -1},
    {"Area Loads", 7622, 24, 1, 637, -1},
    {"Surface Loads, Plates", 7599, 24, 1, 660, -1},
    {"Surface Loads, Walls", 7674, 24, 1, 659, -1},
    {"Basic Load Cases", 7595, 24, 1, 700, -1},
    {"Moving Loads", 7600, 24, 1, 681, -1},
    {"Combinations", 7602, 24, 1, 640, -1},
    {"Combinations, Design", 7645, 24, 1, 641, -1},
    {"Spectra Scaling Factor", 7656, 24, 1, -1, -1},
    {"Dynamics Input", 7601, 24, 1, -1, -1},
    {"Reactions", 7604, 24, 0, 720, 881},
    {"Reactions, Overstrength", 7687, 24, 0, 916, 917},
    {"Joint Deflections", 7603, 24, 0, 710, 880},
    {"Story Drift", 7605, 24, 0, 730, 882},
    {"Member Forces", 7608, 24, 0, 760, 883},
    {"Member Stresses", 7609, 24, 0, 770, 884},
    {"Member Torsion", 7611, 24, 0, 790, 886},
    {"Member Deflections", 7610, 24, 0, 780, 885},
    {"Suggested Shapes", 7606, 24, 0, 740, -1},
    {"Design Results, Hot Rolled", 7612, 26, 0, -2, -2},
    {"Design Results, Cold Formed", 7623, 27, 0, 810, 894},
    {"Design Results, Wood", 7613, 24, 0, 804, 890},
    {"Design Results, Con. Beam", 7637, 25, 0, 791, -1},
    {"Design Results, Con. Col", 7638, 24, 0, 792, -1},
    {"Design Results, Aluminum", 7680, 24, 0, 912, 911},
    {"Seis. Detailing, Cols", 7684, 24, 0, 913, -1},
    {"Seis. Detailing, Beams", 7685, 24, 0, 914, -1},
    {"Seis. Detailing, Braces", 7686, 24, 0, 915, -1},
    {"Connection Results", 7697, 24, 0, 594, -1},
    {"Reinforcing, Beam Bend", 7639, 24, 0, 970, -1},
    {"Reinforcing, Beam Shear", 7640, 24, 0, 971, -1},
    {"Reinforcing, Col Bend", 7641, 24, 0, 972, -1},
    {"Reinforcing, Col Shear", 7642, 24, 0, 973, -1},
    {"Reinforcing, Con. Wall", 7693, 24, 0, 976, -1},
    {"Reinforcing, Mas. Wall", 7670, 24, 0, 974, -1},
    {"Reinforcing, Lintel", 7671, 24, 0, 975, -1},
    {"Plate Stresses", 7614, 24, 0, 805, 891},
    {"Plate Forces", 7615, 24, 0, 806, 892},
    {"Plate Corner Forces", 7616, 24, 0, 807, 893},
    {"Solid Stresses", 7657, 24, 0, 799, 879},
    {"Solid Principal Stresses", 7658, 24, 0, 798, 878},
    {"Wall, Concrete In Plane", 7691, 24, 0, 758, -1},
    {"Wall, Concrete Out Plane", 7692, 24, 0, 759, -1},
    {"Wall, ASD Mas. In Plane", 7664, 24, 0, 750, -1},
    {"Wall, ASD Mas. Out Plane", 7665, 24, 0, 751, -1},
    {"Wall, ASD Lintel", 7666, 24, 0, 752, -1},
    {"Wall, Strength Mas. In Plane", 7667, 28, 0, 753, -1},
    {"Wall, Stength Mas. Out Plane", 7668, 28, 0, 754, -1},
    {"Wall, Stength Lintel", 7669, 24, 0, 755, -1},
    {"Wall, Wood Axial", 7675, 24, 0, 756, -1},
    {"Wall Wood In Plane", 7676, 24, 0, 757, -1},
    {"Wall Wood Header", 7704, 24, 0, 918, -1},
    {"Material Take Off", 7607, 24, 0, 12060, -1},
    {"Frequencies", 7617, 24, 0, 808, 0},
    {"Mode Shapes", 7618, 24, 0, 809, 0},
    {"Footing Results, Geometry", 7650, 25, 0, 900, -1},
    {"Footing Results, Steel", 7651, 24, 0, 901, -1},
    {"Footing Results, Forces", 7652, 24, 0, 902, -1},
    {"Footing Results, Pedestal", 7653, 25, 0, 903, -1},
    {"Footing Results, Safety Factors", 7654, 31, 0, 904, -1},
    {"Warning Log", 7644, 24, 0, 12061, -1},
    {"", -1, 0, 0, 0, -1},
};

// The hot-rolled code check table by steel code: by combination and with envelope results.
int32_t hot_rolled_check_table(int32_t code, bool envelope)
{
    switch (code) {
    case 2: case 3: case 303: case 304: case 403: case 404: return envelope ? 888 : 802;
    case 7: case 71: case 72: return envelope ? 889 : 803;
    case 5: return envelope ? 895 : 712;
    case 8: return envelope ? 896 : 713;
    case 81: case 300: case 305: return envelope ? 897 : 714;
    case 301: return envelope ? 898 : 715;
    case 302: return envelope ? 899 : 716;
    default: return envelope ? 887 : 801;
    }
}

int32_t table_of(const report_item& item)
{
    const bool envelope = envelope_solution_done != 0;
    if (item.table == -2)
        return hot_rolled_check_table(global_params.steel_code, envelope);
    if (envelope && item.envelope_table != -1)
        return item.envelope_table;
    return item.table;
}

const report_item* find_item(const report_item* table, int32_t id)
{
    for (const report_item* item = table; item->id != -1; ++item)
        if (item->id == id)
            return item;
    return nullptr;
}

std::vector<int32_t> ids_of_kind(const report_item* table, int32_t kind)
{
    std::vector<int32_t> ids;
    for (const report_item* item = table; item->id != -1; ++item)
        if (kind < 0 || item->kind == kind)
            ids.push_back(item->id);
    return ids;
}

std::vector<int32_t> id_range(int32_t first, int32_t last)
{
    std::vector<int32_t> ids;
    for (int32_t id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

std::vector<int32_t> joined(std::vector<int32_t> a, const std::vector<int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Ids a fixed list names that the item table does not hold are left out.
std::vector<int32_t> held(const report_item* table, const std::vector<int32_t>& ids)
{
    std::vector<int32_t> kept;
    for (int32_t id : ids)
        if (find_item(table, id))
            kept.push_back(id);
    return kept;
}

const std::vector<int32_t> two_d_input = {
    7583, 7584, 7629, 7630, 7590, 7646, 7634, 7678, 7585, 7626, 7627, 7628, 7635, 7677, 7588, 7631, 7586, 7587,
    7589, 7632, 7633, 7636, 7655, 7679, 7591, 7643, 7592, 7596, 7597, 7672, 7598, 7594, 7619, 7673, 7600, 7595,
    7602, 7645, 7601, 7647, 7648, 7649, 7659, 7660, 7661, 7662, 7663, 7688, 7689, 7690, 7694, 7699, 7700, 7701};
const std::vector<int32_t> two_d_output = {
    7603, 7604, 7605, 7608, 7609, 7610, 7612, 7623, 7613, 7637, 7638, 7639, 7640, 7680, 7641, 7642, 7606, 7607, 7614,
    7615, 7616, 7617, 7618, 7644, 7664, 7665, 7666, 7667, 7668, 7669, 7670, 7671, 7675, 7676, 7691, 7693, 7704};
const std::vector<int32_t> two_d_all = {
    7583, 7584, 7629, 7630, 7590, 7646, 7634, 7678, 7585, 7626, 7627, 7628, 7635, 7677, 7588, 7631, 7586, 7587, 7589,
    7632, 7633, 7636, 7655, 7679, 7591, 7643, 7592, 7596, 7597, 7672, 7598, 7594, 7619, 7673, 7600, 7595, 7602, 7645,
    7601, 7647, 7648, 7649, 7603, 7604, 7605, 7608, 7609, 7610, 7612, 7623, 7613, 7637, 7638, 7680, 7639, 7640, 7641,
    7642, 7606, 7607, 7614, 7615, 7616, 7617, 7618, 7644, 7659, 7660, 7661, 7662, 7663, 7664, 7665, 7666, 7667, 7668,
    7669, 7670, 7671, 7675, 7676, 7688, 7689, 7690, 7691, 7693, 7694, 7699, 7700, 7701, 7704};

} // namespace

const report_item* report_item_table(int32_t variant)
{
    switch (variant) {
    case 0: return floor_items;
    case 1: case 2: return frame_items;
    default: return fnd_items;
    }
}

int32_t report_item_count(int32_t variant)
{
    int32_t n = 0;
    for (const report_item* item = report_item_table(variant); item->id != -1; ++item)
        ++n;
    return n;
}

int32_t report_item_sheet(int32_t item_id)
{
    if (const report_item* item = find_item(report_item_table(product_variant), item_id))
        return table_of(*item);
    if (product_variant == 0) {
        // The floor program also prints the frame programs' material and footing items.
        switch (item_id) {
        case 7634: return 533;
        case 7661: return 534;
        case 7678: return 535;
        default:
            if (item_id >= 7650 && item_id <= 7654)
                return 900 + (item_id - 7650);
        }
    }
    return 0;
}

std::vector<named_report> builtin_named_reports(int32_t variant)
{
    const report_item* table = report_item_table(variant);
    std::vector<int32_t> input, output, all;
    if (variant == 3) {
        input = joined({10000, 10001, 10002, 10003, 10004, 10005, 10006, 10024, 10025, 10007, 10008, 10009},
                       joined(id_range(10011, 10023), id_range(10026, 10035)));
        output = joined(id_range(10103, 10108), id_range(10111, 10138));
        all = joined(input, output);
    } else if (variant == 1) {
        input = held(table, two_d_input);
        output = held(table, two_d_output);
        all = held(table, two_d_all);
    } else {
        input = ids_of_kind(table, 1);
        output = ids_of_kind(table, 0);
        all = ids_of_kind(table, -1);
    }
    return {{"All Input", input}, {"All Output", output}, {"All Input and Output", all}, {"None", {}}};
}
