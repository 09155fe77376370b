// What every caller of the Parasolid kernel needs: its table, the arrays that it hands out, and
// its unit of length.

#pragma once

#include <cstddef>

#include "tvx/kernel.h"

namespace Tessra {

class ug_part;

bool IsKernelRegistered();
// A copy of the session's table. Throws without one, which cannot happen to a part with bodies.
PS_COMPONENT RegisteredKernel();

// The factors between the kernel's metres and the part's unit.
double UnitsPerMeter(const ug_part& part);
double MetersPerUnit(const ug_part& part);

// Receives an array from the kernel and frees it. It is empty when the kernel gives none.
template <class T>
class KernelArray {
 public:
  explicit KernelArray(const PS_COMPONENT& kernel) : free_(kernel.FreeMemory) {}
  // Calls an entry whose last two arguments are the count and the array:
  //   const KernelArray<int> faces(kernel, kernel.AskBodyFaces, body);
  KernelArray(const PS_COMPONENT& kernel, auto entry, auto... arguments) : KernelArray(kernel) {
    result = entry(arguments..., &count, &items);
  }
  KernelArray(const KernelArray&) = delete;
  KernelArray& operator=(const KernelArray&) = delete;
  ~KernelArray() {
    if (items != nullptr) free_(items);
  }

  size_t size() const { return items != nullptr && count > 0 ? static_cast<size_t>(count) : 0; }
  bool empty() const { return size() == 0; }
  const T* begin() const { return items; }
  const T* end() const { return items + size(); }
  const T& operator[](size_t i) const { return items[i]; }

  int count = 0;
  T* items = nullptr;
  int result = 0;  // of the entry that the constructor called

 private:
  int (*free_)(void*);
};

// 0 when the kernel does not say.
unsigned int IdentifierOf(const PS_COMPONENT& kernel, int entity);

// What PS_COMPONENT::AskEdgeGeometry tells of an edge, as far as the library uses it.
struct EdgeCurve {
  int result = 0;
  int curve = 0;
  int curveClass = 0;
  double interval[2] = {};
};
EdgeCurve AskEdgeCurve(const PS_COMPONENT& kernel, int edge, bool wantInterval);

// What PS_COMPONENT::AskFaceSurface tells of a face.
struct FaceSurface {
  int result = 0;
  int surface = 0;
};
FaceSurface AskFaceSurface(const PS_COMPONENT& kernel, int face);

}  // namespace Tessra
