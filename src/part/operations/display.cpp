// The interface operations for display attributes, layers, fonts, names and groups, with their
// checks.

#include <algorithm>

#include "om/record_areas.h"
#include "part/part.h"
#include "structure/display/creation_defaults.h"
#include "structure/display/fonts.h"
#include "structure/display/group.h"
#include "structure/display/layer_category.h"
#include "structure/display/layers.h"
#include "structure/display/line_style.h"
#include "structure/display/object_display.h"
#include "util/finite.h"
#include "util/text.h"

namespace Tessra {
namespace {

// Type 1 in AddFont and GetFontByIndex; every other font has type 0.
constexpr int kSystemFontType = 1;

bool IsValidTranslucency(int percent) { return percent >= 0 && percent <= 100; }

// The caller may have filled the array to its end, without a terminating zero.
std::string TextOf(std::span<const char> field, size_t maxLength) {
  // `maxLength` must not exceed the length of the field. When there is no zero within it, the
  // search ends at the limit and the text is cut there: a category name of 40 characters keeps 30
  // before NX 10.
  field = field.first(maxLength);
  return {field.begin(), std::ranges::find(field, '\0')};
}

// Runs a change that cannot be refused.
TVX_ERROR Apply(ug_part& part, auto&& change) {
  // Supplies the TVX_NO_ERROR that Change expects from its callback, so `change` may return
  // nothing.
  return part.Change([&] {
    change();
    return TVX_NO_ERROR;
  });
}

// `set` is one of the functions of object_display.h, and `values` are its last arguments.
TVX_ERROR SetDisplay(ug_part& part, uint32_t tag, bool valuesAreValid, auto set,
                     const auto&... values) {
  // The order decides which error is reported: a tag out of range wins over bad values, and both
  // are found before a change begins. Callers judge their values beforehand and pass the verdict
  // in.
  if (!part.IsTagInRange(tag)) return TVX_INVALID_OBJECT;
  if (!valuesAreValid) return TVX_INVALID_DATA;
  return part.Change([&] {
    ug_entity* object = part.FindEntityByTag(tag);
    // A tag without an object and an object that `set` refuses give the same answer. The null test
    // comes first because `set` takes a reference.
    return object != nullptr && set(part, *object, values...) ? TVX_NO_ERROR : TVX_NOT_SUPPORTED;
  });
}

// Whether the place at which the name is displayed, from this position or else the one that the
// object has, is finite: a name beside its place stands 2 % further out.
bool IsNamePositionFinite(const ug_part& part, const ug_entity& object, const double* position) {
  // `origin` may point into this optional, so it has to live until the position has been computed.
  const std::optional<Vec3> given =
      position != nullptr ? std::optional(ToVec3(position)) : std::nullopt;
  const Vec3* origin = given ? &*given : object.GetNameOrigin();
  return IsFinite(DisplayedNamePosition(origin, object.GetNameSpot(part.version)));
}

}  // namespace

TVX_ERROR ug_part::ObjSetColor(unsigned int tag, int colorIndex) {
  return SetDisplay(*this, tag, true, SetObjectColor, colorIndex);
}

TVX_ERROR ug_part::ObjSetColor(unsigned int tag, const double* rgb) {
  // Arguments are evaluated before SetDisplay can refuse, so a null pointer must not be read here.
  // The zero vector only fills the place and is never set.
  return SetDisplay(*this, tag, rgb != nullptr, SetObjectColorRgb,
                    rgb != nullptr ? ToVec3(rgb) : Vec3());
}

TVX_ERROR ug_part::ObjSetLayer(unsigned int tag, int layer) {
  return SetDisplay(*this, tag, IsValidLayer(layer), SetObjectLayer, layer);
}

TVX_ERROR ug_part::ObjSetBlankStatus(unsigned int tag, int status) {
  // Anything but the two known statuses is refused, so `blanked` being false stands for TVX_SHOWN
  // once the call gets through.
  const bool blanked = status == TVX_BLANKED;
  return SetDisplay(*this, tag, blanked || status == TVX_SHOWN, SetObjectBlanked, blanked);
}

TVX_ERROR ug_part::ObjSetFont(unsigned int tag, TVX_LINE_FONT font, TVX_LINE_WIDTH width) {
  return SetDisplay(*this, tag, true, SetObjectFontWidth, font, width);
}

TVX_ERROR ug_part::ObjSetFont(unsigned int tag, int fontCode) {
  return SetDisplay(*this, tag, IsValidFontCode(fontCode), SetObjectFontCode, fontCode);
}

TVX_ERROR ug_part::ObjSetTranslucency(unsigned int tag, int translucency) {
  return SetDisplay(*this, tag, IsValidTranslucency(translucency), SetObjectTranslucency,
                    translucency);
}

TVX_ERROR ug_part::ObjSetName(unsigned int tag, const char* name, const double* position) {
  // An object that takes no name is refused before its position is looked at.
  const ug_entity* object = FindEntityByTag(tag);
  // When the object is missing or takes no name, `finite` comes out true. SetDisplay then reports
  // the object as the cause and not the position.
  const bool named = object != nullptr && CanBeNamed(*object);
  const bool finite =
      !named || (IsFinite(Triple(position)) && IsNamePositionFinite(*this, *object, position));
  return SetDisplay(*this, tag, finite, SetObjectName, name, position);
}

TVX_ERROR ug_part::ObjModifyDefaults(int colorIndex, int layer, TVX_LINE_FONT font,
                                     TVX_LINE_WIDTH width, int translucency) {
  if (!IsValidTranslucency(translucency)) return TVX_INVALID_DATA;
  // The layer is judged within the change, by LayerSetStatus, whose error becomes the result of
  // the whole operation. That call opens a change of its own, so Change has to allow nesting.
  return Change([&] {
    SetDefaultDisplayFontWidth(*this, colorIndex, font, width, translucency);
    return LayerSetStatus(layer, TVX_LAYER_WORK);
  });
}

TVX_ERROR ug_part::ObjModifyDefaults(int colorIndex, int layer, int fontCode, int translucency) {
  if (!IsValidTranslucency(translucency)) return TVX_INVALID_DATA;
  // Differs from the overload above in taking font and width as one code; the layer is handled the
  // same way.
  return Change([&] {
    SetDefaultDisplay(*this, colorIndex, fontCode, translucency);
    return LayerSetStatus(layer, TVX_LAYER_WORK);
  });
}

TVX_ERROR ug_part::ObjSetCreateColor(int type, int subtype, int /*unused*/, int colorIndex) {
  return Apply(*this, [&] { SetCreateColor(*this, type, subtype, colorIndex); });
}

TVX_ERROR ug_part::ObjSetCreateFont(int type, int subtype, int /*unused*/, TVX_LINE_FONT font,
                                    TVX_LINE_WIDTH width) {
  return Apply(*this, [&] {
    if (version < kNx10) {
      // Before NX 10 the font and the width share one code. A width above TVX_WIDTH_THIN is
      // lowered to it first.
      SetCreateFontCode(*this, type, subtype, MakeFontCode(font, std::min(width, TVX_WIDTH_THIN)));
    } else {
      SetCreateFontWidth(*this, type, subtype, font, width);
    }
  });
}

TVX_ERROR ug_part::ObjSetCreateFont(int type, int subtype, int /*unused*/, int fontCode) {
  return Apply(*this, [&] {
    if (version < kNx10) {
      SetCreateFontCode(*this, type, subtype, fontCode);
    } else {
      // From NX 10 the two are stored apart. Only the font is taken from the code, and the width
      // is TVX_WIDTH_1 whatever the code says.
      SetCreateFontWidth(*this, type, subtype, FontOfCode(fontCode), TVX_WIDTH_1);
    }
  });
}

TVX_ERROR ug_part::LayerSetStatus(int layer, int status) {
  if (!IsValidLayer(layer)) return TVX_INVALID_LAYER;
  // Relies on TVX_LAYER_HIDDEN being the lowest status and TVX_LAYER_WORK the highest.
  if (status < TVX_LAYER_HIDDEN || status > TVX_LAYER_WORK) return TVX_INVALID_DATA;
  // The work layer cannot be given a lesser status directly; another layer has to be made the work
  // layer first. Setting it to TVX_LAYER_WORK again is accepted.
  if (layer == workLayer && status != TVX_LAYER_WORK) return TVX_LAYER_IS_WORK_LAYER;
  return Apply(*this, [&] { SetLayerStatus(*this, layer, static_cast<TVX_LAYER_STATUS>(status)); });
}

TVX_ERROR ug_part::LayerCreateCategory(TVX_LayerCategoryInfo category, unsigned int* tag) {
  // The name is an array inside the structure, so it is tested for being empty and not for null.
  if (category.name[0] == '\0' || tag == nullptr) return TVX_INVALID_DATA;
  return Apply(*this, [&] {
    LayerCategoryData data;
    // Longer texts are cut to the limit of the version, not refused.
    data.name = TextOf(category.name, version < kNx10 ? 30 : 128);
    data.description = TextOf(category.description, version < kNx10 ? 80 : 128);
    // Layers count from 1 and the caller's array from 0, so layer 1 is read from layers[0].
    for (int layer = 1; layer <= kLayerCount; ++layer)
      data.layers.Set(layer, category.layers[layer - 1]);
    *tag = CreateLayerCategory(MainSegment(), std::move(data)).tag;
  });
}

TVX_ERROR ug_part::CreateGroup(TVX_Group group, unsigned int* tag) {
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  // A null member array is accepted for an empty group. The sign has to be tested before the count
  // is converted to size_t below, where -1 would become a huge length.
  if (tag == nullptr || group.memberCount < 0 ||
      (group.memberCount > 0 && group.members == nullptr)) {
    return TVX_INVALID_DATA;
  }
  // The origin of the name is read only with a name.
  // A group's name is displayed beside its origin.
  const Vec3 nameOrigin = ToVec3(group.nameOrigin);
  if (group.name != nullptr &&
      !AllFinite(nameOrigin, DisplayedNamePosition(&nameOrigin, NameSpot{}))) {
    return TVX_INVALID_DATA;
  }
  return Change([&] {
    const std::span members(group.members, static_cast<size_t>(group.memberCount));
    const NewGroup made = Tessra::CreateGroup(MainSegment(), members, group.exclusive);
    *tag = made.group.tag;
    if (group.name != nullptr) SetObjectName(*this, made.group, group.name, group.nameOrigin);
    // Members left out do not stop the group from being made: the tag and the name are set before
    // this result is chosen, so a caller that gets TVX_MEMBERS_LEFT_OUT also has a tag.
    return made.complete ? TVX_NO_ERROR : TVX_MEMBERS_LEFT_OUT;
  });
}

TVX_ERROR ug_part::AddFont(const char* name, int type, int& index) {
  // Set first, so that each refusal below leaves -1 and not an old index.
  index = -1;
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  // Type 0 is taken from NX 1 on and the system type from NX 8 on. In a part between the two, type
  // 1 is therefore an invalid type and not an unsupported operation.
  if (type != 0 && (type != kSystemFontType || version < kNx8)) return TVX_INVALID_FONT_TYPE;
  if (name == nullptr) return TVX_INVALID_DATA;
  return Apply(*this, [&] { index = Tessra::AddFont(*this, name, type == kSystemFontType); });
}

int ug_part::GetNumOfFonts() {
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  // Query passes back only an error, so the count leaves the callback through this variable.
  int count = 0;
  const TVX_ERROR error = Query([&] {
    count = static_cast<int>(GetFonts(*this).size());
    return TVX_NO_ERROR;
  });
  // One int carries both results: an error code takes the place of the count.
  return error != TVX_NO_ERROR ? static_cast<int>(error) : count;
}

TVX_ERROR ug_part::GetFontByIndex(int index, char*& name, int& type) {
  // Both results are cleared before any check, so a refused call leaves a null name and type 0.
  name = nullptr;
  type = 0;
  if (version < kNx1) return TVX_NOT_SUPPORTED;
  return Query([&] {
    const auto fonts = GetFonts(*this);
    // Indices start at 1: with three fonts, 1 to 3 are valid and 0 and 4 are refused. The signed
    // size keeps the comparison with an int free of conversion to unsigned.
    if (index < 1 || index > std::ssize(fonts)) return TVX_INVALID_DATA;
    name = DuplicateForCaller(fonts[index - 1].name);
    type = fonts[index - 1].systemFont ? kSystemFontType : 0;
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
