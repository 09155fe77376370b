#include "annotation/gdt/tolerance_cache.h"

#include "annotation/common/pm_text.h"
#include "annotation/common/scalar.h"
#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "om/record_writer.h"
#include "structure/attributes/expression.h"

namespace Tessra {
namespace {

// A new expression, as the main segment refers to it.
ug_ExtReference& CreateReferredExpression(OmSegment& segment, double value) {
  OmSegment& expressions = segment.part.EssSegment();
  const ug_Expression& expression = CreateExpression(expressions, value);
  if (segment.version >= kNx10) {
    return ExtReferenceAt(segment, FindOrAddOwnFileReference(segment, expression));
  }
  const uint32_t file = FindOrAddExtFileIds(segment, segment.part.fullPath, &expressions, 'E');
  return FindOrAddExtReferenceObject(segment, file, expression.omTag);
}

}  // namespace

ToleranceCache::ToleranceCache(OmSegment& segment, double value, Expressions expressions)
    : fixed_(CreateNumber(segment, 0.05, expressions)),
      value_(CreateNumber(segment, value, expressions)) {}

ToleranceCache::Number ToleranceCache::CreateNumber(OmSegment& segment, double value,
                                                    Expressions expressions) {
  const ug_entity* expression =
      expressions == Expressions::kWith ? &CreateReferredExpression(segment, value) : nullptr;
  const ug_entity* scalar = &CreateScalar(segment, value, expression);
  return {scalar, &CreatePmText(segment, {.value = value})};
}

RecordWriter& ToleranceCache::Write(RecordWriter& out) const {
  out.Class("UGS::TOL_cache").Object(fixed_.text).Object(value_.text);
  return out.Object(value_.scalar).Object(fixed_.scalar);
}

}  // namespace Tessra
