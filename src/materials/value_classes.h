// The NX classes by which a property's record names the form of its value.

#pragma once

#include <string_view>

namespace Tessra::ValueClass {

// These spellings match the class hierarchy of NX 5 to NX 8 character for character, so a changed
// letter here names a class that no table knows.
inline constexpr std::string_view kValue = "UGS::Part::PropTable::Value";
inline constexpr std::string_view kText = "UGS::Part::PropTable::TextValue";
inline constexpr std::string_view kInteger = "UGS::Part::PropTable::IntValue";
// Derives from UGS::Part::PropTable::ScalarValue, one step further from Value than the text,
// integer and field forms.
inline constexpr std::string_view kScalar = "UGS::Part::PropTable::ScalarValueWithExp";
// Not a Value: the hierarchy puts it under ValueDefinition.
inline constexpr std::string_view kExpression = "UGS::Part::PropTable::ExpressionDef";
inline constexpr std::string_view kField = "UGS::Part::PropTable::ScalarFieldValue";
inline constexpr std::string_view kBridge = "UGS::Part::Field::ScalarBridge";

// Differs from the class UGS::SFEM_value only in case. Names are compared exactly, so a class
// declared in this module does not count as having its own name for a module.
inline constexpr std::string_view kNx7Module = "UGS::SFEM_VALUE";
inline constexpr std::string_view kNx7Value = "UGS::SFEM_value";
inline constexpr std::string_view kNx7Text = "UGS::SFEM_text_value";
inline constexpr std::string_view kNx7Integer = "UGS::SFEM_int_value";
inline constexpr std::string_view kNx7Scalar = "UGS::SFEM_scalar_value";
inline constexpr std::string_view kNx7Expression = "UGS::SFEM_expression_def";
// Has no SFEM_ prefix, yet the hierarchy lists it beside the text, integer and scalar forms under
// UGS::SFEM_value.
inline constexpr std::string_view kNx7Field = "UGS::CaeFem::ScalarFieldValue";

}  // namespace Tessra::ValueClass
