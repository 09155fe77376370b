/*
 * Links the nodes of the feature model into lists and writes nodes, lists and root to the segment.
 * AddElement sets the links while the model is built; the Write methods only read them, so a list
 * must have all its nodes before it is written. The layout of the root changes with the version.
 */
#include "geometry/features/cm_list.h"

#include "geometry/features/feature_classes.h"
#include "geometry/features/references.h"
#include "geometry/solids/partition.h"
#include "om/record_writer.h"

namespace Tessra {

void ug_CmNode::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Object(next).Object(previous).Object(target);
}

void ug_CmEidNode::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Object(next).Object(previous);
  // A body that is not in the kernel for this version gets a zero in place of its reference.
  IsInKernel(partition, out.version()) ? out.Object(extReference) : out.U32(0);
}

void ug_CmKiNode::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Object(next).Object(previous);
  WriteKernelLink(out, partition, 0, kBodyClass);
}

// The node's own links carry the list, so a node may be in one list only, and only once. After A
// and B, A.next is B, B.previous is A, and the null B.next marks the end.
void ug_CmList::AddElement(CmGenericNode& node) {
  node.previous = last_;
  if (last_ != nullptr) last_->next = &node;
  if (first_ == nullptr) first_ = &node;
  last_ = &node;
  ++count_;
}

void ug_CmList::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Object(first_).Object(last_).U32(count_);
}

void ug_CmPart::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  const std::string_view features = segment.ClassName(CmClass::kFeatureRecord);
  const std::string_view brefs = segment.ClassName(CmClass::kBref);
  // The stub counts as well: with two more features this is 3.
  const int featureCount = segment.GetInstanceCount(features);

  out.Opening().NoObjects(2);
  if (version < kNx8) out.Object(kiList).Object(eidList);
  out.Instance(segment.ClassName(CmClass::kFaceReference));
  out.Instance(segment.ClassName(CmClass::kEdgeReference));

  if (version == kV15) {
    out.NoObjects(3).Instance(features).NoObject();
    out.Instance(brefs).Instance(brefs).U8(0).U32(featureCount);
    return;
  }

  // Feature 0 is the stub; the history starts with feature 1.
  out.NoObjects(version == kNx1 ? 2 : 1);
  out.Object(planeFeatures).Instance(features, 1).Object(axisFeatures);
  out.Instance(brefs).Instance(brefs).U8(0).Instance(features, 0);
  // An entry holds until the next one: 2 from NX 1, 4 from NX 8 and 5 from NX 2412.
  out.NoObjects(out.Pick({{kNx1, 2}, {kNx8, 4}, {kNx2412, 5}}));
  if (version >= kNx3) out.NoClass();
  out.U32(featureCount);
  if (version >= kNx7) out.U8(0);
  if (version >= kNx10) out.U32(0);
  if (version >= kNx1980) out.U8(0);
}

}  // namespace Tessra
