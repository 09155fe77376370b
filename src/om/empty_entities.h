// Classes that a class table must count and other records may name, but whose own records are
// empty.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_LayoutMemView final : public ug_entity {};
class ug_NamRec final : public ug_entity {};
class ug_RmCreateDispData final : public ug_entity {};
class ug_RmDoubleRecordArea final : public ug_entity {};
class ug_RmOneCompRecordArea final : public ug_entity {};
class ug_RmOneLinkRecordArea final : public ug_entity {};
class ug_ViewCanned final : public ug_entity {};
class ug_ViewParametric final : public ug_entity {};

}  // namespace Tessra
