// The classes that the geometry, feature, mesh and JT builders declare: their modules, revisions,
// numbers, parents and ids in each generation.

#include "geometry/geometry_test_support.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

// The creators from here to AddJt share one signature so that the table can hold them as plain
// function pointers. They take no part, so they work only while a TestPart exists. The tag is
// dropped, because the rows look at declared classes and not at the object. EXPECT_EQ records a
// failed call and lets the row go on to its lookup.
void AddLine() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateLine({{0, 0, 0}, {1, 2, 3}}, &tag), TVX_NO_ERROR);
}

// The matrix is made while the argument list is evaluated, so it exists before the arc that refers
// to it. The radius must not be zero, or the call is refused as invalid data. One arc declares
// more than its own class: the rows also look for CONIC, which is the parent of ARC where parents
// are compared.
void AddArc() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateArc({{}, 5, 0, 1, AddTurnedMatrix()}, &tag), TVX_NO_ERROR);
}

// Its rows follow one class through three generations: the module revision goes 12, 28, 34 while
// the class number stays 900.
void AddPoint() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreatePoint({1, 2, 3}, &tag), TVX_NO_ERROR);
}

// The second vector has length √2, so this also relies on the call accepting a vector that is not
// of unit length.
void AddPlane() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateFixedDatumPlane({{}, {1, 1, 0}}, &tag), TVX_NO_ERROR);
}

void AddAxis() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateFixedDatumAxis(TVX_AXIS_Y, &tag), TVX_NO_ERROR);
}

// Needs two objects, like the arc: the matrix is created inside the argument list, and its tag
// goes straight into the call. The origin is a named array because the call takes it as a pointer.
void AddCsys() {
  unsigned int tag = 0;
  double origin[] = {1, 2, 3};
  EXPECT_EQ(TVX_CSYS_CreateCSys(origin, AddTurnedMatrix(), &tag), TVX_NO_ERROR);
}

// Wraps the nested call to fit the signature of the table. One box brings in many classes of the
// Cm segment, so a generation has several rows with this creator; for kV15 they are
// FEATURE_RECORD, OM_2hash_set, CM_object and EDGE_REFERENCE.
void AddBox() { AddSolid(Box()); }

// Builds the smallest mesh, one triangle. The same object accounts for the rows of FACET_model,
// FACET_topology and FACET_body.
void AddMesh() {
  // The empty braces set the parameters to zero, so the call does not read indeterminate values.
  TVX_Facet_Parameters parameters{};
  double points[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  unsigned int corners[] = {0, 1, 2};
  // The facet only points at corners, so that array has to live until the call returns. Its
  // entries 0, 1 and 2 are indices into points, and the count 3 has to match the length of
  // corners.
  TVX_Facet facet = {3, corners, nullptr};
  unsigned int tag = 0;
  // The counts 3 and 1 must agree with points and with the single facet, since plain pointers
  // carry no length.
  EXPECT_EQ(TVX_CreateFacetedModel(parameters, &tag, 3, points, 1, &facet, 0, nullptr),
            TVX_NO_ERROR);
}

// The first argument, 2, is the length of "JT" and must change along with the text. The tag is
// passed by reference here and by pointer in the other creators.
void AddJt() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_SetJTBuffer(2, Text("JT"), 0, tag), TVX_NO_ERROR);
}

// Tells the test which segment of the saved file to search. The test treats a value other than
// kMainSegment as the Cm segment, so a third enumerator would need its own branch there.
enum Where { kMainSegment, kCmSegment };

