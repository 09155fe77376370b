// The interface operations for GD&T, with their checks.

#include "annotation/gdt/datum.h"
#include "annotation/gdt/display_instance.h"
#include "annotation/gdt/fcf.h"
#include "annotation/gdt/leader.h"
#include "annotation/gdt/tables/labels.h"
#include "annotation/gdt/tolerance.h"
#include "annotation/gdt/tolerance_instance.h"
#include "part/operations/finite_arguments.h"
#include "part/part.h"

namespace Tessra {
namespace {

// How every operation begins. `body(segment)` sets the tag when it succeeds.
TVX_ERROR ChangeGdt(ug_part& part, unsigned int* tag, auto&& body) {
  // The tag is cleared before the version is tested, so after a failure the caller finds 0 there,
  // not an old value. Only a null `tag` returns earlier. The bodies write it as their last step
  // before success.
  if (tag == nullptr) return TVX_INVALID_DATA;
  *tag = 0;
  if (!Between(kNx5, kNx12).Contains(part.version)) return TVX_NOT_SUPPORTED;
  return part.Change([&]() -> TVX_ERROR { return body(part.MainSegment()); });
}

// Makes a tolerance feature, to which `giveKind(segment, feature, parms)` adds its GD&T object.
// The numbers of `parms` are judged after the feature's faces and name.
TVX_ERROR AddFeature(OmSegment& segment, const TVX_GDT_FeatureParms& featureParms,
                     unsigned int* tag, auto&& giveKind, const auto& parms, bool finite = true) {
  // `finite` was worked out by the caller before this function began, so the order here only
  // decides which error wins: with a bad face and a NaN, the face's error is returned. Both tests
  // precede the creation, so no feature is made for arguments that they refuse.
  if (const TVX_ERROR error = CheckFeatureParms(segment, featureParms)) return error;
  if (!finite) return TVX_INVALID_DATA;
  ug_TolFeature& feature = CreateToleranceFeature(segment, featureParms);
  giveKind(segment, feature, parms);
  *tag = feature.tag;
  return TVX_NO_ERROR;
}

// A missing array and an empty one look the same from here on, and a negative count never reaches
// the cast.
template <class T>
std::span<const T> ArrayOrNone(int count, const T* entries) {
  if (count < 1 || entries == nullptr) return {};
  return {entries, static_cast<size_t>(count)};
}

}  // namespace

TVX_ERROR ug_part::CreateSizeTolerence(TVX_GDT_SizeTolerance tolerance,
                                       TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    return AddFeature(segment, feature, tag, CreateGdtSizeTolerance, tolerance,
                      IsFinite(tolerance));
  });
}

TVX_ERROR ug_part::CreateLimitsAndFitsTolerence(TVX_GDT_LimitsAndFitsTolerance tolerance,
                                                TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    return AddFeature(segment, feature, tag, CreateGdtLimitsAndFitsTolerance, tolerance,
                      IsFinite(tolerance));
  });
}

TVX_ERROR ug_part::CreateDirectedDimension(TVX_GDT_DirectedDimension dimension,
                                           TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    // This has to come first: the next statement dereferences `dimension.tolerance` while its
    // arguments are evaluated, before AddFeature() checks anything.
    if (const TVX_ERROR error = CheckDirectedDimension(*this, dimension)) return error;
    return AddFeature(segment, feature, tag, CreateGdtDirectedDimension, dimension,
                      IsFinite(*dimension.tolerance));
  });
}

TVX_ERROR ug_part::CreateDatumIdentifier(TVX_GDT_DatumIdentifier datum,
                                         TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    // The label is settled before the feature's faces and name are checked, so a label that yields
    // no result gives TVX_INVALID_DATA even if the feature is bad as well.
    const std::optional<std::string> next = CreateDatumLabel(segment, datum.label);
    if (!next) return TVX_INVALID_DATA;
    // Labels hold no numbers, so `finite` keeps its default of true.
    return AddFeature(segment, feature, tag, CreateDatumToleranceFeature,
                      DatumLabels{datum.label, *next});
  });
}

