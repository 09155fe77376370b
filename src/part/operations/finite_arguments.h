// Whether the numbers in the structures that callers fill are finite. Each overload looks at the
// numbers that its calls read, and passes over those that are not read and the colours, which are
// matched to the palette. Arrays are read as far as their counts go; a null array or a count
// below 1 passes, for the call's own checks to judge.

#pragma once

#include "tvx/tvx.h"
#include "util/finite.h"

namespace Tessra {

class ug_entity;

bool IsFinite(const TVX_Point& point);
bool IsFinite(const TVX_Line& line);
bool IsFinite(const TVX_Arc& arc);
// An ellipse, a parabola and a hyperbola are judged as the conic that they become.
bool IsFinite(const TVX_Conic& conic);
bool IsFinite(const TVX_Matrix& matrix);
bool IsFinite(const TVX_DAxis& axis);
bool IsFinite(const TVX_DPlane& plane);
bool IsFinite(const TVX_DPlane_2& plane);
bool IsFinite(const TVX_Facet_Parameters& parameters);
bool IsFinite(const TVX_CAMERA& camera);
bool IsFinite(const TVX_Attr& value);
bool IsFinite(const TVX_Material_Prop& property);

// What a drafting note or label reads of a text, of the lines of a leader and its value, and of an
// arrow. GD&T reads more of them (IsFiniteForGdt()), a PMI note less (IsFiniteForPmi()).
bool IsFinite(const TVX_ANNOTATION_TextParms& text);
bool IsFinite(const TVX_ANNOTATION_LeaderParms& leader);
bool IsFinite(const TVX_ANNOTATION_ArrowParms& arrow);
bool IsFiniteForGdt(const TVX_ANNOTATION_TextParms& text);
bool IsFiniteForGdt(const TVX_ANNOTATION_LeaderParms& leader);
bool IsFiniteForGdt(const TVX_ANNOTATION_ArrowParms& arrow);
bool IsFinite(const TVX_ANNOTATION_ArcParms& arc);
bool IsFinite(const TVX_GDT_SizeTolerance& tolerance);
bool IsFinite(const TVX_GDT_LimitsAndFitsTolerance& tolerance);
// The first row's tolerance, the only one written.
bool IsFinite(const TVX_GDT_FCF& frame);
// Its target must be a solid face or edge, which says how many attachment parameters there are.
bool IsFinite(const TVX_GDT_LeaderParms& leader, const ug_entity& target);

// What TVX_PMI_CreateNote() and TVX_PMI_CreateLabel() read of a text, and of each leader; the first
// leader also gives the settings of them all.
bool IsFiniteForPmi(const TVX_ANNOTATION_TextParms& text);
bool IsFiniteForPmi(const TVX_ANNOTATION_LeaderParms_2& leader, bool first,
                    const ug_entity* target);

// The parameters that say where on a solid face (two) or edge (one) a leader ends; none for null
// or another object.
Numbers AttachParametersOn(const ug_entity* object, const double* parameters);

template <class T>
bool AreFinite(std::span<const T> entries) {
  return std::ranges::all_of(entries, [](const T& entry) { return IsFinite(entry); });
}
template <class T>
bool AreFiniteForGdt(std::span<const T> entries) {
  return std::ranges::all_of(entries, [](const T& entry) { return IsFiniteForGdt(entry); });
}

}  // namespace Tessra