// One row is one expectation: in a file of this version, after this creator has run, the class is
// declared with these values. Rows are filled by position, so the order of the fields is part of
// the table, and a new field belongs at the end with a default. The table is a sample and not a
// full list: a class that a file declares without a row here goes unnoticed.
struct Declared {
  // Does two jobs: it selects the generation in which the part is written, and it decides whether
  // the ids of the row are compared.
  int version;
  void (*create)();
  Where where;
  // Serves as the search key as well as an expected value, so it has to be spelled as that
  // generation spells it: CURVE for NX 3, UGS::WireFrame::Curve for NX 8.
  const char* name;
  // Often differs from the class name, and a class can change its module. BREF sits in UGS::CM in
  // NX 12 and in a module of its own, UGS::BREF, in NX 1980.
  const char* module;
  // Belongs to the module, so rows of one generation that share a module must agree: BREF and
  // CM_object both have 26 for UGS::CM in NX 12. It can fall when a class moves to another module,
  // as BREF does from 26 to 1 in NX 1980.
  uint32_t moduleVersion;
  // Stays with the class while revisions change: BREF keeps 400 in its rows from NX 1 to NX 2412.
  // It does not identify a class by itself, since LINE and CURVE both have 300.
  uint32_t number;
  const char* parent;  // from NX 10, where the class table names it
  // Can change while the module revision and idB stay the same. UGS::WireFrame::Line has revision
  // 14 in both NX 12 and NX 2412, but idA goes from 0x8D63E1EB to 0x313AF579. A value therefore
  // cannot be carried over from an older row without checking.
  uint32_t idA = 0;    // from NX 12
  // Changes less often than idA in these rows, but it is not fixed: for UGS::CM_reference it goes
  // from 0x886EAF62 in NX 12 to 0x3D64B575 in NX 2212. It is not unique either, as UGS::CM_object
  // and UGS::CM_GENERIC_NODE share 0xF78D0CA1 in NX 12.
  uint32_t idB = 0;
};

