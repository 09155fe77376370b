// The texts that show a value, name a datum reference or stand for another annotation.

#pragma once

#include <optional>
#include <string>

#include "om/entity.h"

namespace Tessra {

// It shows the first that it has of the tag target's text, its own text and its value.
struct PmTextContents {
  double value = 0;
  const ug_entity* link = nullptr;
  const ug_entity* tagTarget = nullptr;  // only with a link
  std::optional<std::string> text;
  std::optional<std::string> secondText;
};

class ug_Pmtext final : public ug_entity {
 public:
  ug_Pmtext() { objectType = kObjectType; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  PmTextContents contents;

 private:
  static constexpr int kObjectType = 218;
};

// From NX 5.
ug_Pmtext& CreatePmText(OmSegment& segment, const PmTextContents& contents);

}  // namespace Tessra
