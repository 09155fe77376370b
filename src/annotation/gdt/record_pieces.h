// Pieces that the records of GD&T objects share.

#pragma once

#include "om/record_areas.h"

namespace Tessra {

// How a tolerance feature or a datum reference frame begins.
void WriteNamedGdtOpening(RecordWriter& out, const ug_entity& entity, std::string_view name,
                          int subtype);

// The unit of the part, as a u16.
inline RecordWriter& WriteUnitCode(RecordWriter& out) { return out.U16(out.inch() ? 1 : 2); }

// The annotation links of a frame or of a tolerance instance.
struct CalloutLinks {
  const ug_entity* origin;
  const ug_entity* association;
  const ug_entity* owner;
  const ug_entity* symbolData;
  const ug_entity* textData;
};
void WriteCalloutLinks(RecordWriter& out, const CalloutLinks& links);

}  // namespace Tessra
