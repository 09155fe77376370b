/*
 * Writes the part's record that names the first object of each type and holds the display defaults
 * for new objects. Before NX 10 it is a fixed table indexed by type, filled mostly by class name
 * and followed by display items made from the creation defaults. From NX 10 it is a list of the
 * objects found, then the stored default records, then the types in the same order as the objects.
 * Both forms look things up in the segment as it stands, so its objects and their numbers must be
 * settled before this record is written.
 */
#include "structure/roots/rm_part.h"

#include <map>

#include "structure/display/creation_defaults.h"
#include "structure/roots/fixed_data.h"
#include "structure/roots/rm_entity.h"

namespace Tessra {
namespace {

constexpr std::string_view kDisplayData = "RM_creation_display_data";

// ---- Before NX 10: a table with one word for each object type.

enum class Match { kExact, kContaining };

// Where the first object of a type is. Of two rows for one type, the first that finds one counts.
struct FirstObject {
  VersionRange versions;
  int type;
  // Whether the class must have just this name or may have it within a longer one.
  Match match;
  std::string_view ugsName;
  std::string_view plainName;  // when it is not the same less "UGS::"
  // Tells apart the kinds that V15 and NX 1 keep in one class: in RM_entity 0 is the layer
  // category, 1 the fonts, 2 the colours and, in NX 1, 3 the first light.
  int instance = 0;
};

using enum Match;

// clang-format off
constexpr FirstObject kFirstObjects[] = {
  {kAlways,    2,   kContaining, "POINT"},
  {kAlways,    3,   kExact,      "UGS::WireFrame::Line", "LINE"},
  {kAlways,    5,   kExact,      "UGS::ARC"},
  {kAlways,    9,   kExact,      "UGS::BCURVE"},
  {kAlways,    11,  kContaining, "UGS::ES_part_attribute"},
  {UpTo(kNx1), 12,  kContaining, "RM_entity", {}, 0},
  {From(kNx3), 12,  kContaining, "UGS::LAYER_category"},
  {kAlways,    15,  kExact,      "UGS::GROUP"},
  {UpTo(kNx1), 27,  kContaining, "RM_entity", {}, 1},
  {From(kNx3), 27,  kContaining, "UGS::UGFONT_table"},
  {UpTo(kNx1), 28,  kContaining, "RM_entity", {}, 2},
  {From(kNx3), 28,  kContaining, "UGS::COLOR_table"},
  {kAlways,    45,  kContaining, "UGS::CSYSTEM"},
  {From(kNx1), 48,  kExact,      "PLIST"},
  {UpTo(kNx1), 51,  kContaining, "RM_displayable_entity", {}, 0},
  {From(kNx3), 51,  kContaining, "UGS::CUTTER_display"},
  {Only(kV15), 52,  kContaining, "RM_displayable_entity", {}, 1},
  {Only(kNx1), 52,  kContaining, "SKELETON_grid_drawing"},
  {From(kNx3), 52,  kContaining, "UGS::SKELETON_grid_modeling"},
  {UpTo(kNx1), 53,  kContaining, "ES_base_parameter"},
  {From(kNx3), 53,  kContaining, "UGS::ACOM_parameter"},
  {kAlways,    55,  kContaining, "UGS::MATRIX"},
  {From(kNx5), 59,  kContaining, "UGS::Display::Camera"},
  {kAlways,    60,  kContaining, "UGS::VIEW_base"},
  {kAlways,    61,  kContaining, "UGS::LAYOUT_canned"},
  {UpTo(kNx1), 64,  kContaining, "ES_base_reference_set"},
  {Between(kNx3, kNx5), 64, kContaining, "UGS::ASSY_reference_design"},
  {From(kNx7), 64,  kContaining, "UGS::Assy::ReferenceSet"},
  {kAlways,    70,  kExact,      "UGS::Solid::Body", "SOLID_body"},
  {From(kNx1), 136, kExact,      "UGS::PHYS_material"},
  {From(kNx1), 138, kExact,      "UGS::FACET_model"},
  {From(kNx5), 139, kExact,      "UGS::Facet::JT::Body"},
  {From(kNx1), 139, kExact,      "UGS::FACET_topology"},
  {From(kNx1), 155, kExact,      "UGS::TOL_FEAT_tolerance"},
  {From(kNx5), 155, kExact,      "UGS::SMSP_ATT_lw"},
  {From(kNx1), 159, kExact,      "UGS::TOL_FEAT_drf_single"},
  {Only(kNx1), 182, kContaining, "RM_entity", {}, 3},
  {From(kNx3), 182, kContaining, "UGS::LIGHT_source"},
  {From(kNx1), 184, kExact,      "UGS::FACE_SET"},
  {kAlways,    196, kExact,      "UGS::DAXIS"},
  {kAlways,    197, kExact,      "UGS::DPLANE"},
  {From(kNx1), 204, kExact,      "UGS::CSET"},
  {From(kNx1), 215, kExact,      "UGS::SCALAR"},
  {From(kNx1), 218, kExact,      "UGS::PMTEXT"},
  {From(kNx1), 219, kExact,      "UGS::XFORM"},
  {From(kNx1), 241, kExact,      "UGS::AXIS"},
  {From(kNx1), 245, kExact,      "UGS::ATTR_password"},
  {From(kNx1), 246, kExact,      "UGS::ATTR_int_definition"},
  {Between(kNx1, kNx7), 252, kExact, "UGS::LEADER"},
  {Only(kNx8), 252, kExact,      "UGS::Leader::Plain"},
  {From(kNx1), 254, kExact,      "UGS::FCF"},
};
// clang-format on

void WriteTypeTable(RecordWriter& out) {
  const OmSegment& segment = out.segment();
  // One word for each type from 0 to 255, so a type in the table above must stay below 256. A type
  // for which no class is found keeps kNoObject.
  std::array<uint32_t, 256> words;
  words.fill(kNoObject);

  for (const FirstObject& row : kFirstObjects) {
    // A type already filled is left alone, which gives the earlier row the preference: from NX 5
    // type 139 takes the JT body, and FACET_topology only when that row gave no object.
    if (!row.versions.Contains(segment.version) || words[row.type] != kNoObject) continue;
    const std::string_view name = segment.ClassName(row.ugsName, row.plainName);
    const OmClassRecord* record =
        row.match == kExact ? segment.FindClassRecord(name) : segment.FindClassContaining(name);
    if (record != nullptr) words[row.type] = ObjectNumberOf(record->GetInstance(row.instance));
  }
  // These types have several classes, of which the first counts.
  for (int type : {6, 25, 26, 42, 248, 251}) words[type] = segment.FindObjectNumberByType(type);

  // The PLIST and CSET rows start at NX 1, because V15 keeps its parts list and component sets in
  // RM_entity. The type code is checked since another object, such as an added layer category, may
  // hold that place; both words then keep kNoObject.
  if (segment.version == kV15) {
    constexpr int kList = ug_RmEntity::kPartsListIndex;
    const ug_entity* list = segment.FindInstance("RM_entity", kList);
    if (list != nullptr && list->typeCode == ug_RmEntity::kPartsListType) {
      words[ug_RmEntity::kPartsListType] = list->objectNumber;
      words[ug_RmEntity::kComponentSetType] = segment.FindObjectNumber("RM_entity", kList + 1);
    }
  }
  out.U32s(words);
}

// One item of the display defaults: its colour, then its font and width, then its type.
class DisplayItem {
 public:
  // The class goes out on construction and each later call writes at once, so a chain must run
  // colour, font, End, with no step left out or repeated.
  DisplayItem(RecordWriter& out, int type, int subtype = kAnySubtype)
      : out_(out.ClassLoose(kDisplayData)), type_(type), subtype_(subtype) {}

