/// @file
/// The objects that describe product manufacturing information before it is created.

#pragma once

namespace Tessra {

struct TVX_PmiBalloon;
struct TVX_PmiDatumFeatureSymbol;
struct TVX_PmiDimension;
struct TVX_PmiFeatureControlFrame;
struct TVX_PmiNote;

}  // namespace Tessra