// clang-format off
const Declared kDeclared[] = {
  // Curves and points.
  {kV15,    AddLine,  kMainSegment, "CURVE",                 "CURVE",                 4,  300, nullptr},
  {kNx1,    AddLine,  kMainSegment, "LINE",                  "LINE",                  5,  300, nullptr},
  {kNx3,    AddLine,  kMainSegment, "CURVE",                 "CURVE",                 6,  300, nullptr},
  {kNx8,    AddLine,  kMainSegment, "UGS::WireFrame::Line",  "UGS::WireFrame::Line",  9,  300, nullptr},
  {kNx8,    AddLine,  kMainSegment, "UGS::WireFrame::Curve", "UGS::WireFrame::Curve", 9,  300, nullptr},
  {kNx10,   AddLine,  kMainSegment, "UGS::WireFrame::Line",  "UGS::WireFrame::Line",  13, 300, "UGS::WireFrame::Curve"},
  {kNx10,   AddLine,  kMainSegment, "UGS::WireFrame::Curve", "UGS::WireFrame::Curve", 9,  300, "UGS::SO"},
  {kNx12,   AddLine,  kMainSegment, "UGS::WireFrame::Line",  "UGS::WireFrame::Line",  14, 300, "UGS::WireFrame::Curve", 0x8D63E1EB, 0x582AE477},
  {kNx12,   AddLine,  kMainSegment, "UGS::WireFrame::Curve", "UGS::WireFrame::Curve", 10, 300, "UGS::SO", 0x66AF119B, 0xCD164679},
  {kNx2412, AddLine,  kMainSegment, "UGS::WireFrame::Line",  "UGS::WireFrame::Line",  14, 300, "UGS::WireFrame::Curve", 0x313AF579, 0x582AE477},
  {kNx2412, AddLine,  kMainSegment, "UGS::WireFrame::Curve", "UGS::WireFrame::Curve", 10, 300, "UGS::SO", 0x5F272737, 0xCD164679},
  {kNx3,    AddArc,   kMainSegment, "ARC",                   "ARC",                   7,  500, nullptr},
  {kNx3,    AddArc,   kMainSegment, "CONIC",                 "CONIC",                 2,  200, nullptr},
  {kNx7,    AddArc,   kMainSegment, "UGS::ARC",              "UGS::ARC",              7,  500, nullptr},
  {kNx10,   AddArc,   kMainSegment, "UGS::ARC",              "UGS::ARC",              10, 500, "UGS::CONIC"},
  {kNx10,   AddArc,   kMainSegment, "UGS::CONIC",            "UGS::CONIC",            4,  200, "UGS::WireFrame::Curve"},
  {kNx12,   AddArc,   kMainSegment, "UGS::ARC",              "UGS::ARC",              10, 500, "UGS::CONIC", 0x8D98B84C, 0x653E3CE2},
  {kNx12,   AddArc,   kMainSegment, "UGS::CONIC",            "UGS::CONIC",            4,  200, "UGS::WireFrame::Curve", 0xF665FE1B, 0x02CC5D05},
  {kNx1980, AddArc,   kMainSegment, "UGS::ARC",              "UGS::ARC",              10, 500, "UGS::CONIC", 0xAE9C9D21, 0x653E3CE2},
  {kNx1980, AddArc,   kMainSegment, "UGS::CONIC",            "UGS::CONIC",            4,  200, "UGS::WireFrame::Curve", 0x8B7678B6, 0x02CC5D05},
  {kV15,    AddPoint, kMainSegment, "POINT",                 "POINT",                 12, 900, nullptr},
  {kNx1,    AddPoint, kMainSegment, "POINT",                 "POINT",                 28, 900, nullptr},
  {kNx3,    AddPoint, kMainSegment, "POINT",                 "POINT",                 34, 900, nullptr},

  // The features of bodies before NX 12.
  {kV15,  AddBox, kCmSegment, "FEATURE_RECORD",        "FEATURES",         58, 4600, nullptr},
  {kV15,  AddBox, kCmSegment, "OM_2hash_set",          "OM",               1,  170,  nullptr},
  {kV15,  AddBox, kCmSegment, "CM_object",             "CM",               13, 300,  nullptr},
  {kV15,  AddBox, kCmSegment, "EDGE_REFERENCE",        "CM_reference",     14, 300,  nullptr},
  {kNx1,  AddBox, kCmSegment, "BREF",                  "CM",               16, 400,  nullptr},
  {kNx1,  AddBox, kCmSegment, "OM_hash_set",           "OM_BASIC",         6,  400,  nullptr},
  {kNx1,  AddBox, kCmSegment, "BREP_PARMS",            "FEATURES",         74, 7600, nullptr},
  {kNx3,  AddBox, kCmSegment, "BREF",                  "CM",               18, 400,  nullptr},
  {kNx3,  AddBox, kCmSegment, "BREP_PARMS",            "FEATURES",         79, 7600, nullptr},
  {kNx5,  AddBox, kCmSegment, "UGS::OM::HashSet",      "UGS::OM::Basic",   9,  400,  nullptr},
  {kNx5,  AddBox, kCmSegment, "UGS::CM_BREF_DATA",     "UGS::CM_FEATURES", 14, 5400, nullptr},
  {kNx7,  AddBox, kCmSegment, "UGS::BREP_PARMS",       "UGS::FEATURES",    83, 7600, nullptr},
  {kNx8,  AddBox, kCmSegment, "UGS::BREF",             "UGS::CM",          22, 400,  nullptr},
  {kNx8,  AddBox, kCmSegment, "UGS::CM_BREF_DATA",     "UGS::CM_FEATURES", 30, 5400, nullptr},
  {kNx8,  AddBox, kCmSegment, "UGS::FACE_REFERENCE",   "UGS::CM_reference", 16, 200, nullptr},
  {kNx10, AddBox, kCmSegment, "UGS::BREF",             "UGS::CM",          24, 400,  "UGS::CM_object"},
  {kNx10, AddBox, kCmSegment, "UGS::CM_BREF_DATA",     "UGS::CM_FEATURES", 38, 5400, "UGS::OM::SubObject"},
  {kNx10, AddBox, kCmSegment, "UGS::CM_NODE",          "UGS::CM_list",     5,  300,  "UGS::CM_GENERIC_NODE"},
  {kNx10, AddBox, kCmSegment, "UGS::OM::Set",          "UGS::OM::Meta",    1,  160,  "UGS::OM::TaggedObject"},

  // From NX 12.
  {kNx12,   AddBox, kCmSegment, "UGS::BREF",            "UGS::CM",              26, 400,  "UGS::CM_object", 0x55468941, 0xA6DF6DAF},
  {kNx12,   AddBox, kCmSegment, "UGS::BREP_PARMS",      "UGS::FEATURES",        85, 7600, "UGS::FEATURE_PARMS", 0x08245125, 0x02CC5D05},
  {kNx12,   AddBox, kCmSegment, "UGS::CM_BREF_DATA",    "UGS::CM_FEATURES",     45, 5400, "UGS::OM::SubObject", 0xA4E1CD3D, 0x2BA32D8A},
  {kNx12,   AddBox, kCmSegment, "UGS::OM::HashSet",     "UGS::OM::Basic",       10, 400,  "UGS::OM::Set", 0x82D6CA0D, 0xB0D8B6A9},
  {kNx12,   AddBox, kCmSegment, "UGS::OM::Set",         "UGS::OM::Meta",        1,  160,  "UGS::OM::TaggedObject", 0x702B746F, 0xD802AE01},
  {kNx12,   AddBox, kCmSegment, "UGS::FACE_REFERENCE",  "UGS::CM_reference",    16, 200,  "UGS::CM_reference", 0x3DA3DAE5, 0x2BD40EC3},
  {kNx12,   AddBox, kCmSegment, "UGS::EDGE_REFERENCE",  "UGS::CM_reference",    16, 300,  "UGS::CM_reference", 0xD0625C12, 0x0E4D649E},
  {kNx12,   AddBox, kCmSegment, "UGS::CM_reference",    "UGS::CM_reference",    16, 100,  "UGS::CM_object", 0x152AF782, 0x886EAF62},
  {kNx12,   AddBox, kCmSegment, "UGS::CM_object",       "UGS::CM",              26, 300,  "UGS::OM::VersionedObject", 0xE00AEE87, 0xF78D0CA1},
  {kNx12,   AddBox, kCmSegment, "UGS::CM_LIST",         "UGS::CM_list",         5,  600,  "UGS::OM::StorableObject", 0xBD65B458, 0x4B623646},
  {kNx12,   AddBox, kCmSegment, "UGS::CM_NODE",         "UGS::CM_list",         5,  300,  "UGS::CM_GENERIC_NODE", 0xA42D5674, 0x18658503},
  {kNx12,   AddBox, kCmSegment, "UGS::CM_GENERIC_NODE", "UGS::CM_list",         5,  200,  "UGS::OM::StorableObject", 0x20194D88, 0xF78D0CA1},
  {kNx1980, AddBox, kCmSegment, "UGS::BREF",            "UGS::BREF",            1,  400,  "UGS::CM_object", 0xFB18C64C, 0xA6DF6DAF},
  {kNx1980, AddBox, kCmSegment, "UGS::CM_object",       "UGS::CM",              28, 300,  "UGS::OM::VersionedObject", 0x6A058ED3, 0xF78D0CA1},
  {kNx1980, AddBox, kCmSegment, "UGS::BREP_PARMS",      "UGS::DESIGN_FEATURES", 1,  7600, "UGS::FEATURE_PARMS", 0x7FBA8CEA, 0x02CC5D05},
  {kNx1980, AddBox, kCmSegment, "UGS::CM_BREF_DATA",    "UGS::CM_BREF_DATA",    2,  5400, "UGS::OM::SubObject", 0x7B9CE7D5, 0x43E0822D},
  {kNx1980, AddBox, kCmSegment, "UGS::OM::OptIntValue", "UGS::OM::Meta",        1,  331,  "UGS::OM::OptAttValue", 0x756A9E68, 0xD802AE01},
  {kNx1980, AddBox, kCmSegment, "UGS::OM::OptAttValue", "UGS::OM::Meta",        1,  289,  "UGS::OM::SubObject", 0xB94529A1, 0x57F41AFE},
  {kNx2212, AddBox, kCmSegment, "UGS::FACE_REFERENCE",  "UGS::CM_reference",    17, 200,  "UGS::CM_reference", 0xBA5E81A1, 0x2BD40EC3},
  {kNx2212, AddBox, kCmSegment, "UGS::CM_reference",    "UGS::CM_reference",    17, 100,  "UGS::CM_object", 0x9548E943, 0x3D64B575},
  {kNx2412, AddBox, kCmSegment, "UGS::BREF",            "UGS::BREF",            1,  400,  "UGS::CM_object", 0xA3DEB566, 0xA6DF6DAF},
  {kNx2412, AddBox, kCmSegment, "UGS::CM_object",       "UGS::CM",              29, 300,  "UGS::OM::VersionedObject", 0x8AA8F709, 0xF78D0CA1},
  {kNx2412, AddBox, kCmSegment, "UGS::EDGE_REFERENCE",  "UGS::CM_reference",    18, 300,  "UGS::CM_reference", 0x78E5EF5B, 0x0E4D649E},

  // The features of datums.
  {kNx1,    AddPlane, kCmSegment, "ABS_DPLANE_PARMS",      "FEATURES",        74, 9006, nullptr},
  {kNx1,    AddPlane, kCmSegment, "DATUM_PARMS",           "FEATURES",        74, 210,  nullptr},
  {kNx1,    AddPlane, kCmSegment, "CM_object",             "CM",              16, 300,  nullptr},
  {kNx3,    AddAxis,  kCmSegment, "ABS_DAXIS_PARMS",       "DATUM",           6,  9000, nullptr},
  {kNx3,    AddAxis,  kCmSegment, "CM_reference",          "CM_reference",    15, 100,  nullptr},
  {kNx1,    AddCsys,  kCmSegment, "DATUM_CSYS_PARMS",      "DATUM_CSYS",      1,  100,  nullptr},
  {kNx5,    AddCsys,  kCmSegment, "UGS::DATUM_CSYS_PARMS", "UGS::DATUM_CSYS", 4,  100,  nullptr},
  {kNx7,    AddPlane, kCmSegment, "UGS::ABS_DPLANE_PARMS", "UGS::DATUM",      10, 9006, nullptr},
  {kNx8,    AddCsys,  kCmSegment, "UGS::DATUM_CSYS_PARMS", "UGS::DATUM_CSYS", 5,  100,  nullptr},
  {kNx8,    AddPlane, kCmSegment, "UGS::CM_object",        "UGS::CM",         22, 300,  nullptr},
  {kNx10,   AddAxis,  kCmSegment, "UGS::ABS_DAXIS_PARMS",  "UGS::DATUM",      14, 9000, "UGS::DATUM_PARMS"},
  {kNx10,   AddAxis,  kCmSegment, "UGS::DATUM_PARMS",      "UGS::DATUM",      14, 210,  "UGS::FEATURE_PARMS"},
  {kNx10,   AddCsys,  kCmSegment, "UGS::DATUM_CSYS_PARMS", "UGS::DATUM_CSYS", 7,  100,  "UGS::DATUM_PARMS"},
  {kNx10,   AddPlane, kCmSegment, "UGS::CM_object",        "UGS::CM",         24, 300,  "UGS::OM::VersionedObject"},
  {kNx12,   AddAxis,  kCmSegment, "UGS::ABS_DAXIS_PARMS",  "UGS::DATUM",      14, 9000, "UGS::DATUM_PARMS", 0xA29E9DA3, 0x8A976FBF},
  {kNx12,   AddAxis,  kCmSegment, "UGS::DATUM_PARMS",      "UGS::DATUM",      14, 210,  "UGS::FEATURE_PARMS", 0xCC1F1A3B, 0xEAAC85A7},
  {kNx12,   AddPlane, kCmSegment, "UGS::ABS_DPLANE_PARMS", "UGS::DATUM",      14, 9006, "UGS::DATUM_PARMS", 0xE19A5FA7, 0xF0106FAF},
  {kNx12,   AddCsys,  kCmSegment, "UGS::DATUM_CSYS_PARMS", "UGS::DATUM_CSYS", 8,  100,  "UGS::DATUM_PARMS", 0x2E8DBCDD, 0x5C563FC8},
  {kNx1980, AddAxis,  kCmSegment, "UGS::ABS_DAXIS_PARMS",  "UGS::DATUM",      14, 9000, "UGS::DATUM_PARMS", 0x5E9DA8F2, 0x8A976FBF},
  {kNx1980, AddAxis,  kCmSegment, "UGS::DATUM_PARMS",      "UGS::DATUM",      14, 210,  "UGS::FEATURE_PARMS", 0xE584CDCE, 0xEAAC85A7},
  {kNx1980, AddPlane, kCmSegment, "UGS::ABS_DPLANE_PARMS", "UGS::DATUM",      14, 9006, "UGS::DATUM_PARMS", 0x07D26FE1, 0xF0106FAF},
  {kNx2412, AddCsys,  kCmSegment, "UGS::DATUM_CSYS_PARMS", "UGS::DATUM_CSYS", 8,  100,  "UGS::DATUM_PARMS", 0x41D93FE6, 0x5C563FC8},

  // Meshes.
  {kNx1,    AddMesh, kMainSegment, "FACET_model",          "FACET",           15, 4000,  nullptr},
  {kNx1,    AddMesh, kMainSegment, "FACET_topology",       "FACET",           15, 5000,  nullptr},
  {kNx3,    AddMesh, kMainSegment, "FACET_model",          "FACET",           21, 4000,  nullptr},
  {kNx5,    AddMesh, kMainSegment, "UGS::FACET_body",      "UGS::FACET",      28, 28000, nullptr},
  {kNx7,    AddMesh, kMainSegment, "UGS::FACET_topology",  "UGS::FACET",      33, 5000,  nullptr},
  {kNx8,    AddMesh, kMainSegment, "UGS::FACET_model",     "UGS::FACET",      37, 4000,  nullptr},
  {kNx10,   AddMesh, kMainSegment, "UGS::FACET_model",     "UGS::FACET",      38, 4000,  "UGS::RM_entity"},
  {kNx10,   AddMesh, kMainSegment, "UGS::FACET_topology",  "UGS::FACET",      38, 5000,  "UGS::FACET_body"},
  {kNx10,   AddMesh, kMainSegment, "UGS::FACET_body",      "UGS::FACET",      38, 28000, "UGS::RM_displayable_entity"},
  {kNx12,   AddMesh, kMainSegment, "UGS::FACET_model",     "UGS::FACET",      40, 4000,  "UGS::RM_entity", 0xFE081399, 0x90E70B28},
  {kNx12,   AddMesh, kMainSegment, "UGS::FACET_topology",  "UGS::FACET",      40, 5000,  "UGS::FACET_body", 0x7757E86A, 0x851EDDFF},
  {kNx12,   AddMesh, kMainSegment, "UGS::FACET_body",      "UGS::FACET",      40, 28000, "UGS::RM_displayable_entity", 0xBF2AE324, 0x97AE6064},
  {kNx1980, AddMesh, kMainSegment, "UGS::FACET_model",     "UGS::FACET",      40, 4000,  "UGS::RM_entity", 0xB980B84B, 0x90E70B28},
  {kNx1980, AddMesh, kMainSegment, "UGS::FACET_topology",  "UGS::FACET",      40, 5000,  "UGS::FACET_body", 0x4ECCEC3F, 0x851EDDFF},
  {kNx1980, AddMesh, kMainSegment, "UGS::FACET_body",      "UGS::FACET",      40, 28000, "UGS::RM_displayable_entity", 0xD18853A8, 0x97AE6064},
  {kNx2212, AddMesh, kMainSegment, "UGS::FACET_model",     "UGS::FACET",      41, 4000,  "UGS::RM_entity", 0x01AA5847, 0x90E70B28},
  {kNx2412, AddMesh, kMainSegment, "UGS::FACET_topology",  "UGS::FACET",      41, 5000,  "UGS::FACET_body", 0x73464463, 0x851EDDFF},
  {kNx2412, AddMesh, kMainSegment, "UGS::FACET_body",      "UGS::FACET",      41, 28000, "UGS::RM_displayable_entity", 0xDE853EA8, 0x97AE6064},

  // JT bodies.
  {kNx5,    AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 8,  1000, nullptr},
  {kNx5,    AddJt, kMainSegment, "UGS::Facet::JT::BodyLOD", "UGS::Facet::JT::JT", 8,  3000, nullptr},
  {kNx8,    AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 10, 1000, nullptr},
  {kNx8,    AddJt, kMainSegment, "UGS::FACET_body",         "UGS::FACET",         37, 28000, nullptr},
  {kNx10,   AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 10, 1000, "UGS::FACET_body"},
  {kNx10,   AddJt, kMainSegment, "UGS::Facet::JT::BodyLOD", "UGS::Facet::JT::JT", 10, 3000, "UGS::OM::SubObject"},
  {kNx12,   AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 11, 1000, "UGS::FACET_body", 0x322D094A, 0x6768DAB5},
  {kNx12,   AddJt, kMainSegment, "UGS::Facet::JT::BodyLOD", "UGS::Facet::JT::JT", 11, 3000, "UGS::OM::SubObject", 0xCD4FD6AE, 0x601E56EF},
  {kNx1980, AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 13, 1000, "UGS::FACET_body", 0x10403039, 0x8FB6F234},
  {kNx1980, AddJt, kMainSegment, "UGS::Facet::JT::BodyLOD", "UGS::Facet::JT::JT", 13, 3000, "UGS::OM::SubObject", 0x39ED3E16, 0xFF857BFE},
  {kNx2212, AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 13, 1000, "UGS::FACET_body", 0x4BFCFE13, 0x8FB6F234},
  {kNx2412, AddJt, kMainSegment, "UGS::Facet::JT::Body",    "UGS::Facet::JT::JT", 14, 1000, "UGS::FACET_body", 0x0F6F44B8, 0x9CD9856C},
  {kNx2412, AddJt, kMainSegment, "UGS::Facet::JT::BodyLOD", "UGS::Facet::JT::JT", 14, 3000, "UGS::OM::SubObject", 0x371B2EF2, 0xFF857BFE},
};
// clang-format on

