/*
 * Reaches the session's kernel table, converts between its metres and the part's unit, and turns
 * entries that write through pointers into functions that return values. RegisteredKernel tests
 * IsKernelRegistered before it dereferences the table.
 */
#include "geometry/solids/kernel_access.h"

#include "part/part.h"
#include "session/session.h"

namespace Tessra {

bool IsKernelRegistered() {
  return GetSession() != nullptr && GetSession()->GetPsComponent() != nullptr;
}

PS_COMPONENT RegisteredKernel() {
  if (!IsKernelRegistered()) ThrowBrokenInvariant("no kernel is registered");
  return *GetSession()->GetPsComponent();
}

double UnitsPerMeter(const ug_part& part) { return part.inch ? 39.370078740157 : 1000.0; }

double MetersPerUnit(const ug_part& part) { return part.inch ? 0.0254 : 0.001; }

// The call's result is not tested, so the 0 set here is what a caller gets when the kernel writes
// nothing.
unsigned int IdentifierOf(const PS_COMPONENT& kernel, int entity) {
  unsigned int identifier = 0;
  kernel.AskEntityIdentifier(entity, &identifier);
  return identifier;
}

// The end points and the sense are received but dropped; result is handed on untested.
EdgeCurve AskEdgeCurve(const PS_COMPONENT& kernel, int edge, bool wantInterval) {
  EdgeCurve found;
  Vec3 start{};
  Vec3 end{};
  unsigned char sense = 0;
  found.result = kernel.AskEdgeGeometry(edge, wantInterval, &found.curve, &found.curveClass,
                                        start.data(), end.data(), found.interval, &sense);
  return found;
}

FaceSurface AskFaceSurface(const PS_COMPONENT& kernel, int face) {
  FaceSurface found;
  unsigned char orientation = 0;
  found.result = kernel.AskFaceSurface(face, &found.surface, &orientation);
  return found;
}

}  // namespace Tessra
