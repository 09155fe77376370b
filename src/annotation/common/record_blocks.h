// The blocks that the records of annotations and dimensions are made of.
//
// A block is a sub-record in a record area: its class index, some doubles, then some words. The
// area's header holds the class number in bits 5 to 15, and four times the doubles plus the words
// in bits 16 to 23, so a block can never change its size.

#pragma once

#include "annotation/common/text_lettering.h"
#include "om/record_areas.h"

namespace Tessra {

inline constexpr AreaHeader kTextBlockHeader = AreaHeader::Word(0x4C2E4B23);        // TXTBL1
inline constexpr AreaHeader kArrowBlockHeader = AreaHeader::Word(0x001B45C2);       // ARWBLK
inline constexpr AreaHeader kLineBlockHeader = AreaHeader::Word(0x4C0302C3);        // LINEBK
inline constexpr AreaHeader kAttachmentBlockHeader = AreaHeader::Word(0x1C056BE3);  // ANASOC
inline constexpr AreaHeader kFormatBlockHeader = AreaHeader::Word(0x000B42E2);      // PBFMDP
inline constexpr AreaHeader kNoteBlockHeader = AreaHeader::Word(0x00164AA2);        // PBNOT3
inline constexpr AreaHeader kLabelBlockHeader = AreaHeader::Word(0x002F4A82);       // PBLBL4
inline constexpr AreaHeader kArcBlockHeader = AreaHeader::Word(0x4C0F0223);         // ARCBK
inline constexpr AreaHeader kDimensionBlockHeader = AreaHeader::Word(0x005A6282);   // PBDIMR
inline constexpr AreaHeader kAngleOptionHeader = AreaHeader::Word(0x000102E0);
inline constexpr AreaHeader kDimensionLineStylesHeader = AreaHeader::Word(0x00124A00);
inline constexpr AreaHeader kViewLinkHeader = AreaHeader::Word(0x28010181);
inline constexpr AreaHeader kArrowPointsHeader = AreaHeader::Word(0x0C080280);
inline constexpr AreaHeader kScalesHeader = AreaHeader::Word(0x0C1055C0);
inline constexpr AreaHeader kLineStylesHeader = AreaHeader::Word(0x000949C0);

// What turns a fixed length in millimetres into the part's unit.
inline double UnitFactor(const RecordWriter& out) { return out.inch() ? 0.03937007874016 : 1.0; }

// An area of `count` blocks, which `writeBlocks()` writes.
template <class WriteBlocks>
auto BlockArea(AreaHeader header, size_t count, WriteBlocks writeBlocks) {
  return ItemsArea{AreaItem::kSubRecord, header, count, writeBlocks};
}

// The same, but in the form for several blocks even when there is only one, if `counted` is set.
template <class WriteBlocks>
struct CountedBlockArea {
  bool counted;
  AreaHeader header;
  size_t count;
  WriteBlocks writeBlocks;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(AreaItem::kSubRecord, counted ? 2 : 1); }
  void WriteBody(RecordWriter& out) const {
    out.Header(header);
    if (counted) out.ItemCount(count);
    writeBlocks();
  }
};
template <class WriteBlocks>
CountedBlockArea(bool, AreaHeader, size_t, WriteBlocks) -> CountedBlockArea<WriteBlocks>;

// The four doubles that follow the format block in every record.
DoublesArea ScalesArea();

// ---- One block each, from its class index on.

struct TextBlock {
  Vec3 position;  // only x and y are written
  double width;
  TextLettering lettering;
  const ug_entity* text;
  uint32_t textCode;
  int32_t color;
};
void WriteTextBlock(RecordWriter& out, const TextBlock& block,
                    std::string_view blockClass = "UGS::TXTBL1");

struct ArrowBlock {
  double x;
  double y;
  double direction;
  double tolerance;
  double includedAngle;
  double dotDiameter;
  int32_t shape;
  uint32_t group;  // 1 or 2
  uint8_t side = 1;
  uint32_t word = 3;
};
void WriteArrowBlock(RecordWriter& out, const ArrowBlock& block);
ArrowBlock ArrowBlockOf(const TVX_ANNOTATION_ArrowParms& arrow);

inline constexpr uint32_t kLeaderLineCode = 260;
inline constexpr uint32_t kStubLineCode = 261;
void WriteLineBlock(RecordWriter& out, const ug_entity* line, uint32_t lineCode, uint32_t word = 3);

// The first word is the kind of attachment; what the others hold depends on the record.
inline constexpr uint32_t kNotAttached = 6;
void WriteAttachmentBlock(RecordWriter& out, const ug_entity* object,
                          const std::array<uint32_t, 4>& words);

void WriteFormatBlock(RecordWriter& out, double frameHeightFactor, double tolerance,
                      const std::array<uint32_t, 3>& words);

// ---- Among the class's own fields.

// The break and foreshortening settings, from NX 10.
void WriteSymbolSettings(RecordWriter& out);

// How the record of a text, a line or an arc begins.
RecordWriter& WriteSubEntityOpening(RecordWriter& out, const ug_entity& entity);

}  // namespace Tessra
