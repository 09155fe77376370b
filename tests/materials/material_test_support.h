// Making materials, and finding their properties in a saved part.

#pragma once

#include <algorithm>

#include "../assembly/assembly_test_support.h"
#include "support/test_part.h"

namespace Tessra {

inline constexpr const char* kMaterials = "UGS::PHYS_material";

inline unsigned int AddMaterial(int kind = TVX_ISOTROPIC, const char* category = nullptr) {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateMaterial({"Steel", category, kind}, tag), TVX_NO_ERROR);
  return tag;
}

inline TVX_ERROR AddReal(unsigned int material, const char* name, double value, int measure = -1,
                         int unit = 0) {
  TVX_Material_Prop property{};
  property.name = name;
  property.kind = TVX_PROPERTY_REAL;
  property.value = value;
  property.measure = measure;
  property.unit = unit;
  return TVX_AddMaterialProperty(material, property);
}

inline TVX_ERROR AddInteger(unsigned int material, const char* name, int value) {
  TVX_Material_Prop property{};
  property.name = name;
  property.kind = TVX_PROPERTY_INTEGER;
  property.intValue = value;
  return TVX_AddMaterialProperty(material, property);
}

inline void AddRealAttribute(unsigned int object, double value, int measure, int unit) {
  TVX_Attr attribute{};
  attribute.type = TVX_ATTR_REAL;
  attribute.realValue = value;
  attribute.measure = measure;
  attribute.unit = unit;
  EXPECT_EQ(TVX_Obj_AttrAssign(object, Text("size"), attribute), TVX_NO_ERROR);
}

inline const char* TableClass(int version) {
  if (version == kNx7) return "UGS::Part::PropTable::PropTable";
  return version < kNx12 ? "UGS::Part::PhysMat::PropTable"
                         : "UGS::Part::PropTableEntity::PropTable";
}

inline std::string ReadText(Cursor& cursor) {
  std::string text = cursor.Chars(cursor.Skip(1).U32());
  text.pop_back();
  return text;
}

// The record of `target` that the external reference with this object number leads to.
inline const Record& RecordBehind(const FileSegment& segment, uint32_t reference,
                                  const FileSegment& target) {
  const uint32_t wanted = TargetOf(segment, reference).second;
  size_t entry = 0;
  for (const Record& record : target.records) {
    const bool untagged =
        target.version >= kNx8 && (record.className == "UGS::LAYOUT_layout_cache" ||
                                   record.className == "UGS::LAYOUT_view_cache");
    if (!untagged && target.tags.at(entry++) == wanted) return record;
  }
  throw std::runtime_error("no record has that tag");
}

inline const Record& ExpressionBehind(const PartFile& file, uint32_t reference) {
  return RecordBehind(file.Main(), reference, file.Ess());
}

// The properties of a table, the first unless told, in its order.
struct SavedTable {
  explicit SavedTable(const FileSegment& main, size_t i = 0) {
    Cursor table = main.At(TableClass(main.version), i).Read();
    ReadText(table);
    for (uint32_t count = table.Skip(1).U32(); count > 0; --count) {
      const Record& record = main.records.at(table.U32());
      Cursor property = record.Read();
      names.push_back(ReadText(property));
      records.emplace(names.back(), record);
    }
  }

  std::vector<std::string> names;
  std::map<std::string, Record> records;
};

}  // namespace Tessra
