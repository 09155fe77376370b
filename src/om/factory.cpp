/*
 * Walks a rule table from the top until a row accepts the class name, follows that row into a
 * nested table if it has no maker of its own, and otherwise ends at the maker for ug_entity.
 */
#include "om/factory.h"

#include "om/factory_tables.h"
#include "util/text.h"

namespace Tessra {
namespace {

bool Passes(std::string_view className, const FactoryRule& rule) {
  switch (rule.test) {
    case NameTest::kIs: return className == rule.text;
    case NameTest::kIsAnyCase: return EqualsIgnoreCase(className, rule.text);
    case NameTest::kContains: return Contains(className, rule.text);
    case NameTest::kBeginsWith: return className.starts_with(rule.text);
  }
  return false;
}

EntityMaker Apply(std::span<const FactoryRule> rules, std::string_view className) {
  for (const FactoryRule& rule : rules) {
    if (!Passes(className, rule)) continue;
    // The first row that passes decides, even if its nested table finds nothing: the search never
    // returns to the outer rows. A row without a maker must have a subList, since it is called
    // unchecked.
    return rule.make != nullptr ? rule.make : Apply(rule.subList(), className);
  }
  return Make<ug_entity>;
}

}  // namespace

EntityMaker FindEntityMaker(std::string_view className) { return Apply(RulesByName(), className); }

EntityMaker FindEntityMaker(std::string_view className, OmSegmentKind kind) {
  return Apply(RulesByKind(kind), className);
}

}  // namespace Tessra
