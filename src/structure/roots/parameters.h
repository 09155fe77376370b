// The preference records, one for each kind of preference.

#pragma once

#include "om/entity.h"

namespace Tessra {

// Before NX 3 they are all of this one class, and known by their place in it.
class ug_EsBaseParam final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Units, layers, modelling tolerances and the work coordinate system.
class ug_AcomParameter final : public ug_entity {
 public:
  ug_AcomParameter();
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_AnnotRetainParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_CalculatorParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_CutterDisplay final : public ug_entity {
 public:
  ug_CutterDisplay();
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_DimParameter final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_DwgCtrlParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_DwgMemViewParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_LayerParameter final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The bounds of the model.
class ug_MdlBndParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_ProdIntInterSet final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_RmSkectchColorPrefs final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The tolerances and the density of structure/roots/preferences.h.
class ug_SolidParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Geometric tolerancing.
class ug_TolcomParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
