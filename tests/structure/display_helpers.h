// Lines and groups to try display settings on, and what a line's record says of its display.

#pragma once

#include <array>
#include <vector>

#include "support/test_part.h"

namespace Tessra {

inline unsigned int NewLine() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
  return tag;
}

inline unsigned int NewGroupOf(std::vector<unsigned int> members, bool exclusive = false,
                               TVX_ERROR expected = TVX_NO_ERROR) {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateGroup({nullptr, {}, std::ssize(members), members.data(), exclusive}, &tag),
            expected);
  return tag;
}

inline const Record& LineAt(const PartFile& file, size_t i = 0) {
  return file.Main().At(file.version < kNx5 ? "LINE" : "UGS::WireFrame::Line", i);
}

// Colour, layer, blank status, font byte and, from NX 10, the width code.
using Shown = std::array<int, 5>;

inline Shown DisplayOfLine(const PartFile& file, size_t i = 0) {
  const int version = file.version;
  const size_t after =
      50 + (version >= kNx5 ? 4 : 0) + (version >= kNx10 ? 4 : 0) + (version >= kNx1980 ? 2 : 0);
  Cursor in = LineAt(file, i).ReadLast(after + (version < kNx10 ? 6 : 8));
  if (version < kNx10) return {in.U16(), in.U16(), in.U8(), in.U8(), 0};
  const auto [blank, font, width, color, layer] =
      Shown{in.U8(), in.U8(), in.U16(), in.U16(), in.U16()};
  return {color, layer, blank, font, width};
}

}  // namespace Tessra
