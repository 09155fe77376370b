// A stand-in for the caller's Parasolid kernel. Most tests need only this:
//
//   TestPart part(kNx12);
//   const TestSolid box = AddSolid(Box());  // box.tag, box.faces[0], box.edges[11]

#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "support/shapes.h"
#include "tvx/kernel.h"

namespace Tessra {

// A body of the work part, by the part's tags.
struct TestSolid {
  unsigned int tag = 0;
  std::vector<unsigned int> faces;
  std::vector<unsigned int> edges;
  int kernelBody = 0;
};

// Puts the shape into the kernel and imports it into the work part. Throws if that fails.
TestSolid AddSolid(const Shape& shape);

// It fails the test unless the library frees each array and block that it gets exactly once.
//
// A transmitted body is this text, in pieces of 16 bytes:
//   BODY <kernel tag> SCHEMA <schema>
//   <identifier of the owner> <definition> <values>      for each attribute, in order of creation
class StandInKernel {
 public:
  StandInKernel();
  ~StandInKernel();

  // Both give a kernel tag.
  int Add(const Shape& shape);
  int AddCompound(std::vector<int> children);

  const std::vector<int>& FacesOf(int body) const { return bodies_.at(body).faces; }
  const std::vector<int>& GroupsOf(int body) const { return bodies_.at(body).groups; }
  int AddGroup(int body, int entityClass);

  // Adds an attribute with the values in its first field; defines it if need be.
  void Attach(int entity, const std::string& name, std::vector<double> values);
  // The numbers in each attribute of that name on the entity.
  std::vector<std::vector<double>> Attributes(int entity, const std::string& name) const;

  // Call after taking entries out of `table`.
  void Register() const;

  PS_COMPONENT table{};
  // The results of the next calls of an entry. A call that gets 0, or none, does its work.
  std::map<std::string, std::deque<int>, std::less<>> nextResults;
  // The parts of the transmit files, by key; any other key gives 58.
  std::map<std::string, std::vector<int>> files;
  // The calls that leave no other trace: "PrepareForImport 25831", "ReceiveFromFile <key> 18220".
  std::vector<std::string> log;
  // When false, a transmitted body shows the tag 0, whatever else the kernel has made before it.
  bool transmitsTags = true;
  // Set while an entry runs, to tell the kernel's allocations from the library's.
  static inline bool atWork = false;

 private:
  friend struct KernelEntries;

  struct Entity {
    int entityClass = 0;
    int body = 0;
    int index = 0;  // in the body's shape; of a group, the class of its members
    unsigned int identifier = 0;
    std::vector<int> attributes;
  };
  struct Body {
    Shape shape;
    std::vector<int> faces, edges, groups, children, attributes;
    unsigned int nextIdentifier = 101;
  };
  struct Definition {
    std::string name;
    std::vector<int> fieldTypes;
  };
  struct Attribute {
    int definition;  // 0 once deleted
    int owner;
    std::map<int, std::vector<double>> numbers;  // by field
    std::string text;
  };

  int NewEntity(int entityClass, int body, int index, bool identified = false);
  int FindDefinition(std::string_view name) const;
  int Define(std::string name, std::vector<int> fieldTypes);
  int NewAttribute(int entity, int definition);
  std::vector<int> AttributesOf(int entity, int definition) const;
  std::string Transmit(int body, int schema) const;

  // A tag is a position in one of these lists, which start with a filler.
  std::vector<Entity> entities_;
  std::vector<Definition> definitions_;
  std::vector<Attribute> attributes_;
  std::map<int, Body> bodies_;
  std::unordered_set<const void*> handedOut_;
};

// The kernel of the test's workspace, registered with the session. A TestPart must be alive.
StandInKernel& Kernel();

}  // namespace Tessra
