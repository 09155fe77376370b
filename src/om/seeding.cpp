#include "om/seeding.h"

namespace Tessra {

void SeedSegment(OmSegment& /*segment*/) {}  // TODO

}  // namespace Tessra
