// The tables are written for NX 10; DeclareTable adapts them to the generations before it. Those
// of notes and labels look alike, but differ in their anchors and their order.

#include "annotation/drafting/drafting_classes.h"

#include "annotation/common/annotation_classes.h"
#include "om/segment.h"

namespace Tessra {
namespace {

constexpr std::string_view kBlocks = "UGS::RM_complex";
constexpr std::string_view kBlock = "UGS::RM_complex_record";
// These names do double duty. kBasicNote is also the module of other rows, such as that of
// UGS::Annot::BaseNote, and the class that DeclareLabelClass looks up; kObject is a class, a
// parent, an anchor and a module. A change to one string reaches all these uses.
constexpr std::string_view kBasicNote = "UGS::Annot::BasicNote";
constexpr std::string_view kLabelObject = "UGS::Annot::LabelObject";
constexpr std::string_view kObject = "UGS::Annot::AnnotationObject";
constexpr std::string_view kObjectWithText = "UGS::Annot::AnnotationObjectWithText";
constexpr std::string_view kForeshortening = "UGS::Annot::ForeshorteningSymbolSetting";

// clang-format off
constexpr ClassDeclaration kNoteClass[] = {
  {Only(kNx1),           "ANN_NOTE",      kOwnModule, 2,                      3000, "RM_entity"},
  {Between(kNx3, kNx5),  "UGS::ANN_NOTE", kOwnModule, 3,                      3000, "UGS::LAYER_category"},
  {Between(kNx7, kNx10), kBasicNote,      kOwnModule, {{kNx7, 4}, {kNx8, 5}}, 3000, "UGS::LAYER_category", "UGS::Annot::BasicBaseNote"},
};

// The generations of the rows do not overlap, so at most one row applies and DeclareTable returns
// its record. Where a version is given as pairs, each pair names the generation from which its
// number holds: the second row gives 3 on NX 3 and 4 on NX 5.
constexpr ClassDeclaration kLabelClass[] = {
  {Only(kNx1),           "ANN_LABEL",      kOwnModule, 3,                      2000, "RM_entity"},
  {Between(kNx3, kNx5),  "UGS::ANN_LABEL", kOwnModule, {{kNx3, 3}, {kNx5, 4}}, 2000, "UGS::LAYER_category"},
  {Between(kNx7, kNx10), kLabelObject,     kOwnModule, 4,                      2000, "UGS::LAYER_category", "UGS::Annot::BaseNote"},
};

// The same class as in the last row of kLabelClass, with the same module, numbers and parent; only
// the anchor differs, being the class of the notes instead of UGS::LAYER_category. A change to one
// of the two rows has to be made in the other as well.
constexpr ClassDeclaration kLabelClassBesideNotes[] = {
  {Only(kNx10), kLabelObject, kOwnModule, 4, 2000, kBasicNote, "UGS::Annot::BaseNote"},
};

// Rows are declared from top to bottom, and many name as their anchor a class that an earlier row
// declares, so the order must hold: on NX 10, BreakSetting comes before the class anchored to it,
// and that one before EDTEXT. Parents can run the other way, as BasicBaseNote names BaseNote,
// whose row follows. A class has several rows where its anchor, module data or parent changes
// between generations: ASSOC has four, of which at most one applies to a part.
constexpr ClassDeclaration kNoteSupport[] = {
  {Only(kNx10),          "UGS::Annot::BreakSetting",  kOwnModule,       1, 12000, "UGS::SKELETON_grid_drawing_sheetzones", "UGS::OM::SubObject"},
  {Only(kNx10),          kForeshortening,             kOwnModule,       1, 12000, "UGS::Annot::BreakSetting", "UGS::OM::SubObject"},
  {Only(kNx1),           "UGS::EDTEXT",               kBlocks,          1, 52, "UGS::SKELETON_grid_sketcher"},
  {Between(kNx3, kNx7),  "UGS::EDTEXT",               kBlocks,          1, 52, "UGS::SKELETON_wcs"},
  {Only(kNx8),           "UGS::EDTEXT",               kBlocks,          2, 52, "UGS::SKELETON_grid_drawing_sheetzones"},
  {Only(kNx10),          "UGS::EDTEXT",               kBlocks,          2, 52, kForeshortening, kBlock},
  {UpTo(kNx10),          "UGS::PBFMDP",               kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 535, "UGS::ASSOC_annotation_point", kBlock},
  {UpTo(kNx10),          "UGS::PBNOT3",               kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 597, "UGS::PBFMDP", kBlock},
  {UpTo(kNx10),          "UGS::TXTBL1",               kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 601, "UGS::PBNOT3", kBlock},
  {Only(kNx1),           "UGS::ANN_NOTLBL",           "UGS::ANN_NOTE",  2, 2000, "OM_subobject"},
  {Between(kNx3, kNx5),  "UGS::ANN_NOTLBL",           "UGS::ANN_NOTE",  3, 2000, "UGS::RM_entity"},
  {Between(kNx3, kNx5),  "UGS::DRF_AID_simple_text",  "UGS::DRF_AID",   {{kNx3, 5}, {kNx5, 6}}, 5000, "UGS::ANN_NOTLBL"},
  {Only(kNx1),           "UGS::DRF_AID",              kOwnModule,       4, 1000, "UGS::ANN_NOTLBL"},
  {Between(kNx3, kNx5),  "UGS::DRF_AID",              kOwnModule,       {{kNx3, 5}, {kNx5, 6}}, 1000, "UGS::DRF_AID_simple_text"},
  {Between(kNx7, kNx10), "UGS::Annot::BasicBaseNote", kBasicNote,       {{kNx7, 4}, {kNx8, 5}}, 4000, "UGS::RM_entity", "UGS::Annot::BaseNote"},
  {Between(kNx7, kNx10), "UGS::Annot::BaseNote",      kBasicNote,       {{kNx7, 4}, {kNx8, 5}}, 2000, "UGS::Annot::BasicBaseNote", kObjectWithText},
  {Between(kNx7, kNx10), kObjectWithText,             kObject,          {{kNx7, 6}, {kNx8, 7}, {kNx10, 11}}, 5000, "UGS::Annot::BaseNote", kObject},
  {Between(kNx7, kNx10), kObject,                     kOwnModule,       {{kNx7, 6}, {kNx8, 7}, {kNx10, 11}}, 1000, kObjectWithText, "UGS::ANN_BASE"},
  {UpTo(kNx5),           "UGS::ANN_BASE",             kOwnModule,       {{kNx1, 3}, {kNx5, 4}}, 1000, "UGS::DRF_AID"},
  {Between(kNx7, kNx10), "UGS::ANN_BASE",             kOwnModule,       {{kNx7, 4}, {kNx8, 5}}, 1000, kObject, "UGS::ANNOT_annotation"},
  {UpTo(kNx10),          "UGS::ANNOT_annotation",     "UGS::ANNOT",     kAnnotModuleVersion, 1000, "UGS::ANN_BASE", "UGS::DRAFT_base"},
  {UpTo(kNx10),          "UGS::DRAFT_base",           "UGS::DRAFT",     {{kNx1, 1}, {kNx3, 3}}, 1000, "UGS::ANNOT_annotation", "UGS::RM_displayable_entity"},
  {UpTo(kNx10),          "UGS::ANN_SUBENT_text",      kSubEntityModule, kSubEntityModuleVersion, 6000, "UGS::DRAFT_base", "UGS::ANN_SUBENT"},
  {UpTo(kNx10),          "UGS::ANN_SUBENT",           kOwnModule,       kSubEntityModuleVersion, 1000, "UGS::ANN_SUBENT_text", "UGS::RM_entity"},
  {Only(kNx1),           "UGS::ASSOC",                kOwnModule,       4, 1000, "UGS::VIEW_parametric_base"},
  {Only(kNx3),           "UGS::ASSOC",                kOwnModule,       4, 1000, "UGS::VIEW_reference_class"},
  {Only(kNx5),           "UGS::ASSOC",                kOwnModule,       4, 1000, "UGS::OM::TagSet"},
  {Between(kNx7, kNx10), "UGS::ASSOC",                kOwnModule,       4, 1000, "UGS::VIEW_reference_class", "UGS::OM::VersionedObject"},
};
// The array takes its length from its rows, so a row lost or doubled in an edit stops the build
// here. The number counts rows, not classes: EDTEXT alone accounts for four. Adding a row means
// raising it.
static_assert(std::size(kNoteSupport) == 28);

// The classes that notes need too have the same modules, versions and numbers as in kNoteSupport,
// so a part with both kinds asks for them twice with the same data; keep the two tables in step.
// The anchors do differ: TXTBL1 follows ARWBLK here and PBNOT3 there, and BaseNote follows
// UGS::RM_entity because labels have no BasicBaseNote row. ASSOC needs just one row, as its anchor
// is the dimension line in each generation.
constexpr ClassDeclaration kLabelSupport[] = {
  {Only(kNx10),          "UGS::Annot::BreakSetting",     kOwnModule,       1, 12000, "UGS::SKELETON_grid_drawing_sheetzones", "UGS::OM::SubObject"},
  {Only(kNx10),          kForeshortening,                kOwnModule,       1, 12000, "UGS::Annot::BreakSetting", "UGS::OM::SubObject"},
  {UpTo(kNx8),           "UGS::EDTEXT",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 52, "UGS::ANN_LINE_stub_line"},
  {Only(kNx10),          "UGS::EDTEXT",                  kBlocks,          2, 52, kForeshortening, kBlock},
  {UpTo(kNx10),          "UGS::PBFMDP",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 535, "UGS::ASSOC_annotation_point", kBlock},
  {UpTo(kNx10),          "UGS::PBLBL4",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 596, "UGS::PBFMDP", kBlock},
  {UpTo(kNx10),          "UGS::LINEBK",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 22, "UGS::PBLBL4", kBlock},
  {UpTo(kNx10),          "UGS::ARWBLK",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 558, "UGS::LINEBK", kBlock},
  {UpTo(kNx10),          "UGS::TXTBL1",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 601, "UGS::ARWBLK", kBlock},
  {UpTo(kNx10),          "UGS::ANASOC",                  kBlocks,          {{kNx1, 1}, {kNx8, 2}}, 863, "UGS::TXTBL1", kBlock},
  {Only(kNx1),           "UGS::ANN_NOTLBL",              "UGS::ANN_NOTE",  2, 2000, "OM_subobject"},
  {Between(kNx3, kNx5),  "UGS::ANN_NOTLBL",              "UGS::ANN_NOTE",  3, 2000, "UGS::RM_entity"},
  {Between(kNx3, kNx5),  "UGS::DRF_AID_simple_text",     "UGS::DRF_AID",   {{kNx3, 5}, {kNx5, 6}}, 5000, "UGS::ANN_NOTLBL"},
  {Only(kNx1),           "UGS::DRF_AID",                 kOwnModule,       4, 1000, "UGS::ANN_NOTLBL"},
  {Between(kNx3, kNx5),  "UGS::DRF_AID",                 kOwnModule,       {{kNx3, 5}, {kNx5, 6}}, 1000, "UGS::DRF_AID_simple_text"},
  {Between(kNx7, kNx10), "UGS::Annot::BaseNote",         kBasicNote,       {{kNx7, 4}, {kNx8, 5}}, 2000, "UGS::RM_entity", kObjectWithText},
  {Between(kNx7, kNx10), kObjectWithText,                kObject,          {{kNx7, 6}, {kNx8, 7}, {kNx10, 11}}, 5000, "UGS::Annot::BaseNote", kObject},
  {Between(kNx7, kNx10), kObject,                        kOwnModule,       {{kNx7, 6}, {kNx8, 7}, {kNx10, 11}}, 1000, kObjectWithText, "UGS::ANN_BASE"},
  {UpTo(kNx5),           "UGS::ANN_BASE",                kOwnModule,       {{kNx1, 3}, {kNx5, 4}}, 1000, "UGS::DRF_AID"},
  {Between(kNx7, kNx10), "UGS::ANN_BASE",                kOwnModule,       {{kNx7, 4}, {kNx8, 5}}, 1000, kObject, "UGS::ANNOT_annotation"},
  {UpTo(kNx10),          "UGS::ANNOT_annotation",        "UGS::ANNOT",     kAnnotModuleVersion, 1000, "UGS::ANN_BASE", "UGS::DRAFT_base"},
  {UpTo(kNx10),          "UGS::DRAFT_base",              "UGS::DRAFT",     {{kNx1, 1}, {kNx3, 3}}, 1000, "UGS::ANNOT_annotation", "UGS::RM_displayable_entity"},
  {UpTo(kNx10),          "UGS::ANN_SUBENT_text",         kSubEntityModule, kSubEntityModuleVersion, 6000, "UGS::DRAFT_base", "UGS::ANN_SUBENT"},
  {UpTo(kNx10),          "UGS::ANN_SUBENT",              kOwnModule,       kSubEntityModuleVersion, 1000, "UGS::ANN_SUBENT_text", "UGS::RM_entity"},
  {Only(kNx1),           "UGS::ANN_LINE",                kSubEntityModule, 6, 3000, "UGS::VIEW_parametric_base"},
  {Only(kNx3),           "UGS::ANN_LINE",                kSubEntityModule, 9, 3000, "UGS::VIEW_reference_class"},
  {Only(kNx5),           "UGS::ANN_LINE",                kSubEntityModule, 9, 3000, "UGS::OM::TagSet"},
  {Between(kNx7, kNx10), "UGS::ANN_LINE",                kSubEntityModule, {{kNx7, 9}, {kNx10, 11}}, 3000, "UGS::VIEW_reference_class", "UGS::ANN_SUBENT_geom"},
  {UpTo(kNx10),          "UGS::ANN_SUBENT_geom",         kSubEntityModule, kSubEntityModuleVersion, 2000, "UGS::ANN_LINE", "UGS::ANN_SUBENT"},
  {UpTo(kNx10),          "UGS::ANN_LINE_dimension_line", kSubEntityModule, kSubEntityModuleVersion, 14000, "UGS::ANN_SUBENT_geom", "UGS::ANN_LINE"},
  {UpTo(kNx10),          "UGS::ASSOC",                   kOwnModule,       4, 1000, "UGS::ANN_LINE_dimension_line", "UGS::OM::VersionedObject"},
};
// As with the notes, this guards the number of rows; the four for UGS::ANN_LINE, which change
// anchor or version with the generation, count separately.
static_assert(std::size(kLabelSupport) == 31);
// clang-format on

// Returns the class of the first row that applies. Only NX 10 is told the parents.
OmClassRecord* DeclareTable(OmSegment& segment, std::span<const ClassDeclaration> table) {
  // Stays null when no row applies. The callers that dereference the result therefore need a table
  // with a row for each generation they pass on; the others ignore it.
  OmClassRecord* first = nullptr;
  for (ClassDeclaration row : table) {
    if (!row.versions.Contains(segment.version)) continue;
    // The loop works on a copy of the row, so clearing the parent leaves the table as it is. That
    // lets a row valid up to NX 10 carry a parent from the start: on NX 8, UGS::DRAFT_base is
    // declared without one, on NX 10 with UGS::RM_displayable_entity.
    if (segment.version < kNx10) row.parent = kNoParent;
    OmClassRecord& record = DeclareClassByVersion(segment, row);
    // The pointer is held while the remaining rows are declared, so a class record has to keep its
    // address when others are added after it.
    if (first == nullptr) first = &record;
  }
  return first;
}

}  // namespace

// NX 12 and later take their classes by kind from the common annotation classes, and the tables
// here are not consulted. Below that, the one row of kNoteClass for the generation gives the class
// whose instances CreateDraftingNote makes.
OmClassRecord& DeclareNoteClass(OmSegment& segment) {
  if (segment.version >= kNx12) return *RegisterAnnotationClasses(segment, KindCode::kDraftingNote);
  return *DeclareTable(segment, kNoteClass);
}

OmClassRecord& DeclareLabelClass(OmSegment& segment) {
  if (segment.version >= kNx12) {
    return *RegisterAnnotationClasses(segment, KindCode::kDraftingLabel);
  }
  // When the part already has the class of the notes, the label class is declared with that as its
  // anchor. This has to come before the general table, whose row would place it after
  // UGS::LAYER_category. On NX 7 and NX 8 the notes' class can be found too, but the small table
  // has no row for them and the call declares nothing. The record returned is that of the general
  // table in either case.
  if (segment.FindClassRecord(kBasicNote) != nullptr) DeclareTable(segment, kLabelClassBesideNotes);
  return *DeclareTable(segment, kLabelClass);
}

// No row reaches beyond NX 10, so on NX 12 this declares nothing, and CreateDraftingNote can call
// it without asking for the version. On NX 8, fourteen rows apply, from EDTEXT with version 2 down
// to ASSOC with version 4.
void DeclareNoteSupportClasses(OmSegment& segment) { DeclareTable(segment, kNoteSupport); }

// Does nothing from NX 12 either, for the same reason. The anchors include the class of the
// leader's dimension line, which this table declares two rows from its end, just before ASSOC.
void DeclareLabelSupportClasses(OmSegment& segment) { DeclareTable(segment, kLabelSupport); }

}  // namespace Tessra
