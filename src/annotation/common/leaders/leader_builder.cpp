#include "annotation/common/leaders/leader_builder.h"

#include "annotation/common/annotation_origin.h"
#include "annotation/common/associativity.h"
#include "annotation/common/leaders/leader_classes.h"
#include "annotation/gdt/subfeature.h"
#include "geometry/matrix.h"
#include "geometry/point.h"
#include "om/segment.h"

namespace Tessra {
namespace {

class LeaderBuilder {
 public:
  LeaderBuilder(OmSegment& segment, const LeaderRecord& record, ug_LeaderPlain& leader,
                const ug_entity& owner)
      : segment_(segment), record_(record), leader_(leader), owner_(owner) {}

  void AddChain() {
    const ug_entity& end = OfPmi() ? AttachPmiLeader() : AttachGdtLeader();
    if (segment_.version < kNx10) {
      leader_.chain = CreateChain(end);
      return;
    }
    AddComponent(end);
    leader_.extensionData = &DeclareExtensionDataClass(segment_).CreateInstance(Tagging::kUntagged);
  }

  void AddOrigin(const Vec3& position) {
    if (!OfPmi()) {
      leader_.origin = &CreateOriginOnInstance(segment_, position, owner_, leader_);
      return;
    }
    const ug_Point& point =
        CreatePoint(segment_, position, {PointParms::Kind::kLeaderOrigin, &owner_, &leader_});
    leader_.origin = &CreateAnnotationOrigin(segment_, position, {.point = &point});
  }

  void DeclareElementClasses() {
    if (!record_.vertices.empty()) DeclareElementClass(segment_, TVX_NO_TERMINATOR);
    DeclareElementClass(segment_, record_.style.type);
  }

 private:
  bool OfPmi() const { return owner_.objectType == ObjectType::kAnnotation; }

  // Both return the associativity at which the chain ends. From NX 10 a PMI leader has a second
  // one for that.
  const ug_entity& AttachPmiLeader() {
    const LeaderTarget& end = record_.end;
    const bool twice = segment_.version >= kNx10;
    if (end.object == nullptr) {
      CreateFreePoint(segment_, end.position);  // nothing refers to it
      leader_.attachment = &CreateScreenPositionAssociativity(segment_, end.position);
      return twice ? CreateScreenPositionAssociativity(segment_, end.position)
                   : *leader_.attachment;
    }

    const ug_Point& point = CreatePointOnObject(segment_, end);
    leader_.attachment = &CreatePointAssociativity(segment_, point, 1);
    FindOrCreateSubfeatureName(segment_, end.object);
    if (!twice) return *leader_.attachment;
    const ug_Point& copy =
        CreatePoint(segment_, end.position, {PointParms::Kind::kExtracted, &point});
    return CreatePointAssociativity(segment_, copy, 1);
  }

  const ug_entity& AttachGdtLeader() {
    return CreateGdtPoint(record_.end.position, &CreatePointOnObject(segment_, record_.end));
  }

  const ug_entity& CreateGdtPoint(const Vec3& position, const ug_entity* point) {
    return CreateAnnotationPoint(
        segment_, CreateAnnotationOrigin(segment_, position, {&leader_, point, true}));
  }

  // Each vertex has two associativities: one ends an element and the other starts the next.
  LeaderChain CreateChain(const ug_entity& end) {
    const bool numbered = !OfPmi() && segment_.version >= kNx10;
    const auto at = [&](const Vec3& vertex) {
      return numbered ? &CreateGdtPoint(vertex, nullptr)
                      : &CreateScreenPositionAssociativity(segment_, vertex);
    };

    LeaderChain chain;
    const ug_entity* start = nullptr;
    uint32_t index = 0;
    for (const Vec3& vertex : record_.vertices) {
      if (numbered) ++index;
      chain.push_back({LeaderClass::kNonTerminated, start, at(vertex), index});
      start = at(vertex);
    }
    if (numbered || segment_.version < kNx10) ++index;
    chain.push_back({TerminatorClass(segment_.version, record_.style.type), start, &end, index});
    return chain;
  }

  void AddComponent(const ug_entity& end) {
    const int mode = record_.style.mode;
    OmClassRecord& components = DeclareComponentClass(segment_, mode);
    auto& component = components.CreateInstance<ug_LeaderPlainComponent>(Tagging::kUntagged);
    component.leader = &leader_;
    component.type = record_.style.type;
    component.hasStub = mode != TVX_LEADER_WITHOUT_STUB;
    component.chain = CreateChain(end);
    leader_.component = &component;

    DeclareElementClasses();
    if (mode == TVX_LEADER_DATUM_ON_PLAIN) DeclareElementClass(segment_, TVX_DATUM_TRIANGLE);
    if (components.GetInstanceCount() == 1) DeclareComponentSupportClasses(segment_);
  }

  OmSegment& segment_;
  const LeaderRecord& record_;
  ug_LeaderPlain& leader_;
  const ug_entity& owner_;
};

}  // namespace

Vec3 LeaderOrigin(const LeaderStyle& style, const Vec3& start, const ug_Matrix& matrix) {
  const double gap = style.stubDirection == TVX_STUB_LEFT ? style.stubGap : -style.stubGap;
  return start + gap * matrix.xAxis;
}

ug_LeaderPlain& CreateLeader(OmSegment& segment, const LeaderRecord& record, ug_Matrix& matrix,
                             const ug_entity& owner) {
  const LeaderStyle& style = record.style;
  OmClassRecord& leaders = DeclareLeaderClass(segment, style.mode);
  auto& leader = leaders.CreateInstance<ug_LeaderPlain>(Tagging::kUntagged);
  leader.style = style;
  leader.SetColorRgb(ToVec3(style.secondLine.color));
  leader.matrix = &matrix;
  matrix.AddReference();

  LeaderBuilder builder(segment, record, leader, owner);
  builder.AddChain();
  builder.AddOrigin(LeaderOrigin(style, record.start, matrix));

  if (leaders.GetInstanceCount() == 1) DeclareLeaderSupportClasses(segment);
  if (segment.version < kNx10) builder.DeclareElementClasses();
  return leader;
}

void CreateDatumLeaderComponent(OmSegment& segment, ug_LeaderPlain& leader, const Vec3& point) {
  auto& component = DeclareDatumComponentClass(segment).CreateInstance<ug_LeaderPlainComponent>(
      Tagging::kUntagged);
  const bool filled = leader.style.type == TVX_FILLED_ARROW || leader.style.type == TVX_FILLED_DOT;
  component.leader = &leader;
  component.type = filled ? TVX_FILLED_DATUM_TRIANGLE : TVX_DATUM_TRIANGLE;
  component.hasStub = false;
  component.chain = {
      {LeaderClass::kDatumArrow, nullptr, &CreateScreenPositionAssociativity(segment, point), 0}};
  leader.datumComponent = &component;
}

void AssociateLeader(OmSegment& segment, ug_AnnotAssociation& association, const ug_entity& leader,
                     const ug_entity& owner) {
  const ug_LeaderRef& reference = CreateLeaderRef(segment, leader, owner);
  association.associativities.push_back(&CreateLeaderAssociativity(segment, reference));
}

}  // namespace Tessra
