#include "annotation/common/face_set.h"

#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kFaceSet = "UGS::FACE_SET";
constexpr std::string_view kMember = "UGS::FACE_SET_OBJECT";

// clang-format off
constexpr ClassDeclaration kFaceSetClasses[] = {
  {kAlways, kFaceSet,                    kOwnModule, 5, 200, "UGS::LIGHT_source", "UGS::COLLECTION",           {0x6DC2C45A, 0xC5837A1A}},
  {kAlways, "UGS::COLLECTION",           kOwnModule, 1, 100, kAtEnd,              "UGS::RM_entity",            {0x1C3DC6E5, 0x02CC5D05}},
  {kAlways, kMember,                     kFaceSet,   5, 100, kAtEnd,              "UGS::FACE_SET_member",      {0xC8EB705F, 0x02CC5D05}},
  {kAlways, "UGS::FACE_SET_member",      kFaceSet,   5, 50,  kAtEnd,              "UGS::FACE_SET_member_base", {0xC3A0F444, 0x5FBA6F5E}},
  {kAlways, "UGS::FACE_SET_member_base", kFaceSet,   5, 25,  kAtEnd,              "UGS::OM::SubObject",        {0x38B74824, 0x94ED42A5}},
};
// clang-format on

void WriteMembers(RecordWriter& out, EntitySpan faces, int list) {
  for (const ug_entity* face : faces) out.Class(kMember).Object(face).U16(list).U32(1, 1);
}

}  // namespace

void ug_FaceSet::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).NoClass().OwnTypeDescriptor(*this);

  out.ItemCount((faces.empty() ? 0 : 1) + (secondFaces.empty() ? 0 : 1));
  if (!faces.empty()) out.U32(0);
  if (!secondFaces.empty()) out.U32(1);

  out.ItemCount(faces.size() + secondFaces.size());
  WriteMembers(out, faces, 0);
  WriteMembers(out, secondFaces, 1);
}

ug_FaceSet& CreateFaceSet(OmSegment& segment) {
  OmClassRecord& sets = segment.FindOrDeclare(kFaceSetClasses);
  sets.ringHead = true;
  return sets.CreateInstance<ug_FaceSet>(Tagging::kUntagged);
}

}  // namespace Tessra