  DisplayItem& Color(uint32_t color) {
    RawIf(color == kNotSet, out_).U32(color);
    return *this;
  }
  // The one that the caller has set for the type, if any.
  DisplayItem& GivenColor(uint32_t otherwise = kNotSet) {
    // The type and subtype given to the constructor are the key to the caller's setting, so an
    // item made with the wrong subtype would miss it and take the fallback.
    if (!IsCreateColorSet(out_.part(), type_, subtype_)) return Color(otherwise);
    out_.U32(AskCreateColor(out_.part(), type_, subtype_));
    return *this;
  }

  DisplayItem& Font(uint32_t font, uint32_t width) {
    out_.U32(font);
    RawIf(width == kNotSet, out_).U32(width);
    return *this;
  }
  DisplayItem& NoFont() { return Font(0xFFFFFFFF, 0xFFFFFFFF); }
  DisplayItem& GivenFont(uint32_t widthOtherwise = kNotSet) {
    if (IsCreateFontSet(out_.part(), type_, subtype_)) {
      // A font code holds font and width together as 4 * font + width: 14 is font 3 with width 2.
      const int code = AskCreateFont(out_.part(), type_, subtype_).font;
      return Font(code / 4, code % 4);
    }
    Raw(out_).U32(kNotSet, widthOtherwise);
    return *this;
  }

