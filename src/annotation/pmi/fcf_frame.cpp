/*
 * Turns one row of a feature control frame into a tree of untagged objects, which then write
 * themselves as records. CreateFcfFrame() builds the whole tree, leaving null whatever the row
 * does not have, and the Write() methods put out references to the children, nulls included. The
 * frame and the single references keep pointers into the row, so it must stay alive and in place
 * until they are written. The version decides which fields a record has, in step with the class
 * versions in the tables.
 */
#include "annotation/pmi/fcf_frame.h"

#include "annotation/common/pm_text.h"
#include "annotation/pmi/parameters/feature_control_frame.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kFrame = "UGS::Annot::FcfFrame";
constexpr std::string_view kHelper = "UGS::Annot::FcfBaseHelper";
constexpr std::string_view kValue = "UGS::Annot::Value";
constexpr std::string_view kString = "UGS::Annot::String";
constexpr std::string_view kDatumRefFrame = "UGS::Annot::DatumRefFrame";
constexpr std::string_view kDatumReference = "UGS::Annot::DatumReference";
constexpr std::string_view kVersionedObject = "UGS::OM::VersionedObject";

// The frame always comes first, so it alone declares the parent that the others share.
// clang-format off
constexpr ClassDeclaration kFrameClasses[] = {
  {UpTo(kNx12),   kFrame,  kOwnModule, {{kNx7, 1}, {kNx12, 3}}, 1000, "UGS::MODELING",             kHelper,          {0x469E4036, 0xFD7FF5D8}},
  {From(kNx1980), kFrame,  kOwnModule, 5,                       1000, "UGS::MODELING",             kHelper,          {0xE99C2A5B, 0xE439A6C4}},
  {kAlways,       kHelper, kOwnModule, 1,                       1000, "UGS::VIEW_reference_class", kVersionedObject, {0x40F092BF, 0x02CC5D05}},
};
constexpr ClassDeclaration kValueClasses[] = {
  {kAlways, kValue,                   kOwnModule, 1, 10000, kFrame, kVersionedObject,         {0x08AAB482, 0x6D88B5EC}},
  {kAlways, kString,                  kOwnModule, 1, 10000, kValue, "UGS::Annot::ValueCache", {0x083D62E5, 0xEFA4CAC9}},
  {kAlways, "UGS::Annot::ValueCache", kOwnModule, 1, 10000, kAtEnd, "UGS::OM::SubObject",     {0x442E88D1, 0x02CC5D05}},
};
constexpr ClassDeclaration kUnitBasisClass[] = {
  {kAlways, "UGS::Annot::UnitBasis",            kOwnModule, {{kNx7, 1}, {kNx8, 2}},  1000, kFrame,          kHelper, {0xE33B8847, 0xDCE93D54}},
};
constexpr ClassDeclaration kDatumRefFrameClass[] = {
  {kAlways, kDatumRefFrame,                     kOwnModule, 1,                       1000, kValue,          kHelper, {0x953E11F0, 0x945402FF}},
};
constexpr ClassDeclaration kDatumReferenceClass[] = {
  {kAlways, kDatumReference,                    kOwnModule, {{kNx7, 1}, {kNx10, 2}}, 1000, kDatumRefFrame,  kHelper, {0x075F9A62, 0x28E48DD1}},
};
constexpr ClassDeclaration kSingleReferenceClass[] = {
  {kAlways, "UGS::Annot::SingleDatumReference", kOwnModule, {{kNx7, 1}, {kNx10, 2}}, 1000, kDatumReference, kHelper, {0xE79B3418, 0x5D12D59E}},
};
// clang-format on

struct IdentifierCounter {
  // Kept as state of the segment, so the numbers run on from one frame to the next.
  uint32_t next = 1;
};

template <class T>
T& Create(OmSegment& segment, std::span<const ClassDeclaration> classes) {
  // Classes are declared when the first object that needs them is created, so the order of
  // creation also sets the order of the declarations.
  return segment.FindOrDeclare(classes).CreateInstance<T>(Tagging::kUntagged);
}

const ug_entity* CreateAnnotValue(OmSegment& segment, const OptionalText& text) {
  auto& value = Create<ug_annotValue>(segment, kValueClasses);
  // A missing text still gets an object, with an empty text.
  value.text = text.value_or("");
  return &value;
}

const ug_entity* CreateUnitBasis(OmSegment& segment, const IAnnotationFcfFrame& row) {
  auto& basis = Create<ug_annotUnitBasis>(segment, kUnitBasisClass);
  basis.firstValue = CreateAnnotValue(segment, row.unitBasisValue1);
  if (row.HasUnitArea()) {
    basis.shape = static_cast<uint8_t>(row.unitBasisType);
    // A shape of 1 gives kind 3; without an area the kind stays 1 and the shape 0.
    basis.kind = basis.shape + 2;
    // Of the area shapes only this one has a second value.
    if (row.unitBasisType == TVX_ZONE_PLAIN) {
      basis.secondValue = CreateAnnotValue(segment, row.unitBasisValue2);
    }
  }
  return &basis;
}