TVX_ERROR ug_part::CreateFCF(TVX_GDT_FCF frame, TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    // Errors in the frame are reported ahead of errors in the feature. The number is judged last,
    // inside AddFeature().
    if (const TVX_ERROR error = CheckFcf(*this, frame)) return error;
    return AddFeature(segment, feature, tag, CreateGdtFcf, frame, IsFinite(frame));
  });
}

TVX_ERROR ug_part::CreateDisplayInstance(unsigned int featureTag, int textCount,
                                         TVX_ANNOTATION_TextParms* texts, int leaderCount,
                                         TVX_ANNOTATION_LeaderParms* leaders, int arcCount,
                                         TVX_ANNOTATION_ArcParms* arcs, int arrowCount,
                                         TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                                         unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    auto* feature = FindEntityByTag<ug_TolFeature>(featureTag);
    if (feature == nullptr) return TVX_INVALID_OBJECT;
    // The leader travels as a bare pointer, without its count: with 3 leaders only the first is
    // used, and a count of 0 gives null. The other arrays keep their lengths and still refer to
    // the caller's memory.
    const GdtDrawing drawing = {ArrayOrNone(textCount, texts), leaderCount > 0 ? leaders : nullptr,
                                ArrayOrNone(arcCount, arcs), ArrayOrNone(arrowCount, arrows)};
    // This must stay above the number tests, which dereference `drawing.leader` and depend on a
    // null one having been turned away here.
    if (const TVX_ERROR error = CheckDrawing(*this, *feature, drawing)) return error;
    if (origin == nullptr) return TVX_INVALID_DATA;
    // FitsGdtRecords() stands last, so it is reached only with finite numbers. Arcs use the plain
    // test, since they have no separate GD&T form.
    if (!IsFinite(Triple(origin)) || !IsFiniteForGdt(*drawing.leader) ||
        !AreFiniteForGdt(drawing.texts) || !AreFinite(drawing.arcs) ||
        !AreFiniteForGdt(drawing.arrows) || !FitsGdtRecords(*this, drawing, ToVec3(origin))) {
      return TVX_INVALID_DATA;
    }

    *tag = CreateGdtDisplayInstance(segment, *feature, drawing, ToVec3(origin)).tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::CreateLeader(unsigned int featureTag, TVX_GDT_LeaderParms leader,
                                const double* origin, unsigned int* tag) {
  return ChangeGdt(*this, tag, [&](OmSegment& segment) {
    auto* feature = FindEntityByTag<ug_TolFeature>(featureTag);
    // Only a frame feature can take a leader. A feature of another kind gives the same error as a
    // tag that finds nothing.
    if (feature == nullptr || feature->kind != ToleranceFeatureKind::kFrame)
      return TVX_INVALID_OBJECT;
    if (const TVX_ERROR error = CheckGdtLeader(*this, leader)) return error;
    if (origin == nullptr) return TVX_INVALID_DATA;
    // The lookup is dereferenced without a test, which relies on CheckGdtLeader() having accepted
    // `targetTag` just above. The target is needed here because its kind sets how many attachment
    // parameters are judged.
    const ug_entity& target = *FindEntityByTag(leader.targetTag);
    // The last two tests judge derived values, an angle in degrees and a length, which can
    // overflow although the leader's own numbers are finite. They follow the plain tests so that
    // they start from finite input.
    if (!IsFinite(Triple(origin)) || !IsFinite(leader, target) ||
        !GdtArrowheadHasFiniteDegrees(version, leader) || !GdtStubHasFiniteLength(*this, leader)) {
      return TVX_INVALID_DATA;
    }

    *tag = CreateGdtLeader(segment, *feature, leader, ToVec3(origin)).tag;
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