TEST(ClassTables, BuildersDeclareTheClassesOfTheirGeneration) {
  // Each row gets a new part and a new file, so a class declared for one row cannot satisfy
  // another. The price is a save for each row, even where neighbouring rows use the same version
  // and creator.
  for (const Declared& c : kDeclared) {
    // Has to come before create(), which has no part argument and relies on this one being there.
    TestPart part(c.version);
    c.create();
    // Kept in a local variable because segment and found refer to data inside it during the checks
    // below.
    const PartFile file = part.Save();
    // A class is searched for in one segment only, so a right class in the wrong segment fails the
    // row.
    const FileSegment& segment = c.where == kMainSegment ? file.Main() : file.Cm();
    const FileClass* found = segment.FindClass(c.name);
    // Ends the whole test, because found is dereferenced below. Rows after the failing one are
    // then not run, so one missing class can hide others; the message gives the version and the
    // name of the row that stopped it.
    ASSERT_NE(found, nullptr) << c.version << ' ' << c.name;

    // Checks the lookup itself: the entry found must carry the spelling of the row.
    EXPECT_EQ(found->name, c.name) << c.version;
    EXPECT_EQ(found->module, c.module) << c.version << ' ' << c.name;
    EXPECT_EQ(found->moduleVersion, c.moduleVersion) << c.version << ' ' << c.name;
    EXPECT_EQ(found->number, c.number) << c.version << ' ' << c.name;
    // A null parent means that the row makes no claim, not that the class has no parent. The rows
    // before NX 10 leave it null. From NX 10 on each row names one, and ParentOf finds it by class
    // name in the same segment.
    if (c.parent != nullptr) {
      EXPECT_EQ(segment.ParentOf(c.name), c.parent) << c.version << ' ' << c.name;
    }
    // Rows before NX 12 leave both ids at their default of 0 and are not compared. From NX 12 on
    // the ids are compared without exception, so a new row that omits them expects two zeros. The
    // NX 10 row for UGS::WireFrame::Line, for example, has its parent checked but not its ids.
    if (c.version >= kNx12) {
      EXPECT_EQ(found->idA, c.idA) << c.version << ' ' << c.name;
      EXPECT_EQ(found->idB, c.idB) << c.version << ' ' << c.name;
    }
  }
}

}  // namespace
}  // namespace Tessra
