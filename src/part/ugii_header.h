// The header that names a part file's generation, units, date and identity.

#pragma once

namespace Tessra {

class ByteBuffer;
class ug_part;

// Appends its 540 bytes. They open the main stream up to NX 10, and end a container's directory.
void WriteUgiiHeader(const ug_part& part, ByteBuffer& out);

}  // namespace Tessra
