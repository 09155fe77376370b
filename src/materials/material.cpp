#include "materials/material.h"

#include "assembly/references/file_ids.h"
#include "geometry/solids/solid_body.h"
#include "materials/property_table.h"
#include "om/record_areas.h"
#include "units/unit_library.h"

namespace Tessra {
namespace {

uint32_t NextInMaterialRing(const OmSegment& segment, int ordinal) {
  const std::string_view className = segment.ClassName(kMaterialClass);
  const bool last = ordinal == segment.GetInstanceCount(className);
  return segment.FindObjectNumber(className, last ? 0 : ordinal);
}

void WriteFieldsBeforeNx8(RecordWriter& out, const ug_phys_material& material) {
  out.version() < kNx3 ? out.U32(ObjectType::kMaterial, 3)
                       : out.U16(0, 3, 0, ObjectType::kMaterial);
  out.Object(material.sfmatRecord).Object(material.formabilityRecord);
  out.Object(material.strengthRecord).U8(0);
  if (out.version() >= kNx3) out.Object(material.fatigueRecord);
  if (out.version() == kNx7) out.Object(material.nxMaterial).U32(0).U8(1);
}

void WriteFieldsFromNx8(RecordWriter& out, const ug_phys_material& material, int ordinal) {
  out.U32(ObjectType::kMaterial, 3);
  out.version() < kNx12 ? out.U8(0, 4).U32(1).U8(0, 3).U32(2).U8(0) : out.U8(3).U32(1);
  out.U8(0).Object(material.propTable);
  if (out.version() >= kNx10) out.NoObject();
  out.U32(ordinal, material.materialKind).U8(1);
}

// Returns the indexes of the two links.
std::pair<uint32_t, uint32_t> LinkWithExpressionSegment(OmSegment& main) {
  const ug_part& part = main.part;
  OmSegment& expressions = part.EssSegment();
  if (part.version >= kNx10) {
    return {main.FindOrAddExtFileTableEntry(part.baseName, part.folder, "E", "ES"),
            expressions.FindOrAddExtFileTableEntry(part.baseName, part.folder, "R", "RM")};
  }
  // Expressions refer back only for their units, which NX 1 lacks.
  return {AddExtFileIds(main, part.fullPath, &expressions, 'E'),
          part.version >= kNx3 ? AddExtFileIds(expressions, part.fullPath, &main, 'R') : kNoObject};
}

}  // namespace

void ug_phys_material::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  out.Opening(out.version() < kNx10 ? NextInMaterialRing(segment, ordinal) : nextInRing);
  if (out.version() >= kNx3) out.OptionalValueHeader();
  out.Areas(CustomArea{"RM_one_complex_record_area",
                       [&] { out.U32(0x00070166).ClassLoose("NAMREC").Text3(name).U32(1); }},
            LinkArea{AreaHeader::Raw(0xA1, 0x78, 0x01, 0x28), assignedBodies});
  out.version() < kNx8 ? WriteFieldsBeforeNx8(out, *this) : WriteFieldsFromNx8(out, *this, ordinal);
}

ug_phys_material& NewMaterial(OmSegment& segment, std::span<const ClassDeclaration> materialClass,
                              const TVX_Material& parameters) {
  OmClassRecord& materials = segment.FindOrDeclare(materialClass);
  const auto* first = materials.GetInstance<ug_phys_material>(0);
  const auto [expressionLink, returnLink] =
      first != nullptr ? std::pair(first->expressionLinkIndex, first->returnLinkIndex)
                       : LinkWithExpressionSegment(segment);
  if (first == nullptr) CreateUnitLibrary(segment);

  auto& material = materials.CreateInstance<ug_phys_material>(Tagging::kUntagged);
  material.SetTag(segment.part.lastTag, segment.part);
  material.name = parameters.name;
  material.materialKind = parameters.kind;
  material.expressionLinkIndex = expressionLink;
  material.returnLinkIndex = returnLink;
  return material;
}

TVX_ERROR AssignMaterial(OmSegment& segment, uint32_t materialTag,
                         std::span<const unsigned int> bodyTags) {
  auto* material = segment.part.FindEntityByTag<ug_phys_material>(materialTag);
  if (material == nullptr) return TVX_INVALID_OBJECT;

  TVX_ERROR result = TVX_INVALID_OBJECT;
  for (const unsigned int tag : bodyTags) {
    auto* body = segment.part.FindEntityByTag<ug_SolidBody>(tag);
    if (body == nullptr) continue;
    result = TVX_NO_ERROR;
    if (body->material == material) continue;

    if (auto* old = As<ug_phys_material>(body->material)) std::erase(old->assignedBodies, body);
    body->material = material;
    material->assignedBodies.push_back(body);
  }
  return result;
}

}  // namespace Tessra
