/*
 * Creates and writes the records that override the display of one object inside a component.
 * FindOrAddEntityOccurrence makes a record and ties it to its occurrence and to a reference to the
 * object in the component's file; the caller then sets the colour, layer or blank status.
 * LinkEntityOccurrences must chain the records of an occurrence once they have their object
 * numbers, because Write stores that link.
 */
#include "assembly/occurrences/entity_occurrence.h"

#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/references/ext_reference.h"
#include "assembly/references/old_occ_references.h"
#include "om/record_writer.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

constexpr std::string_view kEntity = "UGS::OCC_entity_occurrence";
constexpr std::string_view kBase = "UGS::OCC_base_occurrence";
constexpr std::string_view kDisplayable = "UGS::RM_displayable_entity";
constexpr ByVersion kOccVersion = {{kNx1, 62},   {kNx3, 71},     {kNx5, 81},
                                   {kNx7, 85},   {kNx8, 92},     {kNx10, 100},
                                   {kNx12, 109}, {kNx1980, 113}, {kNx2412, 114}};

// clang-format off
constexpr ClassDeclaration kClasses[] = {
  {UpTo(kNx3),                "OCC_base_occurrence",   "OCC", kOccVersion, 400, "RM_complex_record",  "RM_displayable_entity"},
  {UpTo(kNx3),                "OCC_entity_occurrence", "OCC", kOccVersion, 700, "OCC_part_reference", "OCC_base_occurrence"},

  {Between(kNx5, kNx12),      kBase,   "UGS::OCC", kOccVersion, 400, "UGS::RM_complex_record",    kDisplayable, {0x383FE707, 0xDAD5CA19}},
  {Between(kNx5, kNx12),      kEntity, "UGS::OCC", kOccVersion, 700, "UGS::OCC_part_reference",   kBase,        {0xEEA2FB11, 0x3DDE548F}},

  {Between(kNx1980, kNx2212), kEntity, "UGS::OCC", kOccVersion, 700, "UGS::OCC_part_reference",   kBase,        {0x5A5D2126, 0x3DDE548F}},
  {Between(kNx1980, kNx2212), kBase,   "UGS::OCC", kOccVersion, 400, "UGS::OM_index_for_tag_map", kDisplayable, {0x03F1955B, 0xDAD5CA19}},

  {From(kNx2412),             kEntity, "UGS::OCC", kOccVersion, 700, "UGS::OCC_part_reference",   kBase,        {0xC4C2EF8E, 0x3DDE548F}},
  {From(kNx2412),             kBase,   "UGS::OCC", kOccVersion, 400, "UGS::OM_index_for_tag_map", kDisplayable, {0xEC66AA26, 0xDAD5CA19}},
};
// clang-format on

}  // namespace

void ug_occ_entity_occurrence::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const bool blank = blankStatus != 0;

  out.Opening(nextInRing).NoClass().TypeDescriptor(targetType, targetSubtype, 3, 0);
  // From NX 10 the blank status is written here, ahead of the colour; before that it follows the
  // layer.
  if (out.version() >= kNx10) out.U8(blank ? 0x86 : 0x80, 0x80, 0x41, 0x80);
  if (const Vec3* rgb = GetColorRgb()) {
    out.U16(NearestPaletteColor(part, *rgb));
  } else {
    // Without a colour override, two marker bytes take the place of the 16-bit palette index, so
    // the fields after it do not move.
    out.U8(out.Pick({{kNx1, 0xF7}, {kNx3, 0xF1}, {kNx5, 0xA9}, {kNx7, 0x7F}}), 0xFF);
  }
  // 0xFFFF means that the layer is not overridden.
  out.U16(layerOverridden ? layer : 0xFFFF);
  // A blanked object gives 0x84 in NX 7 and NX 8, and 0x04 in older files.
  if (out.version() < kNx10) out.U8((out.version() >= kNx7 ? 0x80 : 0) | (blank ? 0x04 : 0), 0x03);
  out.U32(partOccurrence->GetReferenceNumber(out.version())).NoObject().Object(fileReference);
}

ug_occ_entity_occurrence& FindOrAddEntityOccurrence(OmSegment& occ, ug_OccPartOccurance& occurrence,
                                                    const ug_part& componentPart,
                                                    const ug_entity& target, int subtype) {
  const auto known = occurrence.entityOccurrences.find(target.omTag);
  // The object's tag is the key within this occurrence, so a second request returns the first
  // record with its overrides intact. The other arguments are then ignored.
  if (known != occurrence.entityOccurrences.end()) return *known->second;

  // The classes must be declared before the lookup below, whose result is used without a check.
  occ.Declare(kClasses);
  auto& added = CreateOccObject<ug_occ_entity_occurrence>(
      occ, *occ.FindClassRecordByVersion(kEntity), Tagging::kUntagged);
  added.targetType = static_cast<uint16_t>(target.objectType);
  added.targetSubtype = static_cast<uint16_t>(subtype);
  added.partOccurrence = &occurrence;
  occurrence.entityOccurrences.emplace(target.omTag, &added);

  // Before NX 10 the reference is made through the segment's shared old references, from the
  // component part itself. Later files need an entry for the component's file first, and then a
  // reference object that joins this entry to the object's tag.
  if (occ.version < kNx10) {
    added.fileReference = &OldOccReferencesOf(occ).AddObjectReference(componentPart, target.omTag);
  } else {
    const int file =
        occ.FindOrAddExtFileTableEntry(occurrence.partName, occurrence.partFolder, "R", "RM");
    added.fileReference = &FindOrAddExtReferenceObject(occ, file, target.omTag);
  }
  return added;
}

}  // namespace Tessra
