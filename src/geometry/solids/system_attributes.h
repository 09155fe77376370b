// The attributes by which NX finds its way around a Parasolid body. They live in the kernel and
// reach the part file with the transmitted bytes, so they are written before the transmit.
//
// Their numbers tie the body to its feature records: `featureId` is the object-manager tag that the
// body's feature record has in the CM segment.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tvx/kernel.h"
#include "util/vector.h"

namespace Tessra {

// Removes what NX, or an earlier import, left on the body: its attributes and its face groups.
void RemoveOldPsAttributes(const PS_COMPONENT& kernel, int body);

// Reads the colours of bodies, faces and edges.
class PsColorReader {
 public:
  explicit PsColorReader(const PS_COMPONENT& kernel);

  std::optional<Vec3> ColorOf(int entity) const;

 private:
  const PS_COMPONENT& kernel_;
  int definition_ = 0;
};

// The import goes on when the kernel refuses one of these.
void WritePsFacrAttribute(const PS_COMPONENT& kernel, int body, uint32_t featureId);
void WritePsNestAttribute(const PS_COMPONENT& kernel, int group);
void WritePsBodyIdAttribute(const PS_COMPONENT& kernel, int body, uint32_t partitionId);
void WritePsFeatAttribute(const PS_COMPONENT& kernel, int group, uint32_t featureId);
void WritePsPartContextAttribute(const PS_COMPONENT& kernel, int body);
void WritePsBrefAttribute(const PS_COMPONENT& kernel, int body, uint32_t brefId);

int DefinePsEdgeRefAttribute(const PS_COMPONENT& kernel);
void WritePsEdgeRefAttribute(const PS_COMPONENT& kernel, int definition, int edge,
                             uint32_t featureId, const std::array<int32_t, 2>& faceNumbers);

enum class DensityAccess { kKeepOwn, kOverwrite };

// Gives the body a density in kg/m^3, unless it is to keep one of its own; `density` becomes what
// the body then has. Returns the kernel's result.
int AccessPsDensityAttribute(const PS_COMPONENT& kernel, int body, double& density,
                             DensityAccess access);

}  // namespace Tessra
