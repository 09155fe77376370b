#include "part/save.h"

namespace Tessra {

TVX_ERROR OpenOutput(ug_part& /*part*/) { return TVX_NO_ERROR; }  // TODO
void MakeIdentity(ug_part& /*part*/) {}                           // TODO
TVX_ERROR Save(ug_part& /*part*/) { return TVX_NOT_SUPPORTED; }   // TODO

}  // namespace Tessra
