//     0  u16 number of the 16-bit words that follow, "UGII", generation, date and time
//   300  date and time again, the identity
//   404  units
//   422  date, the UTF-8 mark, and from NX 12 the release
//
// The gaps hold zeros.

#include "part/ugii_header.h"

#include <initializer_list>

#include "part/part.h"
#include "session/session.h"
#include "util/time_stamp.h"

namespace Tessra {
namespace {

constexpr size_t kHeaderSize = 540;
constexpr size_t kIdentitySize = 96;
constexpr int kUtf8Mark = 0x2000;

}  // namespace

void WriteUgiiHeader(const ug_part& part, ByteBuffer& out) {
  const size_t start = out.Size();
  const auto skipTo = [&](size_t offset) { out.AppendZeros(start + offset - out.Size()); };
  const auto words = [&](std::initializer_list<int> values) {
    for (const int value : values) out.AppendU16(static_cast<uint16_t>(value));
  };
  const bool container = part.version >= kNx12;
  const TimeStamp now = EncodeTimeStamp();

  out.AppendU16(kHeaderSize / 2 - 1);
  out.Append("UGII");
  words({0x2020});
  if (part.version == kV15) words({34});
  words({part.version + 20});
  out.AppendU32(0);
  out.AppendU32(1);
  words({0, 14, now.day, now.time, 0, container ? 82 : 79});

  skipTo(300);
  words({now.day, now.time});
  out.Append(std::string_view(part.identity).substr(0, kIdentitySize));

  skipTo(404);
  words({13, 255, part.inch ? TVX_INCHES : TVX_MILLIMETERS});
  if (container) {
    out.AppendU32(17);
  } else {
    out.AppendU16(17);
  }

  skipTo(422);
  const bool utf8 = container || (GetSession() != nullptr && GetSession()->utf8Mode);
  words({now.day, utf8 ? kUtf8Mark : 0});
  if (container) {
    out.AppendU32(8);
    out.AppendU32(18);
    skipTo(446);
    words({0x1B10, 0x3000, 2});
  }
  if (part.version >= kNx1980) {
    constexpr ByVersion kRelease = {{kNx1980, 1980}, {kNx2212, 2212}, {kNx2412, 2412}};
    words({0x1A90, 2 * static_cast<int>(kRelease(part.version))});
  }
  skipTo(kHeaderSize);
}

}  // namespace Tessra
