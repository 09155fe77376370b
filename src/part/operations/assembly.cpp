// The interface operations for components, with their checks.

#include <cmath>

#include "assembly/components/add_component.h"
#include "assembly/components/suppression.h"
#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "part/part.h"
#include "util/finite.h"

namespace Tessra {
namespace {

// Written so that a NaN fails.
bool IsRightHanded(const Placement& placement) {
  constexpr double kTolerance = 1e-6;
  const auto& [x, y, z] = placement.axes;
  const Vec3 error = CrossProduct(x, y) - z;
  return std::abs(error[0]) < kTolerance && std::abs(error[1]) < kTolerance &&
         std::abs(error[2]) < kTolerance;
}

// The X and Y directions are used as given, but they must span a plane: Z, which is X x Y, is zero
// when either is zero, and next to zero when they are parallel but for rounding, as (0.1, 0.2, 0.3)
// and (0.3, 0.6, 0.9) are. The sine of their angle must reach the bound that matrices keep to.
// Huge directions give a Z that is not finite, and tiny ones a Z that comes to zero: neither can be
// stored. The angle is measured on the directions scaled by powers of two, which changes no
// direction, so that however short or long they are their products neither underflow nor
// overflow.
bool SpansPlane(const Placement& placement) {
  constexpr double kLeastSine = 5e-5;
  const auto& [x, y, z] = placement.axes;
  if (!IsFinite(z) || z == Vec3{}) return false;
  const Vec3 a = WithLargestNearOne(x);
  const Vec3 b = WithLargestNearOne(y);
  return Length(CrossProduct(a, b)) > kLeastSine * Length(a) * Length(b);
}

}  // namespace

TVX_ERROR ug_part::AddPartToAssembly(const char* fileName, const char* referenceSet,
                                     const char* componentName, const double* origin,
                                     const double* xyAxes, int layer, unsigned int& tag,
                                     bool loadFromDisk) {
  if (origin == nullptr || xyAxes == nullptr) return TVX_INVALID_DATA;
  if (!AllFinite(Triple(origin), NumbersAt(xyAxes, 2, 3))) return TVX_INVALID_DATA;
  const Placement placement{ToVec3(origin),
                            {ToVec3(xyAxes), ToVec3(xyAxes + 3), ZAxisFromXY(xyAxes)}};
  if (!SpansPlane(placement)) return TVX_INVALID_DATA;
  return Change([&] {
    return AddComponent(
        *this, {fileName, referenceSet, componentName, placement, layer, loadFromDisk}, tag);
  });
}

TVX_ERROR ug_part::AddPartToAssembly(const char* fileName, const char* referenceSet,
                                     const char* componentName, double (*transform)[4], int layer,
                                     unsigned int& tag, bool loadFromDisk) {
  if (transform == nullptr) return TVX_INVALID_DATA;
  // Its last row is not read.
  if (!IsFinite(NumbersAt(transform[0], 3, 4))) return TVX_INVALID_DATA;
  const auto column = [&](int i) {
    return Vec3{transform[0][i], transform[1][i], transform[2][i]};
  };
  const Placement placement{column(3), {column(0), column(1), column(2)}};
  if (!IsRightHanded(placement)) return TVX_INVALID_TRANSFORM;
  return Change([&] {
    return AddComponent(
        *this, {fileName, referenceSet, componentName, placement, layer, loadFromDisk}, tag);
  });
}

TVX_ERROR ug_part::AskWorkComponent(unsigned int& tag) {
  if (!isAssembly) return TVX_INVALID_DATA;
  tag = FindOccurrenceClass(OccSegment())->GetInstance(0)->tag;
  return TVX_NO_ERROR;
}

TVX_ERROR ug_part::AskChildComponents(unsigned int tag, tag_list_tvx_s*& children) {
  children = nullptr;
  const auto* occurrence = FindEntityByTag<ug_OccPartOccurance>(tag);
  if (occurrence == nullptr || occurrence->children.empty()) return TVX_INVALID_OBJECT;
  return Query([&] {
    std::vector<uint32_t> tags;
    for (const ug_entity* child : occurrence->children) tags.push_back(child->tag);
    children = HandOutList(tags);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::AskComponentData(unsigned int tag, TVX_Component& component) {
  auto* occurrence = FindEntityByTag<ug_OccPartOccurance>(tag);
  if (occurrence == nullptr) return TVX_INVALID_OBJECT;
  return Query([&] {
    component = occurrence->GetComponentData();
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SuppressComponent(unsigned int tag) {
  auto* occurrence = FindEntityByTag<ug_OccPartOccurance>(tag);
  if (occurrence == nullptr) return TVX_INVALID_OBJECT;
  return Change([&] { return SuppressOccurrence(*this, *occurrence); });
}

TVX_ERROR ug_part::GetInstance(unsigned int /*partId*/, unsigned int componentTag,
                               unsigned int& instanceTag) {
  instanceTag = kNoObject;
  if (version == kV15) return TVX_NOT_SUPPORTED;
  const auto* occurrence = FindEntityByTag<ug_OccPartOccurance>(componentTag);
  if (occurrence == nullptr || occurrence->instance == nullptr) return TVX_INVALID_OBJECT;
  instanceTag = occurrence->instance->tag;
  return TVX_NO_ERROR;
}

}  // namespace Tessra
