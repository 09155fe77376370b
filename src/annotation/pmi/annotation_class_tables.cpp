/*
 * Declares in a segment the classes that PMI annotations are instances of, together with their
 * parents and the classes of their blocks. For notes, labels, datums and frames up to NX 10, the
 * classes come from tables whose rows are filtered by version; from NX 12 the common registration
 * supplies them. ID symbols have a table of their own, with ids that depend on the version. The
 * order of calls matters up to NX 10: first the annotation's own class, then the shared ones, then
 * those of its kind, because later rows use earlier classes as anchors.
 */
#include "annotation/pmi/annotation_class_tables.h"

#include "annotation/common/annotation_classes.h"
#include "om/segment.h"

namespace Tessra {
namespace {

// Rows with this range hold for both families of names below: the UGS::PMILW and UGS::ANN_ classes
// of NX 5, and the UGS::PMI and UGS::Annot classes from NX 7 to NX 10.
constexpr VersionRange kNx5To10 = Between(kNx5, kNx10);
constexpr VersionRange kNx7To10 = Between(kNx7, kNx10);

constexpr std::string_view kOldModule = "UGS::PMILW";
constexpr std::string_view kModule = "UGS::PMI::Annotation";
constexpr std::string_view kBlockModule = "UGS::RM_complex";
constexpr std::string_view kBlock = "UGS::RM_complex_record";
constexpr std::string_view kCategory = "UGS::LAYER_category";
constexpr std::string_view kEntity = "UGS::RM_entity";
// The NX 5 counterpart of kWithText. The support tables of all four kinds lead up to one of these
// two, and kSharedParents carries the chain on from there.
constexpr std::string_view kOldWithText = "UGS::DRF_AID_simple_text";
constexpr std::string_view kWithText = "UGS::Annot::AnnotationObjectWithText";
constexpr std::string_view kObject = "UGS::Annot::AnnotationObject";
constexpr std::string_view kBaseNote = "UGS::Annot::BaseNote";
constexpr std::string_view kNoteModule = "UGS::Annot::BasicNote";
constexpr std::string_view kGdtSymbol = "UGS::Annot::GdtSymbol";
constexpr std::string_view kSymbolModule = "UGS::Annot::Symbol";
constexpr std::string_view kDraftDatum = "UGS::Annot::DraftDatum";

// Each pair holds from its version until the next pair takes over, so NX 10 takes 7 here. A list
// must begin no later than the rows that use it: this one begins at NX 7 and appears in rows for
// NX 7 to NX 10, while kBlockVersion begins at NX 5 because the block rows do.
constexpr ByVersion kModuleVersion = {{kNx7, 5}, {kNx8, 7}};
constexpr ByVersion kBlockVersion = {{kNx5, 1}, {kNx8, 2}};
constexpr ByVersion kObjectVersion = {{kNx7, 6}, {kNx8, 7}, {kNx10, 11}};
constexpr ByVersion kNoteVersion = {{kNx7, 4}, {kNx8, 5}};
// For the rows up to NX 10. The ID symbols use the same module with the later numbers in kSymbol.
constexpr ByVersion kSymbolVersion = {{kNx7, 12}, {kNx8, 20}, {kNx10, 22}};

// clang-format off
constexpr ClassDeclaration kNoteClass[] = {
  {Only(kNx5), "UGS::PMILW_NOTE",  kOldModule, 3,              1000, kCategory,        "UGS::ANN_NOTE"},
  {kNx7To10,   "UGS::PMI::Note",   kModule,    kModuleVersion, 1000, kCategory,        "UGS::Annot::BasicBaseNote"},
};
// The columns are the versions, the name, the module and its version, a number, the anchor and the
// parent; the ids that the ID symbols add are left out. The number goes with the kind and not with
// the version: a label has 4000 in both rows. The anchor can differ, as it does here for NX 5.
constexpr ClassDeclaration kLabelClass[] = {
  {Only(kNx5), "UGS::PMILW_LABEL", kOldModule, 3,              4000, "UGS::SMSP_GEOM", "UGS::ANN_LABEL"},
  {kNx7To10,   "UGS::PMI::Label",  kModule,    kModuleVersion, 4000, kCategory,        "UGS::Annot::LabelObject"},
};
constexpr ClassDeclaration kDatumClass[] = {
  {Only(kNx5), "UGS::PMILW_DATUM", kOldModule, 3,              3000, kCategory,        kDraftDatum},
  {kNx7To10,   "UGS::PMI::Datum",  kModule,    kModuleVersion, 3000, kCategory,        kDraftDatum},
};
// As in the other three tables of own classes, no version matches more than one row, so
// FindOrDeclare has a single class to return as that of the annotation.
constexpr ClassDeclaration kFcfClass[] = {
  {Only(kNx5), "UGS::PMILW_FCF",   kOldModule, 3,              2000, kCategory,        "UGS::ANN_GDT"},
  {kNx7To10,   "UGS::PMI::FCF",    kModule,    kModuleVersion, 2000, kCategory,        "UGS::Annot::BaseFcf"},
};

// UGS::PBFMDP is the anchor of block classes in the support tables of labels, datums and frames,
// so these rows have to be declared before those.
constexpr ClassDeclaration kSharedBlocks[] = {
  {kNx5To10, "UGS::TXTBL1", kBlockModule, kBlockVersion, 601, kAtEnd, kBlock},
  {kNx5To10, "UGS::PBFMDP", kBlockModule, kBlockVersion, 535, kAtEnd, kBlock},
};

// Children stand before their parents. In NX 5 the chain runs from UGS::DRF_AID_simple_text over
// UGS::DRF_AID to UGS::ANN_BASE; from NX 7 it runs from the object with text over the plain
// annotation object to the same UGS::ANN_BASE. From there on both go through UGS::ANNOT_annotation
// and UGS::DRAFT_base to UGS::RM_displayable_entity. The two setting classes stand outside this
// chain and are declared for NX 10 alone.
constexpr ClassDeclaration kSharedParents[] = {
  {Only(kNx5),  kOldWithText,                              "UGS::DRF_AID", 6,                      5000,  kAtEnd, "UGS::DRF_AID"},
  {Only(kNx5),  "UGS::DRF_AID",                            kOwnModule,     6,                      1000,  kAtEnd, "UGS::ANN_BASE"},
  {kNx7To10,    kWithText,                                 kObject,        kObjectVersion,         5000,  kAtEnd, kObject},
  {kNx7To10,    kObject,                                   kOwnModule,     kObjectVersion,         1000,  kAtEnd, "UGS::ANN_BASE"},
  {kNx5To10,    "UGS::ANN_BASE",                           kOwnModule,     {{kNx5, 4}, {kNx8, 5}}, 1000,  kAtEnd, "UGS::ANNOT_annotation"},
  {kNx5To10,    "UGS::ANNOT_annotation",                   "UGS::ANNOT",   kAnnotModuleVersion,    1000,  kAtEnd, "UGS::DRAFT_base"},
  {kNx5To10,    "UGS::DRAFT_base",                         "UGS::DRAFT",   3,                      1000,  kAtEnd, "UGS::RM_displayable_entity"},
  {Only(kNx10), "UGS::Annot::BreakSetting",                kOwnModule,     1,                      12000, kAtEnd, "UGS::OM::SubObject"},
  {Only(kNx10), "UGS::Annot::ForeshorteningSymbolSetting", kOwnModule,     1,                      12000, kAtEnd, "UGS::OM::SubObject"},
};

// Continues from the parent named in kNoteClass: UGS::ANN_NOTE over UGS::ANN_NOTLBL in NX 5,
// UGS::Annot::BasicBaseNote over the base note from NX 7. Both end at a class of kSharedParents.
// The rows must keep their order, as UGS::ANN_NOTLBL has the row above it as its anchor.
constexpr ClassDeclaration kNoteSupport[] = {
  {kNx5To10,   "UGS::PBNOT3",               kBlockModule,    kBlockVersion, 597,  kAtEnd,          kBlock},
  {Only(kNx5), "UGS::ANN_NOTE",             kOwnModule,      3,             3000, kEntity,         "UGS::ANN_NOTLBL"},
  {Only(kNx5), "UGS::ANN_NOTLBL",           "UGS::ANN_NOTE", 3,             2000, "UGS::ANN_NOTE", kOldWithText},
  {kNx7To10,   "UGS::Annot::BasicBaseNote", kNoteModule,     kNoteVersion,  4000, kAtEnd,          kBaseNote},
  {kNx7To10,   kBaseNote,                   kNoteModule,     kNoteVersion,  2000, kAtEnd,          kWithText},
};

// Labels share UGS::ANN_NOTLBL and the base note with notes, with the same numbers and parents. In
// NX 5 the anchor of UGS::ANN_NOTLBL differs: here it is the end, since a label does not declare
// UGS::ANN_NOTE.
constexpr ClassDeclaration kLabelSupport[] = {
  {kNx5To10,   "UGS::PBLBL4",             kBlockModule,    kBlockVersion, 596,  "UGS::PBFMDP", kBlock},
  {Only(kNx5), "UGS::ANN_LABEL",          kOwnModule,      4,             2000, kAtEnd,        "UGS::ANN_NOTLBL"},
  {Only(kNx5), "UGS::ANN_NOTLBL",         "UGS::ANN_NOTE", 3,             2000, kAtEnd,        kOldWithText},
  {kNx7To10,   "UGS::Annot::LabelObject", kOwnModule,      4,             2000, kAtEnd,        kBaseNote},
  {kNx7To10,   kBaseNote,                 kNoteModule,     kNoteVersion,  2000, kAtEnd,        kWithText},
};

// The parent of the draft datum has the draft datum as its anchor, so the child has to come first.
// UGS::FEAT_annotation is no ancestor of the datum: the datum's record names that class just
// before its label. Its anchor, UGS::DRAFT_base, comes from kSharedParents.
constexpr ClassDeclaration kDatumSupport[] = {
  {kNx5To10,   "UGS::PBFPS4",          kBlockModule,    kBlockVersion,  594,  "UGS::PBFMDP",     kBlock},
  {Only(kNx5), kDraftDatum,            kOwnModule,      1,              1000, kEntity,           "UGS::ANN_GDT"},
  {Only(kNx5), "UGS::ANN_GDT",         "UGS::ANN_SYMS", 12,             2000, kDraftDatum,       kOldWithText},
  {kNx7To10,   kDraftDatum,            kOwnModule,      1,              1000, kEntity,           kGdtSymbol},
  {kNx7To10,   kGdtSymbol,             kSymbolModule,   kSymbolVersion, 2000, kDraftDatum,       kWithText},
  {kNx5To10,   "UGS::FEAT_annotation", "UGS::FEAT",     13,             3000, "UGS::DRAFT_base", "UGS::FEAT"},
};

// Frames use the same block class UGS::PBFPS4 as datums, since both write the same block of
// settings. UGS::TXTBLK is declared for NX 5 alone, the version in which a frame's text is kept in
// a GD&T symbol, and it is anchored to the row above it.
constexpr ClassDeclaration kFcfSupport[] = {
  {kNx5To10,   "UGS::PBFPS4",         kBlockModule,    kBlockVersion,                      594,  "UGS::PBFMDP", kBlock},
  {Only(kNx5), "UGS::TXTBLK",         kBlockModule,    1,                                  886,  "UGS::PBFPS4", kBlock},
  {Only(kNx5), "UGS::ANN_GDT",        "UGS::ANN_SYMS", 12,                                 2000, kAtEnd,        kOldWithText},
  {kNx7To10,   "UGS::Annot::BaseFcf", kOwnModule,      {{kNx7, 1}, {kNx8, 2}, {kNx10, 3}}, 1000, kAtEnd,        kGdtSymbol},
  {kNx7To10,   kGdtSymbol,            kSymbolModule,   kSymbolVersion,                     2000, kAtEnd,        kWithText},
};

// A module's name with its version, kept once so that the many ID symbol rows can refer to it.
struct Module {
  std::string_view name;
  ByVersion version;
};
constexpr Module kPmi    = {"UGS::PMI::IdSymbol", 2};
// The same module as in the rows up to NX 10, with the numbers for NX 2212 and from NX 2412 on.
constexpr Module kSymbol = {kSymbolModule, {{kNx2212, 27}, {kNx2412, 30}}};
constexpr Module kOwn    = {kOwnModule, 1};

// One class as one balloon type needs it. A class that two types need has a row under each:
// UGS::Annot::SquareIdSymbol stands under the square and the divided square with the same number,
// parent and ids, but with a different anchor.
struct IdSymbolClass {
  TVX_BALLOON_TYPE type;
  std::string_view name;
  // A reference, so the modules have to be constants of static storage for the table to be
  // constexpr.
  const Module& module;
  uint32_t number;
  // Some anchors name a class from an earlier row of the same type, as with
  // UGS::Annot::TriangleIdSymbol, so the rows of a type cannot be reordered freely.
  std::string_view anchor;
  std::string_view parent;
  // Used below NX 2412; from that version on the next field takes its place. A new row needs both.
  uint32_t idNx2212;
  uint32_t idNx2412;
};

// A type's first class is that of its objects.
constexpr IdSymbolClass kIdSymbolClasses[] = {
  {TVX_BALLOON_CIRCLE,          "UGS::PMI::CircleIdSymbol",           kPmi,    1000,  "UGS::LAYER_category",               "UGS::Annot::CircleIdSymbol",         0x8C440606, 0x99705C43},
  {TVX_BALLOON_CIRCLE,          "UGS::Annot::CircleIdSymbol",         kSymbol, 9000,  "UGS::RM_entity",                    "UGS::Annot::IdSymbol",               0x9F923BBF, 0xB2746D6B},
  {TVX_BALLOON_DIVIDED_CIRCLE,  "UGS::PMI::DividedCircleIdSymbol",    kPmi,    2000,  "UGS::LAYER_category",               "UGS::Annot::DividedCircleIdSymbol",  0x14969864, 0xC8F5E525},
  {TVX_BALLOON_DIVIDED_CIRCLE,  "UGS::Annot::DividedCircleIdSymbol",  kSymbol, 10000, "UGS::NAMREC",                       "UGS::Annot::CircleIdSymbol",         0x1FF0BE3D, 0x3E5ABDB8},
  {TVX_BALLOON_DIVIDED_CIRCLE,  "UGS::Annot::CircleIdSymbol",         kSymbol, 9000,  "UGS::RM_entity",                    "UGS::Annot::IdSymbol",               0x9F923BBF, 0xB2746D6B},
  {TVX_BALLOON_TRIANGLE_DOWN,   "UGS::PMI::TriangleDownIdSymbol",     kPmi,    8000,  "UGS::NAMREC",                       "UGS::Annot::TriangleDownIdSymbol",   0xFFD06269, 0x832BE0E6},
  {TVX_BALLOON_TRIANGLE_DOWN,   "UGS::Annot::TriangleDownIdSymbol",   kSymbol, 17000, "UGS::RM_complex_record",            "UGS::Annot::TriangleIdSymbol",       0x2D1EC977, 0xC07DF475},
  {TVX_BALLOON_TRIANGLE_DOWN,   "UGS::Annot::TriangleIdSymbol",       kSymbol, 15000, "UGS::Annot::TriangleDownIdSymbol",  "UGS::Annot::IdSymbol",               0xC9993DAB, 0x535D9386},
  {TVX_BALLOON_TRIANGLE_UP,     "UGS::PMI::TriangleUpIdSymbol",       kPmi,    7000,  "UGS::NAMREC",                       "UGS::Annot::TriangleUpIdSymbol",     0x2E83369C, 0x51B421E1},
  {TVX_BALLOON_TRIANGLE_UP,     "UGS::Annot::TriangleUpIdSymbol",     kSymbol, 16000, "UGS::RM_complex_record",            "UGS::Annot::TriangleIdSymbol",       0x3AC4FE11, 0x88309C85},
  {TVX_BALLOON_TRIANGLE_UP,     "UGS::Annot::TriangleIdSymbol",       kSymbol, 15000, "UGS::Annot::TriangleUpIdSymbol",    "UGS::Annot::IdSymbol",               0xC9993DAB, 0x535D9386},
  {TVX_BALLOON_SQUARE,          "UGS::PMI::SquareIdSymbol",           kPmi,    3000,  "UGS::RM_complex_record_area",       "UGS::Annot::SquareIdSymbol",         0xAF7425FB, 0x2659578B},
  {TVX_BALLOON_SQUARE,          "UGS::Annot::SquareIdSymbol",         kSymbol, 11000, "UGS::RM_entity",                    "UGS::Annot::IdSymbol",               0xE2E7CDB1, 0x78A814D6},
  {TVX_BALLOON_DIVIDED_SQUARE,  "UGS::PMI::DividedSquareIdSymbol",    kPmi,    4000,  "UGS::RM_complex_record_area",       "UGS::Annot::DividedSquareIdSymbol",  0xECACCE8D, 0xD6E33A7E},
  {TVX_BALLOON_DIVIDED_SQUARE,  "UGS::Annot::DividedSquareIdSymbol",  kSymbol, 12000, "UGS::RM_complex_record_area",       "UGS::Annot::SquareIdSymbol",         0x975EA3D2, 0x9188E2E8},
  {TVX_BALLOON_DIVIDED_SQUARE,  "UGS::Annot::SquareIdSymbol",         kSymbol, 11000, "UGS::Annot::DividedSquareIdSymbol", "UGS::Annot::IdSymbol",               0xE2E7CDB1, 0x78A814D6},
  {TVX_BALLOON_HEXAGON,         "UGS::PMI::HexagonIdSymbol",          kPmi,    5000,  "UGS::RM_complex_record_area",       "UGS::Annot::HexagonIdSymbol",        0x1CF4B6DC, 0x9DEA13B7},
  {TVX_BALLOON_HEXAGON,         "UGS::Annot::HexagonIdSymbol",        kSymbol, 13000, "UGS::PMI::HexagonIdSymbol",         "UGS::Annot::IdSymbol",               0x21AB05B8, 0xE2ED57BF},
  {TVX_BALLOON_DIVIDED_HEXAGON, "UGS::PMI::DividedHexagonIdSymbol",   kPmi,    6000,  "UGS::RM_complex_record_area",       "UGS::Annot::DividedHexagonIdSymbol", 0x04D22937, 0x2F10567E},
  {TVX_BALLOON_DIVIDED_HEXAGON, "UGS::Annot::DividedHexagonIdSymbol", kSymbol, 14000, "UGS::PMI::DividedHexagonIdSymbol",  "UGS::Annot::HexagonIdSymbol",        0x91BF792E, 0xE19B2FE7},
  {TVX_BALLOON_DIVIDED_HEXAGON, "UGS::Annot::HexagonIdSymbol",        kSymbol, 13000, "UGS::Annot::DividedSquareIdSymbol", "UGS::Annot::IdSymbol",               0x21AB05B8, 0xE2ED57BF},
  {TVX_BALLOON_QUADRANT_CIRCLE, "UGS::PMI::QuadrantCircleIdSymbol",   kPmi,    9000,  "UGS::RM_complex_record_area",       "UGS::Annot::QuadrantCircleIdSymbol", 0x1349D7CC, 0xE4639211},
  {TVX_BALLOON_QUADRANT_CIRCLE, "UGS::Annot::QuadrantCircleIdSymbol", kSymbol, 18000, "UGS::PMI::QuadrantCircleIdSymbol",  "UGS::Annot::IdSymbol",               0xDC699785, 0x506AFB90},
  {TVX_BALLOON_ROUNDED_BOX,     "UGS::PMI::RoundedBoxIdSymbol",       kPmi,    10000, "UGS::RM_complex_record_area",       "UGS::Annot::RoundedBoxIdSymbol",     0xD109F9B1, 0x01458D40},
  {TVX_BALLOON_ROUNDED_BOX,     "UGS::Annot::RoundedBoxIdSymbol",     kSymbol, 19000, "UGS::PMI::RoundedBoxIdSymbol",      "UGS::Annot::IdSymbol",               0x82738E38, 0x760CECD2},
  {TVX_BALLOON_UNDERLINE,       "UGS::PMI::UnderlineIdSymbol",        kPmi,    11000, "UGS::SMSP_GEOM",                    "UGS::Annot::UnderlineIdSymbol",      0x548318B4, 0x094C8A25},
  {TVX_BALLOON_UNDERLINE,       "UGS::Annot::UnderlineIdSymbol",      kOwn,    1000,  "UGS::COLLECTION",                   "UGS::Annot::IdSymbol",               0x273A8523, 0xF056A0AA},
  {TVX_BALLOON_NO_SYMBOL,       "UGS::PMI::NoSymbolIdSymbol",         kPmi,    12000, "UGS::SMSP_GEOM",                    "UGS::Annot::NoSymbolIdSymbol",       0x92860E70, 0x99BA0BE5},
  {TVX_BALLOON_NO_SYMBOL,       "UGS::Annot::NoSymbolIdSymbol",       kSymbol, 25000, "UGS::COLLECTION",                   "UGS::Annot::IdSymbol",               0xA331F511, 0x6D6E8565},
};
// clang-format on
static_assert(std::size(kIdSymbolClasses) == 29);

// Views of the constant tables above, which are never copied. The first holds the class of the
// annotation itself, the second its remaining parents and block classes.
struct KindClasses {
  std::span<const ClassDeclaration> own;
  std::span<const ClassDeclaration> support;
};

// An ID symbol, like any other kind not named here, gets two empty spans. That suits
// DeclarePmiSupportClasses, which then has nothing to declare, but DeclarePmiClass needs a class
// to return and must be given one of the four kinds before NX 12.
KindClasses ClassesOf(int kindCode) {
  switch (kindCode) {
    case KindCode::kPmiNote: return {kNoteClass, kNoteSupport};
    case KindCode::kPmiLabel: return {kLabelClass, kLabelSupport};
    case KindCode::kPmiDatum: return {kDatumClass, kDatumSupport};
    case KindCode::kPmiFcf: return {kFcfClass, kFcfSupport};
    default: return {};
  }
}

}  // namespace

// The registration returns a pointer that is dereferenced at once, so the kind has to be one for
// which it yields a class. Before NX 12 the version ranges of the rows pick the class.
OmClassRecord& DeclarePmiClass(OmSegment& segment, int kindCode) {
  return segment.version >= kNx12 ? *RegisterAnnotationClasses(segment, kindCode)
                                  : segment.FindOrDeclare(ClassesOf(kindCode).own);
}

// Runs through the whole table without stopping at the first match, because the further rows of
// the type are the parents of its class. A divided circle thus declares three classes and returns
// the record of UGS::PMI::DividedCircleIdSymbol. A type without a row would leave nothing to
// return.
OmClassRecord& DeclareIdSymbolClass(OmSegment& segment, TVX_BALLOON_TYPE type) {
  OmClassRecord* own = nullptr;
  for (const IdSymbolClass& row : kIdSymbolClasses) {
    if (row.type != type) continue;
    // The first id depends on the version and the second is the same for every class. A plain
    // circle's own class gets 0x8C440606 in NX 2212 and 0x99705C43 from NX 2412 on.
    const ClassIds ids = {segment.version < kNx2412 ? row.idNx2212 : row.idNx2412, 0x02CC5D05};
    // Finds the record if an earlier balloon has already declared the class, so types that share a
    // parent share its record too.
    OmClassRecord& record =
        segment.GetOrCreateClassRecord({kAlways, row.name, row.module.name, row.module.version,
                                        row.number, row.anchor, row.parent, ids});
    // Keeps the first record, that of the object's own class. The pointer is used after the loop,
    // which relies on records staying in place while more are created.
    if (own == nullptr) own = &record;
  }
  // Called for what it registers; its result is dropped, since the class to return comes from the
  // table. DeclarePmiClass, by contrast, returns that result.
  RegisterAnnotationClasses(segment, KindCode::kPmiIdSymbol);
  return *own;
}

// Runs for each new annotation, so a segment with three notes comes through here three times and
// the declarations have to bear repetition.
void DeclareSharedPmiClasses(OmSegment& segment) {
  // The shared tables have no row beyond NX 10.
  if (segment.version > kNx10) return;
  segment.Declare(kSharedBlocks);
  segment.FindOrDeclare(kSharedParents);
}

// Needs no test of the version, since the ranges of the rows end at NX 10 and leave nothing to
// declare after it. It has to follow DeclareSharedPmiClasses, whose classes serve as anchors here.
void DeclarePmiSupportClasses(OmSegment& segment, int kindCode) {
  segment.Declare(ClassesOf(kindCode).support);
}

}  // namespace Tessra
