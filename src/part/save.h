// Creating and saving a part's file.

#pragma once

#include "tvx/basics.h"

namespace Tessra {

class ug_part;

// Creates the part's file, empty until it is saved.
TVX_ERROR OpenOutput(ug_part& part);

// Gives the part the text by which assemblies know its file.
void MakeIdentity(ug_part& part);

// Runs the save passes and writes the file; once for each part. May throw.
TVX_ERROR Save(ug_part& part);

}  // namespace Tessra
