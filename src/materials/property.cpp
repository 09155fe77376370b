/*
 * Writes a property and the bridge that leads a scalar field to its expression. The property's
 * Write puts down the name, then picks one of three layouts by the segment's version. Each layout
 * chooses the value's form by valueKind and reads just the fields of that kind. References to
 * expressions are kept as indices and become reference numbers here.
 */
#include "materials/property.h"

#include "assembly/references/ext_reference.h"
#include "materials/value_classes.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

using namespace ValueClass;
using Kind = MaterialValueKind;

// A number that has no expression says so, but only once the segment knows the class of such
// definitions.
RecordWriter& WriteNoExpression(RecordWriter& out, std::string_view definitionClass) {
  // An object follows just when the class is present. Without the class, the missing class stands
  // alone.
  const OmClassRecord* definition = out.segment().FindClassRecord(definitionClass);
  return definition != nullptr ? out.Class(definition).NoObject() : out.NoClass();
}

void WriteScalar(RecordWriter& out, const ug_proptable_property& property) {
  WriteNoExpression(out.Class(kScalar), kExpression);
  out.F64(property.value).Object(property.unit).U8(0);
}

void WriteRecord27(RecordWriter& out, const ug_proptable_property& property) {
  switch (property.valueKind) {
    case Kind::kScalar:
      out.Class(kNx7Scalar).Class(kNx7Expression);
      out.U32(ExtReferenceNumber(out.segment(), property.extRefIndex));
      // The number itself is in the expression, so -777777.0 goes out here even when
      // property.value is set. The unit still comes from the property.
      out.F64(kValueNotGiven).Object(property.unit).U8(0);
      break;
    case Kind::kScalarField: out.Class(kNx7Field).NoClass().Object(property.bridge); break;
    case Kind::kInteger:
      WriteNoExpression(out.Class(kNx7Integer), kNx7Expression).U32(property.integer);
      break;
    case Kind::kText: out.Class(kNx7Text).NoClass().Text3(property.text.value_or("")); break;
  }
  out.U8(property.valueGiven);
}

void WriteRecord29(RecordWriter& out, const ug_proptable_property& property) {
  switch (property.valueKind) {
    case Kind::kScalar: WriteScalar(out, property); break;
    case Kind::kScalarField: out.Class(kField).NoClass().Object(property.bridge).U8(0); break;
    case Kind::kInteger:
      WriteNoExpression(out.Class(kInteger), kExpression).U32(property.integer).U8(1);
      break;
    case Kind::kText:
      out.Class(kText).NoClass().Text3(property.text.value_or(""));
      // A missing text and an empty one both go out as "", so from NX 10 this byte tells them
      // apart: 0 for missing, 1 for given. Before NX 10 it is 1 for both.
      out.U8(out.version() < kNx10 || property.text.has_value());
      break;
  }
  // From NX 10 the flag takes two bytes and follows an empty class; before that it is a single
  // byte.
  out.version() < kNx10 ? out.U8(property.valueGiven) : out.NoClass().U16(property.valueGiven);
}

void WriteRecord34(RecordWriter& out, const ug_proptable_property& property) {
  switch (property.valueKind) {
    case Kind::kScalar: WriteScalar(out, property); break;
    case Kind::kScalarField: out.Class(kField).NoClass().Object(property.bridge).U8(1); break;
    // Unlike the older layouts, this one writes no expression class for an integer, whether or not
    // the segment knows that class.
    case Kind::kInteger: out.Class(kInteger).NoClass().U32(property.integer).U8(1); break;
    case Kind::kText:
      out.Class(kText).NoClass();
      // Here a missing text has a mark of its own, so the byte after it stays 1 in both cases.
      property.text ? out.Text3(*property.text) : out.NoText();
      out.U8(1);
      break;
  }
  out.NoClass();
  if (out.version() >= kNx1980) out.U32(0);
  out.U8(property.valueGiven, 0, 0);
}

}  // namespace

void ug_proptable_property::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Text3(name);
  // The NX 8 layout also serves NX 10, with its differences handled inside WriteRecord29.
  if (out.version() < kNx8) {
    WriteRecord27(out, *this);
  } else if (out.version() < kNx12) {
    WriteRecord29(out, *this);
  } else {
    WriteRecord34(out, *this);
  }
}

void ug_FieldScalarBridge::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening();
  if (out.version() >= kNx1980) out.NoClass();
  out.NoObject().F64(1.0).U32(ExtReferenceNumber(segment, extRefIndex)).NoObject().U32(1);
}

}  // namespace Tessra
