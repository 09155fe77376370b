/// @file
/// The parameters of physical materials.

#pragma once

namespace Tessra {

/// The kinds of material. Each has its own set of property names.
enum TVX_MATERIAL_KIND : int {
  TVX_ISOTROPIC = 0,    ///< The same in every direction.
  TVX_ORTHOTROPIC = 1,  ///< Different along three axes.
  TVX_ANISOTROPIC = 2,  ///< Different in every direction.
  TVX_FLUID = 4,        ///< From NX 5.
};

/// A physical material.
struct TVX_Material {
  const char* name;      ///< Required.
  const char* category;  ///< May be null.
  int kind;              ///< A TVX_MATERIAL_KIND.
};

/// Which fields of a TVX_Material_Prop hold the value.
enum TVX_PROPERTY_KIND : unsigned int {
  TVX_PROPERTY_REAL = 0,     ///< `value`, `measure` and `unit`.
  TVX_PROPERTY_TABLE = 1,    ///< `columnCount` and `columns`; before NX 7.
  TVX_PROPERTY_INTEGER = 2,  ///< `intValue`; from NX 7.
};

/// One column of a property that is a table.
struct TVX_Material_PropColumn {
  int count;       ///< The number of values.
  double* values;  ///< The values.
  int measure;     ///< A TVX_MEASURE, or -1 for no unit.
  int unit;        ///< A TVX_MEASURE_UNIT of that measure.
};

// Every supported compiler accepts a nameless struct in a union; only the warning is turned off.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#elif defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4201)
#endif

/// One property of a material.
struct TVX_Material_Prop {
  const char* name;   ///< One of the names that the material's kind has at the part's version.
  unsigned int kind;  ///< A TVX_PROPERTY_KIND.
  union {
    double value;     ///< For TVX_PROPERTY_REAL.
    int intValue;     ///< For TVX_PROPERTY_INTEGER.
    int columnCount;  ///< For TVX_PROPERTY_TABLE.
  };
  union {
    struct {
      int measure;  ///< For TVX_PROPERTY_REAL: a TVX_MEASURE, or -1 for no unit.
      int unit;     ///< A TVX_MEASURE_UNIT of that measure.
    };
    TVX_Material_PropColumn* columns;  ///< For TVX_PROPERTY_TABLE.
  };
};

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#elif defined(_MSC_VER)
#pragma warning(pop)
#endif

}  // namespace Tessra