  // A body's subtype goes into the variant.
  void End(uint16_t qualifier = 0xFFFF) {
    // The type and the qualifier change places at NX 8.
    out_.version() < kNx8 ? out_.U16(qualifier, type_) : out_.U16(type_, qualifier);
    out_.U8(subtype_ + 1);
  }

  static constexpr uint32_t kNotSet = 0x7FFFFFFF;

 private:
  RecordWriter& out_;
  int type_;
  int subtype_;
};

void WriteOldDisplayDefaults(RecordWriter& out) {
  using namespace ObjectType;
  constexpr uint32_t kNotSet = DisplayItem::kNotSet;
  const int version = out.version();
  const CreationDefaults& defaults = GetCreationDefaults(out.part());
  const auto fontCode = static_cast<uint32_t>(defaults.fontCode);

  // The count must match the items written below: 12 in the earliest versions, two more from NX 5
  // for types 164 and 257, and one more in NX 8 for its second line item. Pick takes the last
  // entry that is not above the version, so NX 7 has 14.
  out.ItemCount(out.Pick({{kV15, 12}, {kNx5, 14}, {kNx8, 15}}));
  // Type 0 takes its values straight from the defaults, with the font code split as in GivenFont.
  DisplayItem(out, 0).Color(defaults.color).Font(fontCode / 4, fontCode % 4).End();
  DisplayItem(out, kPoint).GivenColor().Font(0xFFFFFFFF, kNotSet).End();
  DisplayItem(out, kLine).GivenColor().GivenFont().End();
  // NX 8 has a second item for lines, set apart by the qualifier 2. Its values are fixed, so a
  // caller's line colour or font does not reach it.
  if (version == kNx8) DisplayItem(out, kLine).Color(191).Font(3, 2).End(2);
  for (int type : {kArc, kConic, kBCurve}) DisplayItem(out, type).GivenColor().GivenFont().End();
  DisplayItem(out, kCoordinateSystem).GivenColor().NoFont().End();
  DisplayItem(out, kPlane).GivenColor().NoFont().End();  // always has a colour of its own

  // This width counts only when the caller has set no font, as a caller's font code brings its own
  // width.
  const uint32_t bodyWidth = version >= kNx7 ? 2 : kNotSet;
  const uint32_t solid = out.Pick({{kV15, kNotSet}, {kNx3, 87}, {kNx7, 129}});
  const uint32_t sheet = out.Pick({{kV15, kNotSet}, {kNx3, 92}, {kNx7, 171}});
  // Solid and sheet bodies share one type, so the subtype both finds the caller's setting and
  // tells the two items apart in the record.
  DisplayItem(out, kSolid, kSolidBodySubtype).GivenColor(solid).GivenFont(bodyWidth).End();
  DisplayItem(out, kSolid, kSheetBodySubtype).GivenColor(sheet).GivenFont(bodyWidth).End();

  if (version >= kNx5) {
    DisplayItem(out, 164).Color(version == kNx5 ? kNotSet : 135).Font(7, kNotSet).End();
  }
  for (int type : {kDatumAxis, kDatumPlane}) {
    DisplayItem(out, type).Color(out.Pick({{kV15, 14}, {kNx3, 81}, {kNx7, 117}})).NoFont().End();
  }
  if (version >= kNx5) {
    const uint32_t color = out.Pick({{kNx5, 81}, {kNx7, 191}, {kNx8, 124}});
    DisplayItem(out, 257).Color(color).GivenFont().End();  // no caller can give it one
  }
}

void WriteOldForm(RecordWriter& out) {
  const int version = out.version();
  // NX 7 puts this reference before the display defaults; the other versions from NX 1 on put it
  // after them, and V15 has none.
  const auto writeSketchColors = [&] { out.NoObject().InstanceReference("RM_sketch_color_prefs"); };
  WriteTypeTable(out);
  if (version == kNx7) writeSketchColors();
  WriteOldDisplayDefaults(out);

  if (version == kNx7) {
    // NX 7 ends with the word before the two bytes, the reverse of the order below, so the two
    // endings cannot be merged.
    out.NoClass().U16(1).U8(1, 32);
    return;
  }
  if (version >= kNx1) writeSketchColors();
  if (version == kNx8) out.NoClass();
  if (version >= kNx3) out.U8(1, 32);
  out.U16(1);
}

// ---- From NX 10: the objects and, further on, their types.

struct RootKey {
  VersionRange versions;
  // Shares one map with the object types and is written out like one of them. Where a key has two
  // rows, their versions do not overlap.
  uint32_t key;
  std::string_view className;
};

// clang-format off
constexpr RootKey kRootKeys[] = {
  {From(kNx12),   601,  "UGS::DISPLAY_root"},
  {From(kNx12),   602,  "UGS::Part::Unit::Root"},
  {From(kNx12),   603,  "UGS::Attr::DAttributeDescriptionDepository"},
  {From(kNx1980), 651,  "UGS::LAYER_parameter"},
  {From(kNx2212), 653,  "UGS::ACOM_parameter"},
  {From(kNx1980), 1605, "UGS::TOLCOM_parameter"},
  {From(kNx1980), 1606, "UGS::Solid::Parameter"},
  {Only(kNx12),   2401, "UGS::ANNOT_root"},
  {From(kNx1980), 2401, "UGS::Annot::Root"},
  {From(kNx12),   2402, "UGS::TABNOT_root"},
  {From(kNx2212), 2405, "UGS::MBD::Root"},
  {From(kNx1980), 2407, "UGS::UGFONT_table_parameter"},
  {From(kNx1980), 2409, "UGS::Annot::DimensionParameter"},
  {Only(kNx12),   2501, "UGS::PMI_root"},
  {From(kNx1980), 2501, "UGS::PMI::Root"},
  {From(kNx12),   2601, "UGS::DRAWINGS_root"},
};
// clang-format on

std::map<uint32_t, const ug_entity*> FirstObjectsByType(const OmSegment& segment) {
  // The map is ordered, so the objects and their types go out by ascending number, whatever the
  // order of the classes.
  std::map<uint32_t, const ug_entity*> firsts;
  for (const auto& record : segment.classes()) {
    const ug_entity* first = record->GetInstance(0);
    // A later class replaces an earlier one of the same type here, unlike in the old table, where
    // the first row counts. A class that heads no type list or has no object adds nothing.
    if (record->typeListHead && first != nullptr) firsts[first->objectType] = first;
  }
  // The roots are entered last, so a key that is also an object type would end up naming the root.
  for (const RootKey& row : kRootKeys) {
    const ug_entity* root = segment.FindInstance(row.className);
    if (row.versions.Contains(segment.version) && root != nullptr) firsts[row.key] = root;
  }
  return firsts;
}

void WriteNewForm(RecordWriter& out) {
  const auto firsts = FirstObjectsByType(out.segment());
  out.ItemCount(firsts.size());
  // The map is walked twice, here for the objects and further on for their types. The two lists
  // pair up by position, so the map must not change in between, and both counts are its size.
  for (const auto& [type, first] : firsts) out.Object(first);

  const auto& records = GetCreationDefaults(out.part()).records;
  out.ItemCount(records.size());
  for (const DisplayDefaultRecord& record : records) {
    // Font and width go out as the stored record holds them, with no split of a font code as in
    // the old form. The type stands before the qualifier, as it does in NX 8.
    out.Class("UGS::RM_creation_display_data")
        .U32(record.color, record.fontPlus1, record.widthPlus2);
    out.U16(record.type, record.qualifier).U8(record.variant);
  }
  out.NoObject();
  out.Instance(out.version() == kNx10 ? "UGS::RM_sketch_color_prefs" : "UGS::Sketch::Colors");
  out.NoObject();

  out.ItemCount(firsts.size());
  for (const auto& [type, first] : firsts) out.U32(type);
  if (out.version() >= kNx12) out.Text3("UG_APP_MODELING");
  out.NoClass().Raw(Hex<8>("20 01 01 01 00 08 0A 0C"));
}

}  // namespace

void ug_RmPart::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The record is opened here for either form, so neither opens it again. The item counts of the
  // old form are worked out for versions up to NX 8 and have to stay in step with this limit.
  out.version() < kNx10 ? WriteOldForm(out.Opening()) : WriteNewForm(out.Opening());
}

}  // namespace Tessra
