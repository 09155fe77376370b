/*
 * Holds the rows that declare record classes when a part becomes an assembly, and picks the OCC
 * rows for its version. The main segment has one table for all versions before NX 10, told apart
 * by the versions column, while the OCC segment has a table for each group of versions with a
 * similar class list. The old component builder declares the OCC rows right after it has made the
 * root occurrence, then finds several of the classes by name and creates objects of them, so it
 * depends on these rows being present.
 */
#include "assembly/components/schema_tables.h"

#include <iterator>

namespace Tessra {
namespace {

// clang-format off
// The columns: versions, class, module, module version, class number, anchor, parent, class ids.

// The main segment before NX 10.
constexpr ClassDeclaration kOldMainClasses[] = {
  {Only(kV15), "CSMEM",     "RM_complex", 1, 832,  "RM_one_complex_record_area"},
  {Only(kNx1), "PLIST",     "PLIST",      1, 1000, "CSYSTEM"},
  {Only(kNx1), "CSET",      "CSET",       4, 100,  "ES_base_reference_set"},
  {Only(kNx1), "REPRT",     "REPRT",      1, 1000, "SO"},
  {UpTo(kNx1), "RPMEMB",    "RM_complex", 1, 799,  "ANNOT_root"},
  {UpTo(kNx1), "RPMODS",    "RM_complex", 1, 221,  "RPMEMB"},
  {UpTo(kNx1), "RPXTRA",    "RM_complex", 1, 800,  "RPMODS"},
  {Only(kNx3), "CSET",      "CSET",       4, 100,  "LIGHT_source"},
  {Only(kNx5), "UGS::CSET", "UGS::CSET",  4, 100,  "UGS::ASSY_reference_design"},
  {Only(kNx7), "UGS::CSET", "UGS::CSET",  4, 100,  "UGS::Assy::ReferenceSet"},
  {Only(kNx8), "UGS::CSET", "UGS::CSET",  4, 100,  "UGS::LIGHT_source"},
};
// The eleven rows give four classes to V15, six to NX 1 and one to each of NX 3, NX 5, NX 7 and NX
// 8. V15 takes CSMEM and the three UpTo(kNx1) rows; NX 1 takes those three too, with PLIST, CSET
// and REPRT. V15 has no row for PLIST or CSET, as it writes the parts list and the sets as
// ug_RmEntity. CSET keeps module version 4 and class number 100 in its five rows; it is repeated
// because its anchor differs each time, and from NX 5 its name has the prefix as well.
static_assert(std::size(kOldMainClasses) == 11);

// The OCC segment of V15.
constexpr ClassDeclaration kV15Classes[] = {
  {kAlways, "RM_link_record_area",        "RM",         12, 1200, "OCC_part_occurrence"},
  {kAlways, "RM_one_complex_record_area", "RM",         12, 1500, "RM_link_record_area"},
  {kAlways, "RM_one_link_record_area",    "RM",         12, 1100, "RM_one_complex_record_area"},
  {kAlways, "BBOXVL",                     "RM_complex", 1,  851,  "RM_one_link_record_area"},
  {kAlways, "ATTDIS",                     "RM_complex", 1,  16,   "BBOXVL"},
  {kAlways, "RM_entity",                  "RM",         12, 200,  "OM_subobject"},
  {kAlways, "RM_displayable_entity",      "RM",         12, 300,  "RM_entity"},
  {kAlways, "RM_record_area",             "RM",         12, 400,  "RM_displayable_entity"},
  {kAlways, "RM_complex_record",          "RM",         12, 1400, "RM_record_area"},
};
// The rows form two runs in which a row's anchor is the class of the row above. Five start from
// OCC_part_occurrence, whose record the builder has already used for the root, and four start from
// OM_subobject; neither of these two has a row here. Whoever removes or moves a row must therefore
// also change the anchor of the one that follows it: without BBOXVL, for instance, ATTDIS would
// name a class that the table no longer declares. The assertion catches a lost or doubled row but
// not a wrong anchor.
static_assert(std::size(kV15Classes) == 9);

// The OCC segment of NX 1.
constexpr ClassDeclaration kNx1Classes[] = {
  {kAlways, "OM_2hash_set",               "OM",         1,  170,   "OCC_part_occurrence"},
  {kAlways, "OCC_part_reference",         "OCC",        62, 14300, "OM_2hash_set"},
  {kAlways, "RM_one_complex_record_area", "RM",         21, 1500,  "OCC_part_reference"},
  {kAlways, "RM_one_link_record_area",    "RM",         21, 1100,  "RM_one_complex_record_area"},
  {kAlways, "BBOXVL",                     "RM_complex", 1,  851,   "RM_one_link_record_area"},
  {kAlways, "ATTDIS",                     "RM_complex", 1,  16,    "BBOXVL"},
  {kAlways, "RM_entity",                  "RM",         21, 200,   "OM_subobject"},
  {kAlways, "RM_displayable_entity",      "RM",         21, 300,   "RM_entity"},
  {kAlways, "OM_set",                     "OM",         1,  160,   "RM_displayable_entity"},
  {kAlways, "ES_part_attribute",          "ES_base",    10, 701,   "OM_set"},
  {kAlways, "RM_record_area",             "RM",         21, 400,   "ES_part_attribute"},
  {kAlways, "RM_complex_record",          "RM",         21, 1400,  "RM_record_area"},
};
// Against V15, RM_link_record_area is gone, and OM_2hash_set, OCC_part_reference, OM_set and
// ES_part_attribute are new: 9 - 1 + 4 = 12. The classes that stay keep their class numbers, while
// the version of module RM goes from 12 to 21. That version belongs to the module and not to the
// class, so it has to be the same in all seven of its rows; a change to one of them means a change
// to them all. The two runs of anchors now have six rows each, and the new classes are linked into
// them.
static_assert(std::size(kNx1Classes) == 12);

// The OCC segment of NX 3.
constexpr ClassDeclaration kNx3Classes[] = {
  {kAlways, "OM_2hash_set",                "OM",         1,  170,   "OCC_part_occurrence"},
  {kAlways, "CONFG_manager",               "CONFG",      16, 4000,  "OM_2hash_set"},
  {kAlways, "OM_hash_set",                 "OM_BASIC",   6,  400,   "CONFG_manager"},
  {kAlways, "CONFG_position_cache",        "CONFG",      16, 2000,  "OM_hash_set"},
  {kAlways, "CONFG_configuration",         "CONFG",      16, 3000,  "CONFG_position_cache"},
  {kAlways, "CONFG_instance_position_set", "CONFG",      16, 10000, "CONFG_configuration"},
  {kAlways, "OM_tag_object_map",           "OM_maps",    10, 1100,  "CONFG_instance_position_set"},
  {kAlways, "OM_tag_int_map",              "OM_maps",    10, 310,   "OM_tag_object_map"},
  {kAlways, "OCC_part_reference",          "OCC",        71, 14300, "OM_tag_int_map"},
  {kAlways, "OM_opt_pointer_value",        "OM",         1,  338,   "OCC_part_reference"},
  {kAlways, "RM_one_complex_record_area",  "RM",         26, 1500,  "OM_opt_pointer_value"},
  {kAlways, "MASSPR",                      "RM_complex", 1,  906,   "RM_one_complex_record_area"},
  {kAlways, "BBOXVL",                      "RM_complex", 1,  851,   "MASSPR"},
  {kAlways, "ATTDIS",                      "RM_complex", 1,  16,    "BBOXVL"},
  {kAlways, "RM_entity",                   "RM",         26, 200,   "OM_subobject"},
  {kAlways, "RM_displayable_entity",       "RM",         26, 300,   "RM_entity"},
  {kAlways, "OM_set",                      "OM",         1,  160,   "RM_displayable_entity"},
  {kAlways, "CONFG_position_set",          "CONFG",      16, 1000,  "OM_set"},
  {kAlways, "OM_index_for_tag_map",        "OM_maps",    10, 200,   "CONFG_position_set"},
  {kAlways, "OM_index_for_map",            "OM_maps",    10, 100,   "OM_index_for_tag_map"},
  {kAlways, "CONFG_data",                  "CONFG",      16, 8000,  "OM_index_for_map"},
  {kAlways, "ES_part_attribute",           "ES_base",    13, 701,   "CONFG_data"},
  {kAlways, "OM_opt_att_value",            "OM",         1,  289,   "ES_part_attribute"},
  {kAlways, "RM_record_area",              "RM",         26, 400,   "OM_opt_att_value"},
  {kAlways, "RM_complex_record",           "RM",         26, 1400,  "RM_record_area"},
};
// Against NX 1, RM_one_link_record_area is gone and fourteen classes are new: 12 - 1 + 14 = 25.
// Seven of the new ones are those of the builder's kArrangementObjects, from which it makes twelve
// untagged objects for a new assembly. Six of these names differ from the later ones just by the
// UGS:: prefix; OM_hash_set differs further, which is why the builder lists its plain name.
// CONFG_component_data has no row here: the builder declares it itself, anchored on
// OM_tag_object_map and with module version 16, which must agree with the CONFG rows above.
static_assert(std::size(kNx3Classes) == 25);

// The OCC segment of NX 5 to NX 8.
constexpr ClassDeclaration kNx5Classes[] = {
  {kAlways,    "UGS::OM::OldHashSet",              "UGS::OM::Meta",   1,                                    170,   "UGS::OCC_part_occurrence"},
  {kAlways,    "UGS::CONFG_manager",               "UGS::CONFG",      {{kNx5, 17}, {kNx7, 19}},             4000,  "UGS::OM::OldHashSet"},
  {kAlways,    "UGS::OM::HashSet",                 "UGS::OM::Basic",  {{kNx5, 9}, {kNx8, 10}},              400,   "UGS::CONFG_manager"},
  {kAlways,    "UGS::CONFG_position_cache",        "UGS::CONFG",      {{kNx5, 17}, {kNx7, 19}},             2000,  "UGS::OM::HashSet"},
  {kAlways,    "UGS::CONFG_configuration",         "UGS::CONFG",      {{kNx5, 17}, {kNx7, 19}},             3000,  "UGS::CONFG_position_cache"},
  {kAlways,    "UGS::CONFG_instance_position_set", "UGS::CONFG",      {{kNx5, 17}, {kNx7, 19}},             10000, "UGS::CONFG_configuration"},
  {kAlways,    "UGS::OM_tag_object_map",           "UGS::OM_maps",    {{kNx5, 11}, {kNx8, 13}},             1100,  "UGS::CONFG_instance_position_set"},
  {kAlways,    "UGS::OM_tag_int_map",              "UGS::OM_maps",    {{kNx5, 11}, {kNx8, 13}},             310,   "UGS::OM_tag_object_map"},
  {kAlways,    "UGS::OCC_part_reference",          "UGS::OCC",        {{kNx5, 81}, {kNx7, 85}, {kNx8, 92}}, 14300, "UGS::OM_tag_int_map"},
  {kAlways,    "UGS::OM::OptPointerValue",         "UGS::OM::Meta",   1,                                    338,   "UGS::OCC_part_reference"},
  {kAlways,    "UGS::RM_one_complex_record_area",  "UGS::RM",         {{kNx5, 30}, {kNx7, 32}, {kNx8, 34}}, 1500,  "UGS::OM::OptPointerValue"},
  {Only(kNx8), "UGS::OCC_instance",                "UGS::OCC",        92,                                   300,   "UGS::OM::SubObject"},
  {kAlways,    "UGS::MASSPR",                      "UGS::RM_complex", {{kNx5, 1}, {kNx8, 2}},               906,   "UGS::RM_one_complex_record_area"},
  {kAlways,    "UGS::BBOXVL",                      "UGS::RM_complex", {{kNx5, 1}, {kNx8, 2}},               851,   "UGS::MASSPR"},
  {kAlways,    "UGS::ATTDIS",                      "UGS::RM_complex", {{kNx5, 1}, {kNx8, 2}},               16,    "UGS::BBOXVL"},
  {UpTo(kNx7), "UGS::RM_entity",                   "UGS::RM",         {{kNx5, 30}, {kNx7, 32}},             200,   "UGS::OM::SubObject"},
  {Only(kNx8), "UGS::RM_entity",                   "UGS::RM",         34,                                   200,   "UGS::OCC_instance"},
  {kAlways,    "UGS::RM_displayable_entity",       "UGS::RM",         {{kNx5, 30}, {kNx7, 32}, {kNx8, 34}}, 300,   "UGS::RM_entity"},
  {kAlways,    "UGS::OM::Set",                     "UGS::OM::Meta",   1,                                    160,   "UGS::RM_displayable_entity"},
  {kAlways,    "UGS::CONFG_position_set",          "UGS::CONFG",      {{kNx5, 17}, {kNx7, 19}},             1000,  "UGS::OM::Set"},
  {kAlways,    "UGS::OM_index_for_tag_map",        "UGS::OM_maps",    {{kNx5, 11}, {kNx8, 13}},             200,   "UGS::CONFG_position_set"},
  {kAlways,    "UGS::OM_index_for_map",            "UGS::OM_maps",    {{kNx5, 11}, {kNx8, 13}},             100,   "UGS::OM_index_for_tag_map"},
  {kAlways,    "UGS::CONFG_data",                  "UGS::CONFG",      {{kNx5, 17}, {kNx7, 19}},             8000,  "UGS::OM_index_for_map"},
  {kAlways,    "UGS::ES_part_attribute",           "UGS::ES_base",    13,                                   701,   "UGS::CONFG_data"},
  {kAlways,    "UGS::OM::OptAttValue",             "UGS::OM::Meta",   1,                                    289,   "UGS::ES_part_attribute"},
  {kAlways,    "UGS::RM_record_area",              "UGS::RM",         {{kNx5, 30}, {kNx7, 32}, {kNx8, 34}}, 400,   "UGS::OM::OptAttValue"},
  {kAlways,    "UGS::RM_complex_record",           "UGS::RM",         {{kNx5, 30}, {kNx7, 32}, {kNx8, 34}}, 1400,  "UGS::RM_record_area"},
};
// Not every row applies to every version. NX 5 and NX 7 get 25 rows, the classes of NX 3 in the
// same order and with the same class numbers; NX 8 gets 26, since UGS::OCC_instance comes in. That
// class stands between UGS::OM::SubObject and UGS::RM_entity, so the latter needs a second row
// with another anchor. A list of module versions gives the value from the named version on: NX 8
// has no entry of its own for UGS::CONFG and keeps the 19 of NX 7. The builder's row for
// UGS::CONFG_component_data repeats that list and must be kept equal.
static_assert(std::size(kNx5Classes) == 27);

// The OCC segment of NX 10 and NX 12.
constexpr ClassDeclaration kNx10Classes[] = {
  {kAlways, "UGS::OM::OldHashSet",                          "UGS::OM::Meta",                                 1,                            170,   "UGS::OCC_part_occurrence",                     "UGS::OM::Set",               {0xEB0C3129, 0x8E21FCD3}},
  {kAlways, "UGS::CONFG_manager",                           "UGS::CONFG",                                    20,                           4000,  "UGS::OM::OldHashSet",                          "UGS::OM::TaggedObject",      {0x1892935E, 0xC196E58F}},
  {kAlways, "UGS::Assy::Core::OrderManager",                kOwnModule,                                      2,                            1000,  "UGS::CONFG_manager",                           "UGS::OM::TaggedObject",      {0x7D2F5FF5, 0xB0411DB8}},
  {kAlways, "UGS::Assy::Core::ChronologicalComponentOrder", "UGS::Assy::Core::SystemDefinedComponentOrders", 2,                            1000,  "UGS::Assy::Core::OrderManager",                "UGS::Assy::Core::Order",     {0x7BCC2233, 0x02CC5D05}},
  {kAlways, "UGS::Assy::Core::AlphanumericComponentOrder",  "UGS::Assy::Core::SystemDefinedComponentOrders", 2,                            3000,  "UGS::Assy::Core::ChronologicalComponentOrder", "UGS::Assy::Core::Order",     {0xD5A09672, 0x02CC5D05}},
  {kAlways, "UGS::Assy::Core::AlphabeticComponentOrder",    "UGS::Assy::Core::SystemDefinedComponentOrders", 2,                            4000,  "UGS::Assy::Core::AlphanumericComponentOrder",  "UGS::Assy::Core::Order",     {0x37C5B268, 0x02CC5D05}},
  {kAlways, "UGS::OM::HashSet",                             "UGS::OM::Basic",                                10,                           400,   "UGS::Assy::Core::AlphabeticComponentOrder",    "UGS::OM::Set",               {0x82D6CA0D, 0xB0D8B6A9}},
  {kAlways, "UGS::CONFG_position_cache",                    "UGS::CONFG",                                    20,                           2000,  "UGS::OM::HashSet",                             "UGS::OM::TaggedObject",      {0xECB968D9, 0x8C4E07E0}},
  {kAlways, "UGS::CONFG_configuration",                     "UGS::CONFG",                                    20,                           3000,  "UGS::CONFG_position_cache",                    "UGS::OM::VersionedObject",   {0x9F3F4632, 0xE1B9D37B}},
  {kAlways, "UGS::CONFG_instance_position_set",             "UGS::CONFG",                                    20,                           10000, "UGS::CONFG_configuration",                     "UGS::CONFG_position_set",    {0x8DB6ACDC, 0x02CC5D05}},
  {kAlways, "UGS::OM_tag_object_map",                       "UGS::OM_maps",                                  {{kNx10, 16}, {kNx12, 21}},   1100,  "UGS::CONFG_instance_position_set",             "UGS::OM_index_for_tag_map",  {0x2BAAC3F1, 0xF2E8E915}},
  {kAlways, "UGS::CONFG_component_data",                    "UGS::CONFG",                                    20,                           5000,  "UGS::OM_tag_object_map",                       "UGS::CONFG_data",            {0xAAA7FAF4, 0xCF6224D1}},
  {kAlways, "UGS::OM_tag_int_map",                          "UGS::OM_maps",                                  {{kNx10, 16}, {kNx12, 21}},   310,   "UGS::CONFG_component_data",                    "UGS::OM_index_for_tag_map",  {0x316F9367, 0x9F9CE3C2}},
  {kAlways, "UGS::OM::OptPointerValue",                     "UGS::OM::Meta",                                 1,                            338,   "UGS::OCC_part_reference",                      "UGS::OM::OptAttValue",       {0x7BD9A02B, 0x18658503}},
  {kAlways, "UGS::RM_one_complex_record_area",              "UGS::RM",                                       {{kNx10, 40}, {kNx12, 44}},   1500,  "UGS::OM::OptPointerValue",                     "UGS::RM_record_area",        {0xB908EB83, 0x470557A5}},
  {kAlways, "UGS::MASSPR",                                  "UGS::RM_complex",                               2,                            906,   "UGS::RM_one_complex_record_area",              "UGS::RM_complex_record",     {0xBECDAE23, 0x9523B99D}},
  {kAlways, "UGS::BBOXVL",                                  "UGS::RM_complex",                               2,                            851,   "UGS::MASSPR",                                  "UGS::RM_complex_record",     {0x17033CA7, 0x1C1A2813}},
  {kAlways, "UGS::ATTDIS",                                  "UGS::RM_complex",                               2,                            16,    "UGS::BBOXVL",                                  "UGS::RM_complex_record",     {0xF4AA4D81, 0x400DD3D2}},
  {kAlways, "UGS::OCC_instance",                            "UGS::OCC",                                      {{kNx10, 100}, {kNx12, 109}}, 300,   "UGS::OM::SubObject",                           "UGS::RM_entity",             {0x06E2188A, 0x530349E3}},
  {kAlways, "UGS::RM_entity",                               "UGS::RM",                                       {{kNx10, 40}, {kNx12, 44}},   200,   "UGS::OCC_instance",                            "UGS::OM::VersionedObject",   {0xAFE48828, 0x7FA4E228}},
  {kAlways, "UGS::RM_displayable_entity",                   "UGS::RM",                                       {{kNx10, 40}, {kNx12, 44}},   300,   "UGS::RM_entity",                               "UGS::RM_entity",             {0x79E80F20, 0xA6D8325F}},
  {kAlways, "UGS::OM::Set",                                 "UGS::OM::Meta",                                 1,                            160,   "UGS::RM_displayable_entity",                   "UGS::OM::TaggedObject",      {0x702B746F, 0xD802AE01}},
  {kAlways, "UGS::Assy::Core::Order",                       kOwnModule,                                      2,                            1000,  "UGS::OM::Set",                                 "UGS::OM::VersionedObject",   {0xF16BBFAD, 0xA3FCC6C8}},
  {kAlways, "UGS::CONFG_position_set",                      "UGS::CONFG",                                    20,                           1000,  "UGS::Assy::Core::Order",                       "UGS::OM::TaggedObject",      {0x235F19F4, 0x58C8AB09}},
  {kAlways, "UGS::OM_index_for_tag_map",                    "UGS::OM_maps",                                  {{kNx10, 16}, {kNx12, 21}},   200,   "UGS::CONFG_position_set",                      "UGS::OM_index_for_map",      {0xF4007F88, 0x07117C7E}},
  {kAlways, "UGS::OM_index_for_map",                        "UGS::OM_maps",                                  {{kNx10, 16}, {kNx12, 21}},   100,   "UGS::OM_index_for_tag_map",                    "UGS::OM::TaggedObject",      {0x3937A1F3, 0x7B33238B}},
  {kAlways, "UGS::CONFG_data",                              "UGS::CONFG",                                    20,                           8000,  "UGS::OM_index_for_map",                        "UGS::OM::VersionedObject",   {0x536160C5, 0x02CC5D05}},
  {kAlways, "UGS::ES_part_attribute",                       "UGS::ES_base",                                  {{kNx10, 16}, {kNx12, 17}},   701,   "UGS::CONFG_data",                              "UGS::RM_displayable_entity", {0xB7A0F417, 0x18EFCED8}},
  {kAlways, "UGS::OM::OptAttValue",                         "UGS::OM::Meta",                                 1,                            289,   "UGS::ES_part_attribute",                       "UGS::OM::SubObject",         {0xB94529A1, 0x57F41AFE}},
  {kAlways, "UGS::RM_record_area",                          "UGS::RM",                                       {{kNx10, 40}, {kNx12, 44}},   400,   "UGS::OM::OptAttValue",                         "UGS::OM::SubObject",         {0xED67A724, 0x96592D29}},
  {kAlways, "UGS::RM_complex_record",                       "UGS::RM",                                       {{kNx10, 40}, {kNx12, 44}},   1400,  "UGS::RM_record_area",                          "UGS::OM::SubObject",         {0xB8521C37, 0x02CC5D05}},
};
// From here on a row also has a parent and class ids. The parent is independent of the anchor:
// UGS::MASSPR is anchored on UGS::RM_one_complex_record_area, but its parent is
// UGS::RM_complex_record, which stands at the end of the table. UGS::CONFG_component_data is now
// an ordinary row, between the two tag maps. UGS::OCC_part_reference has none, although
// UGS::OM::OptPointerValue is anchored on it, so there are three runs of anchors, with 13, 5 and
// 13 rows. Class numbers are unique within a module but not in the table: 1000 occurs four times,
// in four modules.
static_assert(std::size(kNx10Classes) == 31);

// The OCC segment of NX 1980 and NX 2212.
constexpr ClassDeclaration kNx1980Classes[] = {
  {kAlways,       "UGS::OM::OldHashSet",                          "UGS::OM::Meta",                                 1,   170,   "UGS::OCC_part_occurrence",                     "UGS::OM::Set",               {0xEB0C3129, 0x8E21FCD3}},
  {Only(kNx1980), "UGS::CONFG_manager",                           "UGS::CONFG",                                    20,  4000,  "UGS::OM::OldHashSet",                          "UGS::OM::TaggedObject",      {0x1892935E, 0xC196E58F}},
  {Only(kNx2212), "UGS::CONFG_manager",                           "UGS::CONFG",                                    21,  4000,  "UGS::OM::OldHashSet",                          "UGS::OM::TaggedObject",      {0xEF52E6D6, 0xC196E58F}},
  {kAlways,       "UGS::COMPOS_real_positioner",                  "UGS::COMPOS",                                   32,  18000, "UGS::CONFG_manager",                           "UGS::COMPOS_positioner",     {0x13911308, 0x02CC5D05}},
  {kAlways,       "UGS::Assy::Core::OrderManager",                kOwnModule,                                      3,   1000,  "UGS::COMPOS_real_positioner",                  "UGS::OM::TaggedObject",      {0x5C8246F9, 0x0F4900AF}},
  {kAlways,       "UGS::Assy::Core::ChronologicalComponentOrder", "UGS::Assy::Core::SystemDefinedComponentOrders", 2,   1000,  "UGS::Assy::Core::OrderManager",                "UGS::Assy::Core::Order",     {0x4328209C, 0x02CC5D05}},
  {kAlways,       "UGS::Assy::Core::AlphanumericComponentOrder",  "UGS::Assy::Core::SystemDefinedComponentOrders", 2,   3000,  "UGS::Assy::Core::ChronologicalComponentOrder", "UGS::Assy::Core::Order",     {0x6A00403A, 0x02CC5D05}},
  {kAlways,       "UGS::Assy::Core::AlphabeticComponentOrder",    "UGS::Assy::Core::SystemDefinedComponentOrders", 2,   4000,  "UGS::Assy::Core::AlphanumericComponentOrder",  "UGS::Assy::Core::Order",     {0xA818048B, 0x02CC5D05}},
  {kAlways,       "UGS::OM::HashSet",                             "UGS::OM::Basic",                                10,  400,   "UGS::Assy::Core::AlphabeticComponentOrder",    "UGS::OM::Set",               {0x82D6CA0D, 0xB0D8B6A9}},
  {Only(kNx1980), "UGS::CONFG_position_cache",                    "UGS::CONFG",                                    20,  2000,  "UGS::OM::HashSet",                             "UGS::OM::TaggedObject",      {0xECB968D9, 0x8C4E07E0}},
  {Only(kNx2212), "UGS::CONFG_position_cache",                    "UGS::CONFG",                                    21,  2000,  "UGS::OM::HashSet",                             "UGS::OM::TaggedObject",      {0xF91FFC61, 0x8C4E07E0}},
  {Only(kNx1980), "UGS::CONFG_configuration",                     "UGS::CONFG",                                    20,  3000,  "UGS::CONFG_position_cache",                    "UGS::OM::VersionedObject",   {0x9F3F4632, 0xE1B9D37B}},
  {Only(kNx2212), "UGS::CONFG_configuration",                     "UGS::CONFG",                                    21,  3000,  "UGS::CONFG_position_cache",                    "UGS::OM::VersionedObject",   {0xD83F391D, 0xE1B9D37B}},
  {Only(kNx1980), "UGS::CONFG_instance_position_set",             "UGS::CONFG",                                    20,  10000, "UGS::CONFG_configuration",                     "UGS::CONFG_position_set",    {0x8DB6ACDC, 0x02CC5D05}},
  {Only(kNx2212), "UGS::CONFG_instance_position_set",             "UGS::CONFG",                                    21,  10000, "UGS::CONFG_configuration",                     "UGS::CONFG_position_set",    {0xCD3260C2, 0x02CC5D05}},
  {kAlways,       "UGS::OM_tag_object_map",                       "UGS::OM_maps",                                  22,  1100,  "UGS::CONFG_instance_position_set",             "UGS::OM_index_for_tag_map",  {0xEF5B0787, 0xF2E8E915}},
  {Only(kNx1980), "UGS::CONFG_component_data",                    "UGS::CONFG",                                    20,  5000,  "UGS::OM_tag_object_map",                       "UGS::CONFG_data",            {0xAAA7FAF4, 0xCF6224D1}},
  {Only(kNx2212), "UGS::CONFG_component_data",                    "UGS::CONFG",                                    21,  5000,  "UGS::OM_tag_object_map",                       "UGS::CONFG_data",            {0x1FBCB91A, 0xCF6224D1}},
  {kAlways,       "UGS::OM_tag_int_map",                          "UGS::OM_maps",                                  22,  310,   "UGS::CONFG_component_data",                    "UGS::OM_index_for_tag_map",  {0xB06FA6EA, 0x9F9CE3C2}},
  {kAlways,       "UGS::OM::OptPointerValue",                     "UGS::OM::Meta",                                 1,   338,   "UGS::OCC_part_reference",                      "UGS::OM::OptAttValue",       {0x7BD9A02B, 0x18658503}},
  {kAlways,       "UGS::RM_one_complex_record_area",              "UGS::RM",                                       47,  1500,  "UGS::OM::OptPointerValue",                     "UGS::RM_record_area",        {0xE843398E, 0x470557A5}},
  {kAlways,       "UGS::OM::OptUtf8StringValue",                  "UGS::OM::Meta",                                 1,   328,   "UGS::RM_one_complex_record_area",              "UGS::OM::OptAttValue",       {0x156253AA, 0xEFA4CAC9}},
  {Only(kNx1980), "UGS::MASSPR",                                  "UGS::RM_complex",                               9,   906,   "UGS::OM::OptUtf8StringValue",                  "UGS::RM_complex_record",     {0x5EEA4B78, 0xC104F10B}},
  {Only(kNx2212), "UGS::MASSPR",                                  "UGS::RM_complex",                               10,  906,   "UGS::OM::OptUtf8StringValue",                  "UGS::RM_complex_record",     {0xBEE96C01, 0xE157E6AF}},
  {Only(kNx1980), "UGS::ATTDIS",                                  "UGS::RM_complex",                               9,   16,    "UGS::MASSPR",                                  "UGS::RM_complex_record",     {0xEFA1AC56, 0x400DD3D2}},
  {Only(kNx2212), "UGS::ATTDIS",                                  "UGS::RM_complex",                               10,  16,    "UGS::MASSPR",                                  "UGS::RM_complex_record",     {0xAE90D63D, 0x400DD3D2}},
  {kAlways,       "UGS::OCC_instance",                            "UGS::OCC",                                      113, 300,   "UGS::OM::SubObject",                           "UGS::RM_entity",             {0x9F9F5CB3, 0x5B222A1F}},
  {kAlways,       "UGS::RM_entity",                               "UGS::RM",                                       47,  200,   "UGS::OCC_instance",                            "UGS::OM::VersionedObject",   {0x89735F30, 0x82A69B03}},
  {kAlways,       "UGS::RM_displayable_entity",                   "UGS::RM",                                       47,  300,   "UGS::RM_entity",                               "UGS::RM_entity",             {0xCB1052CC, 0xA6D8325F}},
  {kAlways,       "UGS::OM::Set",                                 "UGS::OM::Meta",                                 1,   160,   "UGS::RM_displayable_entity",                   "UGS::OM::TaggedObject",      {0x702B746F, 0xD802AE01}},
  {kAlways,       "UGS::COMPOS_positioner",                       "UGS::COMPOS",                                   32,  1000,  "UGS::OM::Set",                                 "UGS::NXPOS_positioner",      {0xBC38E91D, 0xFADA130A}},
  {kAlways,       "UGS::NXPOS_positioner",                        "UGS::NXPOS",                                    15,  1000,  "UGS::COMPOS_positioner",                       "UGS::GENPOS_positioner",     {0xB873F202, 0xC8405266}},
  {kAlways,       "UGS::GENPOS_positioner",                       "UGS::GENPOS",                                   19,  3000,  "UGS::NXPOS_positioner",                        "UGS::OM::VersionedObject",   {0x9FF0D18D, 0xBDCC882B}},
  {kAlways,       "UGS::Assy::Core::Order",                       kOwnModule,                                      4,   1000,  "UGS::GENPOS_positioner",                       "UGS::OM::VersionedObject",   {0xB3559532, 0xA3FCC6C8}},
  {Only(kNx1980), "UGS::CONFG_position_set",                      "UGS::CONFG",                                    20,  1000,  "UGS::Assy::Core::Order",                       "UGS::OM::TaggedObject",      {0x235F19F4, 0x58C8AB09}},
  {Only(kNx2212), "UGS::CONFG_position_set",                      "UGS::CONFG",                                    21,  1000,  "UGS::Assy::Core::Order",                       "UGS::OM::TaggedObject",      {0xE7693C11, 0x58C8AB09}},
  {kAlways,       "UGS::OM_index_for_tag_map",                    "UGS::OM_maps",                                  22,  200,   "UGS::CONFG_position_set",                      "UGS::OM_index_for_map",      {0x93865F57, 0x07117C7E}},
  {kAlways,       "UGS::OM_index_for_map",                        "UGS::OM_maps",                                  22,  100,   "UGS::OM_index_for_tag_map",                    "UGS::OM::TaggedObject",      {0x8F5A8563, 0x7B33238B}},
  {Only(kNx1980), "UGS::CONFG_data",                              "UGS::CONFG",                                    20,  8000,  "UGS::OM_index_for_map",                        "UGS::OM::VersionedObject",   {0x536160C5, 0x02CC5D05}},
  {Only(kNx2212), "UGS::CONFG_data",                              "UGS::CONFG",                                    21,  8000,  "UGS::OM_index_for_map",                        "UGS::OM::VersionedObject",   {0x99BED1DA, 0x02CC5D05}},
  {kAlways,       "UGS::ES_part_attribute",                       "UGS::ES_base",                                  17,  701,   "UGS::CONFG_data",                              "UGS::RM_displayable_entity", {0x5A5FE6B9, 0x18EFCED8}},
  {kAlways,       "UGS::OM::OptAttValue",                         "UGS::OM::Meta",                                 1,   289,   "UGS::ES_part_attribute",                       "UGS::OM::SubObject",         {0xB94529A1, 0x57F41AFE}},
  {kAlways,       "UGS::RM_record_area",                          "UGS::RM",                                       47,  400,   "UGS::OM::OptAttValue",                         "UGS::OM::SubObject",         {0x1670DD08, 0x96592D29}},
  {kAlways,       "UGS::RM_complex_record",                       "UGS::RM",                                       47,  1400,  "UGS::RM_record_area",                          "UGS::OM::SubObject",         {0x3D14CE58, 0x02CC5D05}},
};
// The 44 rows are 26 for both versions and nine pairs, so either version gets 35. A pair is needed
// where the class ids differ, because a row holds one set of ids, while a module version alone
// could change through a list. The pairs are the seven UGS::CONFG classes, UGS::MASSPR and
// UGS::ATTDIS. Against NX 12 there are five new classes, the four positioners and
// UGS::OM::OptUtf8StringValue, and UGS::BBOXVL is gone: 31 + 5 - 1 = 35. That is why UGS::ATTDIS
// is now anchored on UGS::MASSPR.
static_assert(std::size(kNx1980Classes) == 44);

// The OCC segment of NX 2412.
constexpr ClassDeclaration kNx2412Classes[] = {
  {kAlways, "UGS::OM::OldHashSet",                          "UGS::OM::Meta",                                 1,   170,   "UGS::OCC_part_occurrence",                     "UGS::OM::Set",               {0xEB0C3129, 0x8E21FCD3}},
  {kAlways, "UGS::CONFG_manager",                           "UGS::CONFG",                                    21,  4000,  "UGS::OM::OldHashSet",                          "UGS::OM::TaggedObject",      {0xEF52E6D6, 0xC196E58F}},
  {kAlways, "UGS::COMPOS_real_positioner",                  "UGS::COMPOS",                                   32,  18000, "UGS::CONFG_manager",                           "UGS::COMPOS_positioner",     {0x13911308, 0x02CC5D05}},
  {kAlways, "UGS::Assy::Core::OrderManager",                kOwnModule,                                      3,   1000,  "UGS::COMPOS_real_positioner",                  "UGS::OM::TaggedObject",      {0x5C8246F9, 0x0F4900AF}},
  {kAlways, "UGS::Assy::Core::ChronologicalComponentOrder", "UGS::Assy::Core::SystemDefinedComponentOrders", 2,   1000,  "UGS::Assy::Core::OrderManager",                "UGS::Assy::Core::Order",     {0x4328209C, 0x02CC5D05}},
  {kAlways, "UGS::Assy::Core::AlphanumericComponentOrder",  "UGS::Assy::Core::SystemDefinedComponentOrders", 2,   3000,  "UGS::Assy::Core::ChronologicalComponentOrder", "UGS::Assy::Core::Order",     {0x6A00403A, 0x02CC5D05}},
  {kAlways, "UGS::Assy::Core::AlphabeticComponentOrder",    "UGS::Assy::Core::SystemDefinedComponentOrders", 2,   4000,  "UGS::Assy::Core::AlphanumericComponentOrder",  "UGS::Assy::Core::Order",     {0xA818048B, 0x02CC5D05}},
  {kAlways, "UGS::OM::HashSet",                             "UGS::OM::Basic",                                10,  400,   "UGS::Assy::Core::AlphabeticComponentOrder",    "UGS::OM::Set",               {0x82D6CA0D, 0xB0D8B6A9}},
  {kAlways, "UGS::CONFG_position_cache",                    "UGS::CONFG",                                    21,  2000,  "UGS::OM::HashSet",                             "UGS::OM::TaggedObject",      {0xF91FFC61, 0x8C4E07E0}},
  {kAlways, "UGS::CONFG_configuration",                     "UGS::CONFG",                                    21,  3000,  "UGS::CONFG_position_cache",                    "UGS::OM::VersionedObject",   {0xD83F391D, 0xE1B9D37B}},
  {kAlways, "UGS::CONFG_instance_position_set",             "UGS::CONFG",                                    21,  10000, "UGS::CONFG_configuration",                     "UGS::CONFG_position_set",    {0xCD3260C2, 0x02CC5D05}},
  {kAlways, "UGS::OM_tag_object_map",                       "UGS::OM_maps",                                  23,  1100,  "UGS::CONFG_instance_position_set",             "UGS::OM_index_for_tag_map",  {0x55B43958, 0xF2E8E915}},
  {kAlways, "UGS::CONFG_component_data",                    "UGS::CONFG",                                    21,  5000,  "UGS::OM_tag_object_map",                       "UGS::CONFG_data",            {0x1FBCB91A, 0xCF6224D1}},
  {kAlways, "UGS::OM_tag_int_map",                          "UGS::OM_maps",                                  23,  310,   "UGS::CONFG_component_data",                    "UGS::OM_index_for_tag_map",  {0xD3689A1A, 0x9F9CE3C2}},
  {kAlways, "UGS::OM::OptPointerValue",                     "UGS::OM::Meta",                                 1,   338,   "UGS::OCC_part_reference",                      "UGS::OM::OptAttValue",       {0x7BD9A02B, 0x18658503}},
  {kAlways, "UGS::RM_one_complex_record_area",              "UGS::RM",                                       47,  1500,  "UGS::OM::OptPointerValue",                     "UGS::RM_record_area",        {0xE843398E, 0x470557A5}},
  {kAlways, "UGS::OM::OptUtf8StringValue",                  "UGS::OM::Meta",                                 1,   328,   "UGS::RM_one_complex_record_area",              "UGS::OM::OptAttValue",       {0x156253AA, 0xEFA4CAC9}},
  {kAlways, "UGS::BBOXVL",                                  "UGS::RM_complex",                               14,  851,   "UGS::OM::OptUtf8StringValue",                  "UGS::RM_complex_record",     {0x070376D4, 0x1C1A2813}},
  {kAlways, "UGS::ATTDIS",                                  "UGS::RM_complex",                               14,  16,    "UGS::BBOXVL",                                  "UGS::RM_complex_record",     {0xC7885137, 0x400DD3D2}},
  {kAlways, "UGS::MASSPR",                                  "UGS::RM_complex",                               14,  906,   "UGS::OM::OptUtf8StringValue",                  "UGS::RM_complex_record",     {0x79161213, 0x44118DE2}},
  {kAlways, "UGS::OCC_instance",                            "UGS::OCC",                                      114, 300,   "UGS::OM::SubObject",                           "UGS::RM_entity",             {0xB556EBB3, 0x5B222A1F}},
  {kAlways, "UGS::RM_entity",                               "UGS::RM",                                       47,  200,   "UGS::OCC_instance",                            "UGS::OM::VersionedObject",   {0x89735F30, 0x82A69B03}},
  {kAlways, "UGS::RM_displayable_entity",                   "UGS::RM",                                       47,  300,   "UGS::RM_entity",                               "UGS::RM_entity",             {0xCB1052CC, 0xA6D8325F}},
  {kAlways, "UGS::OM::Set",                                 "UGS::OM::Meta",                                 1,   160,   "UGS::RM_displayable_entity",                   "UGS::OM::TaggedObject",      {0x702B746F, 0xD802AE01}},
  {kAlways, "UGS::COMPOS_positioner",                       "UGS::COMPOS",                                   32,  1000,  "UGS::OM::Set",                                 "UGS::NXPOS_positioner",      {0xBC38E91D, 0xFADA130A}},
  {kAlways, "UGS::NXPOS_positioner",                        "UGS::NXPOS",                                    15,  1000,  "UGS::COMPOS_positioner",                       "UGS::GENPOS_positioner",     {0xB873F202, 0xC8405266}},
  {kAlways, "UGS::GENPOS_positioner",                       "UGS::GENPOS",                                   19,  3000,  "UGS::NXPOS_positioner",                        "UGS::OM::VersionedObject",   {0x9FF0D18D, 0xBDCC882B}},
  {kAlways, "UGS::Assy::Core::Order",                       kOwnModule,                                      4,   1000,  "UGS::GENPOS_positioner",                       "UGS::OM::VersionedObject",   {0xB3559532, 0xA3FCC6C8}},
  {kAlways, "UGS::CONFG_position_set",                      "UGS::CONFG",                                    21,  1000,  "UGS::Assy::Core::Order",                       "UGS::OM::TaggedObject",      {0xE7693C11, 0x58C8AB09}},
  {kAlways, "UGS::OM_index_for_tag_map",                    "UGS::OM_maps",                                  23,  200,   "UGS::CONFG_position_set",                      "UGS::OM_index_for_map",      {0xD86513C1, 0x07117C7E}},
  {kAlways, "UGS::OM_index_for_map",                        "UGS::OM_maps",                                  23,  100,   "UGS::OM_index_for_tag_map",                    "UGS::OM::TaggedObject",      {0x2A71B288, 0x7B33238B}},
  {kAlways, "UGS::CONFG_data",                              "UGS::CONFG",                                    21,  8000,  "UGS::OM_index_for_map",                        "UGS::OM::VersionedObject",   {0x99BED1DA, 0x02CC5D05}},
  {kAlways, "UGS::OM_index_for_int_map",                    "UGS::OM_maps",                                  23,  700,   "UGS::CONFG_data",                              "UGS::OM_index_for_map",      {0x3CD02A68, 0x9260D557}},
  {kAlways, "UGS::ES_part_attribute",                       "UGS::ES_base",                                  17,  701,   "UGS::OM_index_for_int_map",                    "UGS::RM_displayable_entity", {0x5A5FE6B9, 0x18EFCED8}},
  {kAlways, "UGS::OM::OptAttValue",                         "UGS::OM::Meta",                                 1,   289,   "UGS::ES_part_attribute",                       "UGS::OM::SubObject",         {0xB94529A1, 0x57F41AFE}},
  {kAlways, "UGS::RM_record_area",                          "UGS::RM",                                       47,  400,   "UGS::OM::OptAttValue",                         "UGS::OM::SubObject",         {0x1670DD08, 0x96592D29}},
  {kAlways, "UGS::RM_complex_record",                       "UGS::RM",                                       47,  1400,  "UGS::RM_record_area",                          "UGS::OM::SubObject",         {0x3D14CE58, 0x02CC5D05}},
};
// Against the 35 rows of NX 2212, UGS::BBOXVL is back and UGS::OM_index_for_int_map is new, which
// makes 37. The modules UGS::OM_maps, UGS::RM_complex and UGS::OCC have new versions, and their
// classes have new ids with them; the other rows carry over the values of NX 2212. UGS::MASSPR is
// the one row that is anchored on a class further up than the row directly above it: it shares
// UGS::OM::OptUtf8StringValue with UGS::BBOXVL. The order of these three rows and their anchors
// belong together and should be changed together.
static_assert(std::size(kNx2412Classes) == 37);
// clang-format on

}  // namespace

// Gives the rows of all versions at once, so whoever declares them must go by the versions column.
// Taken whole, the span names CSET twice without the prefix and UGS::CSET three times. For NX 7 a
// single row remains, UGS::CSET anchored on UGS::Assy::ReferenceSet; for NX 10 and later none
// does. The span points into a constant array with static storage, so it stays valid for the whole
// run and nobody has to free it. The same holds for the spans of OccAssemblyClasses.
std::span<const ClassDeclaration> OldMainAssemblyClasses() { return kOldMainClasses; }

// The tests run from the oldest version to the newest and rely on the version constants rising in
// that order. The first three ask for one exact version; the others give an upper limit, and their
// lower limit is simply that the tests above have failed. What comes back is a whole table, not
// one cut down to `version`: the versions column and the lists of module versions still have to be
// applied to it. A new version that changes the class list needs its own table and a test at the
// right place in this order.
std::span<const ClassDeclaration> OccAssemblyClasses(int version) {
  // This table has no class for part references and no hash set. That fits StartAssembly, which
  // returns for V15 before it adds the hash set or the root's part reference, and
  // CreateOccurrence, which attaches a part reference only after V15.
  if (version == kV15) return kV15Classes;
  // NX 1 has part references but no arrangement. StartAssembly adds a reference to the parts list
  // for it and returns before its loop over the arrangement classes, so that loop never asks this
  // table for a CONFG class.
  if (version == kNx1) return kNx1Classes;
  // NX 3 has the same 25 classes as NX 5 but stands alone because all of their names lack the
  // UGS:: prefix. In a common table every class would need two rows.
  if (version == kNx3) return kNx3Classes;
  // Takes NX 5, NX 7 and NX 8. It must stay below the three exact tests, since V15, NX 1 and NX 3
  // are less than kNx10 too and would otherwise get class names with the UGS:: prefix.
  if (version < kNx10) return kNx5Classes;
  // NX 10 and NX 12 have the same classes, parents and ids, so all 31 rows apply to both. They
  // differ in module versions alone: UGS::OM_maps, for example, has 16 in NX 10 and 21 in NX 12.
  if (version < kNx1980) return kNx10Classes;
  // NX 1980 is not less than itself, so it fails the test above and comes here together with NX
  // 2212. Here the versions column matters again: it leaves one row of each pair, and without it
  // UGS::CONFG_manager and eight other classes would be declared twice.
  if (version < kNx2412) return kNx1980Classes;
  // There is no upper limit, so a version number above kNx2412 gets these rows as well. As all of
  // them are kAlways and have a single module version, such a part would be declared exactly like
  // one of NX 2412.
  return kNx2412Classes;
}

}  // namespace Tessra
