/// @file
/// Tessra writes native NX part files without NX. This is the one header a caller includes.
///
/// Create a part with TVX_CreateFile(), fill it, and close it with TVX_CloseFile(), which writes
/// the file. Call the library from one thread at a time. No exception ever leaves it.
///
/// An install puts the guide, the other pages and the examples into share/doc/tessra, in the
/// folders docs and examples that the comments of these headers name: start with docs/guide.md,
/// which ends with what the library does not do.

#pragma once

#include "tvx/annotation.h"
#include "tvx/basics.h"
#include "tvx/functions.h"
#include "tvx/gdt.h"
#include "tvx/geometry.h"
#include "tvx/kernel.h"
#include "tvx/materials.h"
#include "tvx/part.h"
#include "tvx/pmi.h"
#include "tvx/pmi_dimension.h"
#include "tvx/structure.h"
#include "tvx/units.h"
