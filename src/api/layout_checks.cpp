// The public structs are a binary interface: their sizes on a 64-bit platform must never change.

#include <cstddef>

#include "tvx/tvx.h"

namespace Tessra {

template <class T>
constexpr bool HasSize(size_t size) {
  return sizeof(void*) != 8 || sizeof(T) == size;
}

static_assert(sizeof(PS_COMPONENT) == 68 * sizeof(PS_UNUSED_ENTRY));
static_assert(HasSize<TVX_DAxis>(56));
static_assert(HasSize<TVX_DPlane_2>(144));
static_assert(HasSize<TVX_Facet_Parameters>(64));
static_assert(HasSize<TVX_Facet>(24));
static_assert(HasSize<TVX_FacetColourRecord>(32));
static_assert(HasSize<TVX_LayerCategoryInfo>(514));
static_assert(HasSize<TVX_Group>(56));
static_assert(HasSize<TVX_ModelingView>(16));
static_assert(HasSize<TVX_ViewData>(40));
static_assert(HasSize<TVX_CAMERA>(152));
static_assert(HasSize<TVX_Attr>(72));
static_assert(HasSize<TVX_Material>(24));
static_assert(HasSize<TVX_Material_Prop>(32));
static_assert(HasSize<TVX_ANNOTATION_TextParms>(152));
static_assert(HasSize<TVX_ANNOTATION_Attachment>(24));
static_assert(HasSize<TVX_ANNOTATION_LeaderParms>(80));
static_assert(HasSize<TVX_ANNOTATION_ArrowParms>(96));
static_assert(HasSize<TVX_ANNOTATION_LeaderParms_2>(216));
static_assert(HasSize<TVX_GDT_FeatureParms>(48));
static_assert(HasSize<TVX_GDT_SizeTolerance>(72));
static_assert(offsetof(TVX_GDT_SizeTolerance, type) == 48);
static_assert(HasSize<TVX_GDT_LimitsAndFitsTolerance>(104));
static_assert(HasSize<TVX_GDT_DirectedDimension>(32));
static_assert(HasSize<TVX_GDT_DatumIdentifier>(16));
static_assert(HasSize<TVX_GDT_FCF>(16));
static_assert(HasSize<TVX_GDT_LeaderParms>(168));

}  // namespace Tessra
