// A partition's section: a few fixed fields, the text header of a transmit file if it is the
// part's first partition, and the transmitted bytes.

#include <string_view>

#include "geometry/solids/partition.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

// Ends in a plus sign with no line break after it, and the transmitted bytes follow directly.
constexpr std::string_view kStreamHeader =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n"
    "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n"
    "**PART1;\n"
    "MC=unknown;\n"
    "MC_MODEL=unknown;\n"
    "MC_ID=unknown;\n"
    "OS=unknown;\n"
    "OS_RELEASE=unknown;\n"
    "FRU=sdl_parasolid_customer_support;\n"
    "APPL=parasolid_acceptance_tests;\n"
    "SITE=unknown;\n"
    "USER=unknown;\n"
    "FORMAT=binary;\n"
    "GUISE=transmit;\n"
    "KEY=C:\\DOCUME~1\\PERVIK~2\\LOCALS~1\\Temp\\nx1_1;\n"
    "FILE=C:\\DOCUME~1\\PERVIK~2\\LOCALS~1\\Temp\\nx1_1.xmt_bin;\n"
    "DATE=unknown;\n"
    "**PART2;\n"
    "SCH=SCH_1600129_16004;\n"
    "USFLD_SIZE=0;\n"
    "**PART3;\n"
    "**END_OF_HEADER*****************************************************************\n"
    "+";
// The length is written in front of the text, so an edit that adds or drops even one character
// stops the build here.
static_assert(kStreamHeader.size() == 628);

// Unlike the stream header it has an empty line after PART1, no paths, another schema and no
// closing plus sign.
constexpr std::string_view kContainerHeader =
    "**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz**************************\n"
    "**PARASOLID !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~0123456789**************************\n"
    "**PART1;\n"
    "\n"
    "MC=unknown;\n"
    "MC_MODEL=unknown;\n"
    "MC_ID=unknown;\n"
    "OS=unknown;\n"
    "OS_RELEASE=unknown;\n"
    "FRU=sdl_parasolid_customer_support;\n"
    "APPL=parasolid_acceptance_tests;\n"
    "SITE=unknown;\n"
    "USER=unknown;\n"
    "FORMAT=binary;\n"
    "GUISE=transmit;\n"
    "KEY=unknown;\n"
    "FILE=unknown;\n"
    "DATE=unknown;\n"
    "**PART2;\n"
    "SCH=SCH_3000198_30000;\n"
    "USFLD_SIZE=0;\n"
    "**PART3;\n"
    "**END_OF_HEADER*****************************************************************\n";
static_assert(kContainerHeader.size() == 554);

}  // namespace

// Both lengths come before the header and the data that they measure. For an index above 0 the
// header is empty and its length is written as 0.
void ParasolidPartition::WriteToStream(ug_part& part, size_t index) {
  RecordWriter out(part, part.MainSegment());
  const std::string_view header = index == 0 ? kStreamHeader : "";

  out.U16(header.size()).U8(0, out.version() >= kNx8 ? 64 : 0).U32(data.size());
  // NX 8 has this group to itself. From NX 10 the longer group below takes its place, so no
  // version gets both.
  if (out.version() == kNx8) out.U32(20).U16(1).U8(0, 0).U32(0);
  if (out.version() >= kNx10) out.U32(37, 4, 0, 0, 0, 0).U8(0);
  out.Raw(header).Raw(data);
  // Assigning a new vector gives the memory back, which clear() would not do. The partition can
  // therefore be written only once: a second call would find no bytes and write a length of 0.
  data = std::vector<uint8_t>();
}

void ParasolidPartition::WriteToContainer(ug_part& part, size_t index) {
  RecordWriter out(part, part.MainSegment());
  const std::string_view header = index == 0 ? kContainerHeader : "";

  out.U16(header.size(), 0x4000).U32(data.size());
  // Before NX 2412 four zero words close this group; from then on the data's length is repeated
  // and six zero words follow.
  if (out.version() < kNx2412) {
    out.U32(37).U16(4).Zeros<uint32_t>(4);
  } else {
    out.U32(45).U16(5).U32(data.size()).Zeros<uint32_t>(6);
  }
  out.U16(0).U8(0);
  out.Raw(header).Raw(data);
  data = std::vector<uint8_t>();
}

}  // namespace Tessra
