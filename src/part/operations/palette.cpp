// The interface operations for the palette and the background, with their checks.

#include "structure/display/palette.h"

#include "part/part.h"
#include "structure/display/color_table.h"
#include "structure/display/palette_file.h"
#include "structure/roots/display_root.h"
#include "util/finite.h"
#include "util/text.h"

namespace Tessra {
namespace {

// `makeColor` is the PaletteColor factory for components from 0 to `maxComponent`.
template <class Entry>
TVX_ERROR SetPalette(ug_part& part, const Entry (&entries)[kPaletteSize], int maxComponent,
                     auto makeColor) {
  if (part.version < kNx1) return TVX_NOT_SUPPORTED;
  // The test is written so that NaN fails it, because both comparisons are then false. With a
  // maximum of 1, the values 0 and 1 pass and 1.5 is refused.
  const auto inRange = [&](auto component) { return component >= 0 && component <= maxComponent; };
  // All entries are checked before the first is stored, so a bad last entry leaves the palette as
  // it was.
  for (const Entry& entry : entries) {
    if (!inRange(entry.red) || !inRange(entry.green) || !inRange(entry.blue))
      return TVX_INVALID_DATA;
  }
  return part.Change([&] {
    for (int index = 1; index <= kPaletteSize; ++index) {
      // Palette indexes start at 1 and the array at 0, so index 1 reads entries[0].
      const auto& [red, green, blue, name] = entries[index - 1];
      // An entry without a name gets one made of "color" and its palette index, not its array
      // position.
      const std::string text = name != nullptr ? name : "color" + FormatDecimal(index);
      GetPalette(part).Set(makeColor(index, {red, green, blue}, text));
    }
    return TVX_NO_ERROR;
  });
}

// The object is looked up by its class name at each call. The part is const here, but the display
// root that comes back can be changed.
ug_DisplayRoot& DisplayRoot(const ug_part& part) {
  return Require<ug_DisplayRoot>(part.MainSegment().FindInstance("UGS::DISPLAY_root"));
}

}  // namespace

TVX_ERROR ug_part::SetColorPalette(TVX_ColorPalette_2 palette) {
  return SetPalette(*this, palette.colors, 1, PaletteColor::FromRgb);
}

TVX_ERROR ug_part::SetColorPalette(TVX_ColorPalette palette) {
  return SetPalette(*this, palette.colors, 255, PaletteColor::FromLevels);
}

TVX_ERROR ug_part::InitializeColorPalette(const char* fileName, TVX_ColorPalette_2& palette) {
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  return Change([&] {
    // A null file name skips the loading, so the call then just reports the current palette. When
    // the loading fails, the caller's structure has not been cleared yet.
    if (fileName != nullptr && !LoadColorPaletteFile(*this, fileName)) return TVX_ACCESS_DENIED;
    palette = {};
    for (int index = 1; index <= kPaletteSize; ++index) {
      // The result is dereferenced at once, so the palette must hold an entry for each index from
      // 1 to kPaletteSize.
      const PaletteColor& color = *GetPalette(*this).Find(index);
      const auto [red, green, blue] = color.fractions;
      palette.colors[index - 1] = {red, green, blue, DuplicateForCaller(color.name)};
    }
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetBackgroundFlag(int which, int value) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  return Change([&] {
    DisplayRoot(*this).SetBackgroundFlag(which, value != 0);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetColorTableBackground(const double* rgb) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  // The null test must come first, because Triple() is given the pointer.
  if (rgb == nullptr || !IsFinite(Triple(rgb))) return TVX_INVALID_DATA;
  return Change([&] {
    Require<ug_ColorTable>(FindColorTableWithBackground(*this)).background = ToVec3(rgb);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetBackgroundColors(int which, const double* firstRgb, const double* secondRgb) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  // Both colours are checked together, so one bad colour leaves both old ones in place.
  if (firstRgb == nullptr || secondRgb == nullptr ||
      !AllFinite(Triple(firstRgb), Triple(secondRgb))) {
    return TVX_INVALID_DATA;
  }
  return Change([&] {
    DisplayRoot(*this).SetBackgroundColors(which, ToVec3(firstRgb), ToVec3(secondRgb));
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
