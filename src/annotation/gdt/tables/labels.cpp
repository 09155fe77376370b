#include "annotation/gdt/tables/labels.h"

#include "annotation/gdt/shared_classes.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kTable = "UGS::ANNOT_label_table";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// clang-format off
constexpr ClassDeclaration kTableClass[] = {
  {UpTo(kNx8),    kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::OM::OldHashSet",  kVersionedObject},
  {Only(kNx10),   kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::LIGHT",           kVersionedObject},
  {Only(kNx12),   kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::VIEW_parametric", kVersionedObject, {0xDA5673CD, 0xD44B84B8}},
  {From(kNx1980), kTable, kAnnotModule, kAnnotModuleVersion, 4000, "UGS::VIEW_parametric", kVersionedObject, {0x20161B5D, 0xD44B84B8}},
};
// clang-format on

}  // namespace

void ug_AnnotLabel::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Text3(text).Instance(kTable);
  if (out.version() >= kNx10) out.U8(0);
}

void ug_LabelTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().Object(labelSet).Text3(nextLabel);

  // The alphabet of the labels, the letters that are left out of it, and the longest label.
  if (out.version() < kNx12) {
    out.Raw({3, 27, 0, 0, 0}).Raw(kLetters).U8(0);
    out.Raw({3, 4, 0, 0, 0, 'I', 'O', 'Q', 0}).Raw({1, 0, 5, 0});
  } else {
    out.Text3(kLetters).Text3("IOQ").U8(0, 0).U16(1, 5);
  }
  if (out.version() >= kNx10) out.U8(0);
}

void CreateLabelTable(OmSegment& segment) {
  auto& table = CreateUntagged<ug_LabelTable>(segment, kTableClass);
  table.labelSet = FindOrCreateOldHashSet(segment, "ANNOT_label");
}

ug_LabelTable* FindLabelTable(const OmSegment& segment) {
  return segment.FindInstance<ug_LabelTable>(kTable);
}

}  // namespace Tessra
