/*
 * Writes the sub-records that the records of annotations and dimensions share, with their fields
 * in the order of the part's generation. A caller puts a block inside an area whose header already
 * fixes the size, so a generation may reorder a block's fields but must write as many doubles and
 * words as the others. The last two functions write fields that stand outside such blocks.
 */
#include "annotation/common/record_blocks.h"

namespace Tessra {

DoublesArea ScalesArea() {
  // The size in the header is 0x10, or 16: four for each of the four doubles. The array is static
  // and so outlives the returned area.
  static constexpr double kScales[] = {0, 0, 1, 1};
  return {kScalesHeader, kScales};
}

void WriteTextBlock(RecordWriter& out, const TextBlock& block, std::string_view blockClass) {
  const TextLettering& lettering = block.lettering;
  out.ClassByVersion(blockClass).F64(block.position[0], block.position[1]);
  out.F64(lettering.letteringValue3, lettering.characterWidth, block.width);
  out.F64(lettering.characterHeight, lettering.secondCharacterWidth, lettering.letteringValue8);
  out.F64(lettering.characterGap, lettering.lineGap).Object(block.text);

  // NX 8 moves these two words ahead of the next three. The block still has ten doubles and, with
  // the link, six words: 4 * 10 + 6 = 46, the 0x2E of kTextBlockHeader.
  if (out.version() >= kNx8) out.U32(block.textCode, lettering.fontIndex);
  out.U32(lettering.integerOption2, lettering.integerOption1, block.color);
  if (out.version() < kNx8) out.U32(block.textCode, lettering.fontIndex);
}

void WriteArrowBlock(RecordWriter& out, const ArrowBlock& block) {
  out.ClassByVersion("UGS::ARWBLK").F64(block.x, block.y, block.direction);
  out.F64(block.tolerance, block.includedAngle, block.dotDiameter);

  if (out.version() < kNx8) out.U32(block.group);
  // The four bytes together fill one word, so six doubles and three words give 4 * 6 + 3 = 27, the
  // 0x1B of kArrowBlockHeader.
  out.U8(block.shape, block.side, 0, 0).U32(block.word);
  if (out.version() >= kNx8) out.U32(block.group);
}

ArrowBlock ArrowBlockOf(const TVX_ANNOTATION_ArrowParms& arrow) {
  return {.x = arrow.position[0],
          .y = arrow.position[1],
          .direction = arrow.arrowValue1,
          .tolerance = 0.0508,
          .includedAngle = arrow.arrowValue2,
          .dotDiameter = 1.016,
          .shape = arrow.arrowType,
          .group = arrow.arrowOption == 1 ? 1u : 2u};
}

void WriteLineBlock(RecordWriter& out, const ug_entity* line, uint32_t lineCode, uint32_t word) {
  out.ClassByVersion("UGS::LINEBK").Object(line).U32(lineCode, word);
}

void WriteAttachmentBlock(RecordWriter& out, const ug_entity* object,
                          const std::array<uint32_t, 4>& words) {
  out.ClassByVersion("UGS::ANASOC").Object(object).U32s(words);
}

void WriteFormatBlock(RecordWriter& out, double frameHeightFactor, double tolerance,
                      const std::array<uint32_t, 3>& words) {
  out.ClassByVersion("UGS::PBFMDP").F64(frameHeightFactor, tolerance).U32s(words);
}

void WriteSymbolSettings(RecordWriter& out) {
  // In an inch part 6.35 becomes 0.25, while the 45 below is written unscaled.
  const double size = 6.35 * UnitFactor(out);
  out.Class("UGS::Annot::BreakSetting").F64(size).U8(0);
  out.Class("UGS::Annot::ForeshorteningSymbolSetting").F64(size, size, 45).U16(1, 1);
}

RecordWriter& WriteSubEntityOpening(RecordWriter& out, const ug_entity& entity) {
  out.Opening(entity.nextInRing);
  return out.version() >= kNx3 ? out.OptionalValueHeader() : out;
}

}  // namespace Tessra
