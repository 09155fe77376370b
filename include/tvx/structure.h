/// @file
/// The parameters of display settings, layers, groups, views, attributes and components.

#pragma once

namespace Tessra {

/// The kinds of object that have creation defaults of their own.
enum TVX_OBJECT_TYPE : int {
  TVX_TYPE_POINT = 2,               ///< Points.
  TVX_TYPE_LINE = 3,                ///< Lines.
  TVX_TYPE_ARC = 5,                 ///< Arcs.
  TVX_TYPE_CONIC = 6,               ///< Ellipses, parabolas and hyperbolas.
  TVX_TYPE_BCURVE = 9,              ///< B-curves.
  TVX_TYPE_COORDINATE_SYSTEM = 45,  ///< Coordinate systems.
  TVX_TYPE_PLANE = 46,              ///< Datum planes.
  TVX_TYPE_BODY = 70,               ///< Solid bodies (subtype 0) and sheet bodies (subtype 1).
};

/// The pattern of a line: 0 to 6, NX's seven line fonts in their order.
enum TVX_LINE_FONT : int {
  TVX_FONT_SOLID = 0,          ///< The default.
  TVX_FONT_DASHED = 1,         ///< Dashed.
  TVX_FONT_PHANTOM = 2,        ///< Phantom.
  TVX_FONT_CENTERLINE = 3,     ///< Centre line.
  TVX_FONT_DOTTED = 4,         ///< Dotted.
  TVX_FONT_LONG_DASHED = 5,    ///< Long dashes.
  TVX_FONT_DOTTED_DASHED = 6,  ///< Dots and dashes.
};

/// The width of a line. Versions up to NX 8 have the first three, later ones the nine numbered
/// widths, from the thinnest to the thickest.
enum TVX_LINE_WIDTH : int {
  TVX_WIDTH_NORMAL = 0,  ///< Up to NX 8.
  TVX_WIDTH_THICK = 1,   ///< Up to NX 8.
  TVX_WIDTH_THIN = 2,    ///< Up to NX 8.
  TVX_WIDTH_1 = 3,       ///< From NX 10.
  TVX_WIDTH_2 = 4,       ///< From NX 10.
  TVX_WIDTH_3 = 5,       ///< From NX 10.
  TVX_WIDTH_4 = 6,       ///< From NX 10.
  TVX_WIDTH_5 = 7,       ///< From NX 10.
  TVX_WIDTH_6 = 8,       ///< From NX 10.
  TVX_WIDTH_7 = 9,       ///< From NX 10.
  TVX_WIDTH_8 = 10,      ///< From NX 10.
  TVX_WIDTH_9 = 11,      ///< From NX 10.
};

/// Whether an object is shown.
enum TVX_BLANK_STATUS : int {
  TVX_SHOWN = 0,    ///< Shown.
  TVX_BLANKED = 1,  ///< Hidden.
};

/// What a user can do with the objects of a layer.
enum TVX_LAYER_STATUS : int {
  TVX_LAYER_HIDDEN = 0,      ///< Not shown.
  TVX_LAYER_VISIBLE = 1,     ///< Shown, but cannot be selected.
  TVX_LAYER_SELECTABLE = 2,  ///< Shown and selectable.
  TVX_LAYER_WORK = 3,        ///< Selectable, the layer of new groups, and the one that NX works on.
};

/// A named set of layers.
struct TVX_LayerCategoryInfo {
  char name[129];         ///< Not empty. Cut to 30 characters before NX 10.
  bool layers[256];       ///< Element i is set when layer i + 1 belongs to the category.
  char description[129];  ///< Empty for none. Cut to 80 characters before NX 10.
};

/// The 216 colours of a part, with components from 0 to 255.
struct TVX_ColorPalette {
  /// One colour.
  struct Entry {
    int red;     ///< 0 to 255.
    int green;   ///< 0 to 255.
    int blue;    ///< 0 to 255.
    char* name;  ///< Null for "color" and the colour's index.
  };
  Entry colors[216];  ///< Element i is colour index i + 1.
};

/// The 216 colours of a part, with components from 0 to 1.
struct TVX_ColorPalette_2 {
  /// One colour.
  struct Entry {
    double red;    ///< 0 to 1.
    double green;  ///< 0 to 1.
    double blue;   ///< 0 to 1.
    char* name;    ///< Null for "color" and the colour's index.
  };
  Entry colors[216];  ///< Element i is colour index i + 1.
};

/// A group of objects.
struct TVX_Group {
  const char* name;       ///< Null for an unnamed group.
  double nameOrigin[3];   ///< Where the name is displayed.
  long long memberCount;  ///< The number of members.
  unsigned int* members;  ///< Their tags.
  bool exclusive;         ///< Skip members that an exclusive group has taken. Always so in NX 1.
};

/// A modelling view.
struct TVX_ModelingView {
  const char* name;        ///< Unique in the part, ignoring case.
  unsigned int matrixTag;  ///< The orientation.
};

/// How a view is rendered; see TVX_PART::SetViewData(). A new view has 0 in the four numbers and no
/// colour. A variant or an option outside its range counts as 0.
struct TVX_ViewData {
  unsigned int kind;           ///< 0 to 2. Any other gives the rendering of a new view.
  unsigned int variant;        ///< For kind 0: 0 to 2.
  unsigned int option;         ///< 0 to 2.
  unsigned int secondVariant;  ///< For kind 2: 0 to 3.
  double color[3];             ///< For variant 0 of kind 0: RGB, 0 to 1; negative for none.
};

/// How a camera projects.
enum TVX_PROJECTION : unsigned int {
  TVX_PARALLEL = 0,     ///< Parallel projection.
  TVX_PERSPECTIVE = 1,  ///< Perspective projection.
};

/// A camera of a view.
struct TVX_CAMERA {
  /// Values that are taken only when `optionsGiven` is set.
  struct Options {
    unsigned char flag;  ///< Stored as given.
    unsigned int value;  ///< Stored as given.
    double factor;       ///< Stored as given; 1 without options.
  };

