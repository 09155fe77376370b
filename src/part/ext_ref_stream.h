// The external-reference stream, which lists the files that each section of a part refers to.

#pragma once

#include "util/byte_buffer.h"

namespace Tessra {

class ug_part;

// Empty before NX 8. Build it after the main stream, whose writers may add references.
ByteBuffer BuildExtRefStream(ug_part& part);

}  // namespace Tessra