// A text named "ID1", "ID2" and so on through the segment; null before NX 10.
const ug_entity* CreateIdentifier(OmSegment& segment, const std::string& text) {
  if (segment.version < kNx10) return nullptr;
  const uint32_t number = segment.State<IdentifierCounter>().next++;
  return &CreatePmText(segment, {.text = text, .secondText = "ID" + std::to_string(number)});
}

const ug_entity* CreateDatumReference(OmSegment& segment, const IAnnotationDatumReference& cell) {
  auto& reference = Create<ug_annotDatumRef>(segment, kDatumReferenceClass);
  // Takes its number before its entries do: in a fresh segment a reference with two set entries is
  // ID1, and they are ID2 and ID3.
  reference.identifier = CreateIdentifier(segment, "");
  for (const DatumReferenceEntry& entry : cell.entries) {
    if (!entry.IsSet()) continue;
    auto& single = Create<ug_annotSingleDatumRef>(segment, kSingleReferenceClass);
    // The loop variable is a reference, so this is the address of the row's own entry; a copy
    // would be gone by the time of Write().
    single.entry = &entry;
    single.identifier = CreateIdentifier(segment, entry.label.value_or(""));
    reference.singleReferences.push_back(&single);
  }
  return &reference;
}

const ug_entity* CreateDatumRefFrame(OmSegment& segment, const IAnnotationFcfFrame& row) {
  auto& frame = Create<ug_annotDatumRefFrame>(segment, kDatumRefFrameClass);
  for (size_t i = 0; i < row.datumCells.size(); ++i) {
    const auto& cell = row.datumCells[i];
    // Each cell keeps its own slot: if only the first and third are set, the second reference
    // stays null. A cell without a set entry is skipped, which keeps a datum reference from having
    // no single references.
    if (cell && cell->HasSetEntry()) frame.references[i] = CreateDatumReference(segment, *cell);
  }
  return &frame;
}

}  // namespace

void ug_annotValue::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Opening(kNoObject).Class(kString).Text4(text);
}

void ug_annotUnitBasis::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(kNoObject).Object(firstValue).Object(secondValue).U8(kind);
  // The class goes from version 1 to 2 at NX 8, and this byte comes with the newer one.
  if (out.version() >= kNx8) out.U8(shape);
}

void ug_annotSingleDatumRef::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening();
  // Before NX 10 the label stands in the record itself; from then on it is in the text that
  // CreateIdentifier() made, which is null for the older versions.
  out.version() < kNx10 ? out.Text4(entry->label.value_or("")) : out.Object(identifier).NoClass();
  out.NoObject().U8(entry->materialCondition, entry->freeState);
  if (out.version() >= kNx10) out.U8(entry->projected);
}

void ug_annotDatumRef::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().ItemCount(singleReferences.size()).Objects(singleReferences);
  if (out.version() >= kNx10) out.Object(identifier);
}

void ug_annotDatumRefFrame::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  // All three slots are written, empty ones too, so there is no count in front.
  RecordWriter(part, segment).Opening().Objects(references);
}

void ug_annotFcfFrame::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().Object(tolerance).Object(projectedZone).Object(unequallyDisposed).Object(maximum);
  out.Object(unitBasis).Object(datumRefFrame);
  if (out.version() >= kNx12) out.U8(0, 0);

  const IAnnotationToleranceModifierData& modifiers = row->modifiers;
  out.U8(row->zoneShape, row->materialCondition);
  out.U8(modifiers.freeState, modifiers.statistical, modifiers.tangentPlane, modifiers.commonZone);
  // No zeros before NX 12, one from NX 12 and eight from NX 1980.
  out.Zeros(out.Pick({{kNx7, 0}, {kNx12, 1}, {kNx1980, 8}}));
}

ug_annotFcfFrame& CreateFcfFrame(OmSegment& segment, const IAnnotationFcfFrame& row) {
  // Has to be created before its parts, whose tables name kHelper or kFrame without declaring
  // them.
  auto& frame = Create<ug_annotFcfFrame>(segment, kFrameClasses);
  frame.row = &row;
  frame.tolerance = CreateAnnotValue(segment, row.toleranceText);
  if (row.hasUnitBasis) frame.unitBasis = CreateUnitBasis(segment, row);

  const auto valueOf = [&](const IAnnotationToleranceModifierData::Valued& modifier) {
    // A modifier that is on without a text still gets an empty value, so null means off.
    return modifier.on ? CreateAnnotValue(segment, modifier.text) : nullptr;
  };
  frame.projectedZone = valueOf(row.modifiers.projectedZone);
  frame.unequallyDisposed = valueOf(row.modifiers.unequallyDisposed);
  frame.maximum = valueOf(row.modifiers.maximum);

  if (row.HasSetDatumEntry()) frame.datumRefFrame = CreateDatumRefFrame(segment, row);
  return frame;
}

}  // namespace Tessra