  const char* name;         ///< Required.
  unsigned int projection;  ///< A TVX_PROJECTION.
  double scale;             ///< The view's scale.
  double frontDistance;     ///< Of the front clipping plane.
  double backDistance;      ///< Of the back clipping plane.
  double eyePoint[3];       ///< Where the camera stands.
  double targetPoint[3];    ///< What it looks at.
  bool optionsGiven;        ///< Whether `options` is taken.
  Options options;          ///< See `optionsGiven`.

  double eyeDistance;              ///< Perspective only.
  unsigned int perspectiveValue1;  ///< Perspective only; stored as given.
  unsigned int perspectiveValue2;  ///< Perspective only; stored as given.
  double viewAngle;                ///< Perspective only; in degrees.
  unsigned char perspectiveFlag;   ///< Perspective only; stored as given.
  unsigned int perspectiveValue3;  ///< Perspective only; stored as given.
  double farDistance;              ///< Perspective only.
};

/// Which field of a TVX_Attr holds the value.
enum TVX_ATTR_TYPE : unsigned int {
  TVX_ATTR_INTEGER = 0,    ///< `integerValue`.
  TVX_ATTR_REAL = 1,       ///< `realValue`, with `measure` and `unit`.
  TVX_ATTR_SAVE_TIME = 2,  ///< A date. The time of saving is written, whatever `date` holds.
  TVX_ATTR_NULL = 3,       ///< A title without a value.
  TVX_ATTR_STRING = 4,     ///< `stringValue`.
  TVX_ATTR_DATE_TIME = 7,  ///< `dateTime`; from NX 8.
  TVX_ATTR_BOOLEAN = 8,    ///< `booleanValue`; from NX 8.
};

/// The value of a user attribute.
struct TVX_Attr {
  unsigned int type;           ///< A TVX_ATTR_TYPE.
  int integerValue;            ///< For TVX_ATTR_INTEGER.
  double realValue;            ///< For TVX_ATTR_REAL.
  int date[2];                 ///< Not written; see TVX_ATTR_SAVE_TIME.
  const char* stringValue;     ///< For TVX_ATTR_STRING; null counts as empty.
  void* reserved;              ///< Not read.
  unsigned short dateTime[6];  ///< Local second, minute, hour, day, month (1 to 12) and year.
  bool booleanValue;           ///< For TVX_ATTR_BOOLEAN.
  /// For TVX_ATTR_REAL: a TVX_MEASURE, or -1 for no unit. Another number, or a unit that the
  /// version lacks, leaves the value without a unit.
  int measure;
  int unit;                  ///< A TVX_MEASURE_UNIT of that measure.
  const char* secondString;  ///< A further text, written from NX 8; may be null.
};

/// What TVX_ASSEM_AskComponentData() tells. The texts belong to the part and live until it is
/// closed; all three are null for the root of the assembly.
struct TVX_Component {
  /// The base name of the component's part file.
  char* partName;
  /// The reference set that it shows: "None" for the entire part, "Empty", or the name of one of
  /// the part's sets in upper case.
  char* referenceSetName;
  /// The part that it was added to, which for a copy out of a sub-assembly is that sub-assembly.
  /// Before NX 10 the file name with which that part was created, with '\\' between the folders;
  /// from NX 10 its base name.
  char* parentPartName;
};

}  // namespace Tessra
