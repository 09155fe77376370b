// The records of the SFMAT model. Each has one slot for each property name of its generation:
//
//   head    the material's name and category; zeros in the three lesser records
//   slots   the class of the value, then a reference to its expression or a table

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "om/entity.h"
#include "tvx/materials.h"

namespace Tessra {

class RecordWriter;

class SfmatRecord : public ug_entity {
 public:
  // The format keeps at most two columns, and the unit of the second only.
  struct Table {
    std::vector<std::vector<double>> columns;
    int measure;
    int unit;
  };
  // Empty, the index of the external reference to an expression, or a table.
  using Slot = std::variant<std::monostate, uint32_t, Table>;

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // The names must outlive the record.
  void AddEmptySlots(std::span<const std::string_view> names);
  // `extRefIndex` leads to the expression of a real value. Returns false, and changes nothing, for
  // a name that the record lacks, an integer or a malformed table.
  bool SetValueByName(const TVX_Material_Prop& property, uint32_t extRefIndex);

 protected:
  virtual void WriteHead(RecordWriter& out) const;
  Slot* FindSlot(std::string_view name);

  std::span<const std::string_view> slotNames_;
  std::vector<Slot> slots_;
};

// The record that a material's kind calls for.
class SfmatMainRecord : public SfmatRecord {
 public:
  std::string name;
  std::optional<std::string> category;

 private:
  void WriteHead(RecordWriter& out) const override;
};

class ug_sfmat_material_iso final : public SfmatMainRecord {};
class ug_sfmat_material_fluid final : public SfmatMainRecord {};

class ug_sfmat_material_ortho final : public SfmatMainRecord {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_sfmat_material_aniso final : public SfmatMainRecord {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// An isotropic material has these as well.
class ug_sfmat_material_formability final : public SfmatRecord {};
class ug_sfmat_material_strength final : public SfmatRecord {};
class ug_sfmat_material_fatigue final : public SfmatRecord {};

}  // namespace Tessra
