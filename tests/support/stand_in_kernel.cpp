/*
 * Imitates a modelling kernel in memory behind a table of C function pointers. The entries cannot
 * carry state, so they reach the one live StandInKernel through a global pointer that its
 * constructor sets and its destructor clears. Add turns a shape into a run of consecutive tags,
 * and the entries find surfaces, curves, vertices and points by adding to or subtracting from a
 * tag, so the order of creation there is part of the contract. Arrays given to the library are
 * recorded until it frees them, and the destructor checks that none is left.
 */
#include "support/stand_in_kernel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>

#include "session/session.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

// Classes kept in Entity::entityClass. Surfaces and curves carry the class from their shape
// instead, and 0 marks a filler or a deleted entity.
constexpr int kPoint = 2501, kVertex = 5001, kEdge = 5002, kFace = 5004, kBody = 5006,
              kGroup = 6005;
constexpr int kInteger = 5901, kReal = 5902, kText = 5903;
// What Run returns when the body of an entry throws std::out_of_range.
constexpr int kBadArgument = 22;

// The entries are lambdas converted to plain function pointers, which cannot capture, so this is
// their only way to the instance. Only one kernel can serve at a time.
StandInKernel* theKernel = nullptr;

// Throws the same type as the at() of the containers, so that Run turns a failed check and an
// unknown tag into the same result.
void Check(bool condition) {
  if (!condition) throw std::out_of_range("bad argument");
}

// The caller's array needs room for three numbers.
void Put(const Vec3& v, double* out) { std::ranges::copy(v, out); }

// From 0 to 2 pi.
double AngleOf(double x, double y) { return std::atan2(y, x) + (y < 0 ? kTwoPi : 0); }

}  // namespace

// The entry points. A face's surface has the tag after the face's; an edge is followed by its
// curve and, if it has them, by a vertex and its point for each end.
struct KernelEntries {
  static StandInKernel& K() { return *theKernel; }

  // Runs the body of an entry, unless the test has another result in store.
  static int Run(std::string_view entry, auto body) {
    // With {0, 5} in store the first call does its work, the second returns 5 and the third works
    // again. A result other than 0 returns before the body runs, so the output arguments stay
    // untouched.
    if (auto next = K().nextResults.find(entry);
        next != K().nextResults.end() && !next->second.empty()) {
      const int result = next->second.front();
      next->second.pop_front();
      if (result != 0) return result;
    }
    int result = 0;
    // Raised only around the body, so that allocations made there count as the kernel's.
    StandInKernel::atWork = true;
    try {
      body();
    } catch (const std::out_of_range&) {
      result = kBadArgument;
    }
    StandInKernel::atWork = false;
    return result;
  }

  // Copies the items into memory from malloc and remembers the address until Free gets it. The
  // items are copied into raw memory, so T has to be a plain type such as int, char or
  // PS_MEMORY_BLOCK.
  template <class T>
  static T* HandOut(const T* items, size_t count) {
    // An empty array is a null pointer that is not recorded. The library must not pass it to Free,
    // which would report it as unknown memory.
    if (count == 0) return nullptr;
    auto* copy = static_cast<T*>(std::malloc(count * sizeof(T)));
    std::copy_n(items, count, copy);
    K().handedOut_.insert(copy);
    return copy;
  }
  template <class T>
  static void HandOut(const std::vector<T>& items, int* count, T** out) {
    *count = static_cast<int>(items.size());
    *out = HandOut(items.data(), items.size());
  }
  static int Free(const void* memory) {
    // The address is forgotten before the memory is released. A second call with it finds nothing
    // and fails the test without touching the heap.
    if (K().handedOut_.erase(memory) == 1) {
      std::free(const_cast<void*>(memory));
    } else {
      ADD_FAILURE() << "the library frees what the kernel has not handed out, or frees it twice";
    }
    return 0;
  }

  // Gives a reference into entities_, which is lost when NewEntity makes the list grow. Tag 0, the
  // fillers and deleted entities are refused.
  static StandInKernel::Entity& At(int tag) {
    Check(tag > 0 && K().entities_.at(tag).entityClass != 0);
    return K().entities_[tag];
  }
  static StandInKernel::Body& BodyOf(int tag) { return K().bodies_.at(At(tag).body); }
  // A face and its surface share one index, so either tag leads to the same ShapeFace; an edge,
  // its curve, vertices and points likewise share a ShapeEdge. The index does not tell faces from
  // edges, which is why several entries check the class first.
  static const ShapeFace& FaceOf(int tag) { return BodyOf(tag).shape.faces.at(At(tag).index); }
  static const ShapeEdge& EdgeOf(int tag) { return BodyOf(tag).shape.edges.at(At(tag).index); }
  // Finds an attribute and makes sure that the field has the expected type. A deleted attribute
  // has definition 0, whose filler has no fields, so it is refused as well.
  static StandInKernel::Attribute& FieldOf(int attribute, int field, int type) {
    StandInKernel::Attribute& found = K().attributes_.at(attribute);
    Check(K().definitions_.at(found.definition).fieldTypes.at(field) == type);
    return found;
  }

  static void BindTopology(PS_COMPONENT& t) {
    t.AskEntityClass = [](int entity, int* out) {
      return Run("AskEntityClass", [&] { *out = At(entity).entityClass; });
    };
    t.AskEntityIdentifier = [](int entity, unsigned int* out) {
      return Run("AskEntityIdentifier", [&] { *out = At(entity).identifier; });
    };
    t.AskBodyType = [](int body, int* out) {
      return Run("AskBodyType", [&] { *out = K().bodies_.at(body).shape.type; });
    };
    t.AskBodyFaces = [](int body, int* count, int** out) {
      return Run("AskBodyFaces", [&] { HandOut(K().bodies_.at(body).faces, count, out); });
    };
    t.AskBodyEdges = [](int body, int* count, int** out) {
      return Run("AskBodyEdges", [&] { HandOut(K().bodies_.at(body).edges, count, out); });
    };
    t.AskBodyChildren = [](int body, int* count, int** out) {
      return Run("AskBodyChildren", [&] { HandOut(K().bodies_.at(body).children, count, out); });
    };
    t.AskPartGroups = [](int body, int* count, int** out) {
      return Run("AskPartGroups", [&] { HandOut(K().bodies_.at(body).groups, count, out); });
    };
    t.AskEdgeFaces = [](int edge, int* count, int** out) {
      return Run("AskEdgeFaces", [&] {
        std::vector<int> faces;
        // The shape stores positions within the body; the library expects tags.
        for (int i : EdgeOf(edge).faces) faces.push_back(BodyOf(edge).faces.at(i));
        HandOut(faces, count, out);
      });
    };
    t.AskEdgeVertices = [](int edge, int* out) {
      return Run("AskEdgeVertices", [&] {
        // Add creates edge, curve, start vertex, start point, end vertex and end point in a row.
        // Edge 1013 thus has the vertices 1015 and 1017. A ring gives 0 for both.
        for (int end : {0, 1}) out[end] = EdgeOf(edge).ends ? edge + 2 + 2 * end : 0;
      });
    };
    // The two unnamed arguments are ignored: a group records its body and a class but no members.
    t.CreateGroup = [](int body, int entityClass, int, const int*, int* out) {
      return Run("CreateGroup", [&] { *out = K().AddGroup(body, entityClass); });
    };
    t.AskGroupEntityClass = [](int group, int* out) {
      return Run("AskGroupEntityClass", [&] { *out = At(group).index; });
    };
    // Deleting leaves the slots of the entity and its attributes in place, since tags are
    // positions and later ones must not shift. Only the list of groups is shortened, so this suits
    // groups but not faces or edges.
    t.DeleteEntities = [](int count, const int* groups) {
      return Run("DeleteEntities", [&] {
        for (int group : std::span(groups, count)) {
          std::erase(BodyOf(group).groups, group);
          for (int attribute : At(group).attributes) K().attributes_[attribute].definition = 0;
          // Has to come last, because At and BodyOf refuse an entity of class 0.
          At(group).entityClass = 0;
        }
      });
    };
  }

  static void BindGeometry(PS_COMPONENT& t) {
    t.AskFaceSurface = [](int face, int* surface, unsigned char* orientation) {
      return Run("AskFaceSurface", [&] {
        Check(At(face).entityClass == kFace);
        *surface = face + 1;
        *orientation = 1;
      });
    };
    t.AskEdgeGeometry = [](int edge, unsigned char wantInterval, int* curve, int* curveClass,
                           double* start, double* end, double* interval, unsigned char* sense) {
      return Run("AskEdgeGeometry", [&] {
        Check(At(edge).entityClass == kEdge);
        const ShapeEdge& shape = EdgeOf(edge);
        *curve = edge + 1;
        *curveClass = shape.curveClass;
        *sense = 1;
        // For a ring, start and end are left as the caller had them.
        if (shape.ends) Put((*shape.ends)[0], start), Put((*shape.ends)[1], end);
        // The interval is written only on request; otherwise the pointer is not used.
        if (wantInterval != 0) std::ranges::copy(shape.interval, interval);
      });
    };
    t.AskVertexPoint = [](int vertex, int* point) {
      return Run("AskVertexPoint", [&] {
        Check(At(vertex).entityClass == kVertex);
        *point = vertex + 1;
      });
    };
    t.AskPointCoordinates = [](int point, double* x, double* y, double* z) {
      return Run("AskPointCoordinates", [&] {
        Check(At(point).entityClass == kPoint);
        // The start point comes three tags after its edge, the end point three tags after the
        // start vertex. For edge 1013, point 1016 leads back to 1013, an edge, while point 1018
        // leads to 1015, a vertex.
        const bool isStart = At(point - 3).entityClass == kEdge;
        const Vec3& position = (*EdgeOf(point).ends)[isStart ? 0 : 1];
        *x = position[0], *y = position[1], *z = position[2];
      });
    };
    t.AskPlane = [](int plane, double* location, double* normal, double* x) {
      return Run("AskPlane", [&] {
        // FaceOf would also accept the tag of the face itself, so the class is checked to insist
        // on the surface.
        Check(At(plane).entityClass == 4001);
        const ShapeFace& face = FaceOf(plane);
        Put(face.origin, location), Put(face.axis, normal), Put(face.xDirection, x);
      });
    };
    t.AskCylinder = [](int cylinder, double* location, double* axis, double* x, double* radius) {
      return Run("AskCylinder", [&] {
        Check(At(cylinder).entityClass == 4002);
        const ShapeFace& face = FaceOf(cylinder);
        Put(face.origin, location), Put(face.axis, axis), Put(face.xDirection, x);
        *radius = face.radius;
      });
    };
    t.AskCircle = [](int circle, double* center, double* axis, double* x, double* radius) {
      return Run("AskCircle", [&] {
        Check(At(circle).entityClass == 3002);
        const ShapeEdge& edge = EdgeOf(circle);
        // The x direction is fixed because ParameteriseCurve measures the angle of a circle from
        // the x axis too.
        Put(edge.origin, center), Put(edge.axis, axis), Put({1, 0, 0}, x);
        *radius = edge.radius;
      });
    };
    t.AskFaceUvBox = [](int face, double* uMin, double* vMin, double* uMax, double* vMax) {
      return Run("AskFaceUvBox", [&] {
        const auto& box = FaceOf(face).uvBox;
        *uMin = box[0], *vMin = box[1], *uMax = box[2], *vMax = box[3];
      });
    };
    // Gives the parameters in the frame that the uvBox of the shape uses: lengths along both
    // directions for a plane, and otherwise an angle from 0 to 2 pi and a height.
    t.ParameteriseSurface = [](int surface, const double* position, double* u, double* v) {
      return Run("ParameteriseSurface", [&] {
        const ShapeFace& face = FaceOf(surface);
        // The second direction follows from the normal. On the bottom of the default box the
        // normal is -z and x stays x, so the second direction is -y. The corner (0.1, 0.05, 0)
        // gives u = 0.1 and v = -0.05, which is a corner of that face's uvBox.
        const auto [x, y, z] = MapToAxes(face.xDirection, CrossProduct(face.axis, face.xDirection),
                                         ToVec3(position) - face.origin);
        const bool plane = face.surfaceClass == 4001;
        *u = plane ? x : AngleOf(x, y);
        *v = plane ? y : z;
      });
    };
    // A circle gives an angle, so a point straight below the centre in y gives 3/2 pi. A line
    // gives the distance from its origin, which holds because its axis has length 1.
    t.ParameteriseCurve = [](int curve, const double* position, double* out) {
      return Run("ParameteriseCurve", [&] {
        const ShapeEdge& edge = EdgeOf(curve);
        const Vec3 offset = ToVec3(position) - edge.origin;
        *out =
            edge.curveClass == 3002 ? AngleOf(offset[0], offset[1]) : DotProduct(offset, edge.axis);
      });
    };
  }

  static void BindAttributes(PS_COMPONENT& t) {
    t.FindAttributeDefinition = [](const char* name, int* out) {
      return Run("FindAttributeDefinition", [&] { *out = K().FindDefinition(name); });
    };
    t.CreateAttributeDefinition = [](const char* name, int attributeClass, int ownerCount,
                                     const int* owners, int count, const int* types, int* out) {
      return Run("CreateAttributeDefinition", [&] {
        // A name can be defined once, and for one class of owner. The log entry comes after the
        // check, so a refused call leaves none.
        Check(ownerCount == 1 && K().FindDefinition(name) == 0);
        K().log.push_back("Define " + std::string(name) + " " + std::to_string(attributeClass) +
                          " " + std::to_string(owners[0]));
        *out = K().Define(name, {types, types + count});
      });
    };
    // Hands out three arrays, the name, the owners and the field types, and each has to be freed
    // separately. The class and the owner are fixed values; what a caller passed on creation shows
    // only in the log.
    t.AskAttributeDefinition = [](int definition, char** name, int* attributeClass, int* ownerCount,
                                  int** owners, int* fieldCount, int** fields) {
      return Run("AskAttributeDefinition", [&] {
        Check(definition != 0);
        // One more than the length of the name is copied, to include the closing zero.
        const StandInKernel::Definition& found = K().definitions_.at(definition);
        *name = HandOut(found.name.c_str(), found.name.size() + 1);
        *attributeClass = 5801;
        HandOut(std::vector{kBody}, ownerCount, owners);
        HandOut(found.fieldTypes, fieldCount, fields);
      });
    };
    t.CreateAttribute = [](int entity, int definition, int* out) {
      return Run("CreateAttribute", [&] { *out = K().NewAttribute(entity, definition); });
    };
    t.AskEntityAttributes = [](int entity, int definition, int* count, int** out) {
      return Run("AskEntityAttributes", [&] {
        // AttributesOf would answer definition 0 with an empty list; the entry reports an error
        // instead.
        Check(definition != 0);
        HandOut(K().AttributesOf(entity, definition), count, out);
      });
    };
    t.SetAttributeIntegers = [](int attribute, int field, int count, const int* values) {
      return Run("SetAttributeIntegers", [&] {
        // Integers are kept as doubles, so that both kinds of number share one map and Transmit
        // can write them alike.
        FieldOf(attribute, field, kInteger).numbers[field].assign(values, values + count);
      });
    };
    t.SetAttributeDoubles = [](int attribute, int field, int count, const double* values) {
      return Run("SetAttributeDoubles", [&] {
        FieldOf(attribute, field, kReal).numbers[field].assign(values, values + count);
      });
    };
    // An attribute holds one text, whichever field it was set through.
    t.SetAttributeString = [](int attribute, int field, const char* text) {
      return Run("SetAttributeString", [&] { FieldOf(attribute, field, kText).text = text; });
    };
    t.AskAttributeDoubles = [](int attribute, int field, int* count, double** out) {
      return Run("AskAttributeDoubles",
                 [&] { HandOut(FieldOf(attribute, field, kReal).numbers[field], count, out); });
    };
    t.AskEntityAttributeDefinitions = [](int body, int* count, int** out) {
      return Run("AskEntityAttributeDefinitions", [&] {
        // The set removes duplicates and sorts. Attributes with the definitions 2, 1, 0 and 2 give
        // 1 and 2.
        std::set<int> found;
        for (int i : K().bodies_.at(body).attributes) found.insert(K().attributes_[i].definition);
        // Deleted attributes remain in the body's list with definition 0.
        found.erase(0);
        HandOut(std::vector(found.begin(), found.end()), count, out);
      });
    };
    // Clears the definition of each match on the body or on anything that belongs to it, since the
    // body's list also holds the attributes of its faces, edges and groups.
    t.DeleteAttributes = [](int body, int count, const int* definitions, int scope, int* deleted) {
      return Run("DeleteAttributes", [&] {
        Check(count == 1 && scope == 1000);
        for (int i : K().bodies_.at(body).attributes) {
          int& definition = K().attributes_[i].definition;
          if (definition == definitions[0]) definition = 0, ++*deleted;
        }
      });
    };
  }

  static void BindTransmits(PS_COMPONENT& t) {
    t.FreeMemory = [](void* memory) { return Free(memory); };
    // This entry and the next bypass Run, so results in store do not affect them.
    t.PrepareForImport = [](int option) {
      K().log.push_back("PrepareForImport " + std::to_string(option));
      return 0;
    };
    t.PrepareBodyChildren = [](int count, const int*) {
      K().log.push_back("PrepareBodyChildren " + std::to_string(count));
      return 0;
    };
    // Splits the text into a chain of blocks. The first block is the caller's own; the later ones,
    // and the bytes of all of them, are handed out and must be freed.
    t.TransmitToBuffer = [](int count, const int* body, int format, int schema,
                            PS_MEMORY_BLOCK* block) {
      return Run("TransmitToBuffer", [&] {
        Check(count == 1 && format == 18222);
        const std::string text = K().Transmit(*body, schema);
        const PS_MEMORY_BLOCK empty{};
        // By the time of the step, block is the piece just written, so its size leads to the next
        // position. A text of 40 bytes becomes pieces of 16, 16 and 8.
        for (size_t start = 0; start < text.size(); start += block->size) {
          if (start > 0) block = block->next = HandOut(&empty, 1);
          const size_t size = std::min<size_t>(16, text.size() - start);
          *block = {nullptr, size, HandOut(text.data() + start, size)};
        }
      });
    };
    // The first block belongs to the caller, so only its bytes are freed. Of the others both the
    // bytes and the block go.
    t.FreeMemoryBlock = [](PS_MEMORY_BLOCK* block) {
      Free(block->bytes);
      for (PS_MEMORY_BLOCK* piece = block->next; piece != nullptr;) {
        Free(piece->bytes);
        // Reads the next pointer before the piece that holds it is freed.
        Free(std::exchange(piece, piece->next));
      }
      return 0;
    };
    t.ReceiveFromBuffer = [](const PS_MEMORY_BLOCK* block, int format, int* count, int** out) {
      return Run("ReceiveFromBuffer", [&] {
        Check(format == 18222);
        // The number after the five characters "BODY " is the tag of the transmitted body. Its
        // shape is added again as a new body, without attributes attached later. Tag 0, written
        // when transmitsTags is false, matches no body and gives kBadArgument.
        const int original = std::stoi(std::string(block->bytes, block->size).substr(5));
        HandOut(std::vector{K().Add(K().bodies_.at(original).shape)}, count, out);
      });
    };
    t.ReceiveFromFile = [](const char* key, int format, int* count, int** out) {
      K().log.push_back("ReceiveFromFile " + std::string(key) + " " + std::to_string(format));
      const int result = Run("ReceiveFromFile", [&] { HandOut(K().files.at(key), count, out); });
      // An unknown key makes at() throw, which Run reports as 22. A 22 put in store for this entry
      // comes out as 58 too.
      return result == kBadArgument ? 58 : result;
    };
  }
};

// The fillers make 1000 the first entity tag and 1 the first definition and attribute, so 0 is
// free to mean none.
StandInKernel::StandInKernel() : entities_(1000), definitions_(1), attributes_(1) {
  theKernel = this;
  Define("SDL/TYSA_DENSITY", {kReal, kText});
  Define("SDL/TYSA_COLOUR", {kReal});
  KernelEntries::BindTopology(table);
  KernelEntries::BindGeometry(table);
  KernelEntries::BindAttributes(table);
  KernelEntries::BindTransmits(table);
}

// The library must have freed everything by the time the kernel goes, or the test fails.
StandInKernel::~StandInKernel() {
  EXPECT_EQ(handedOut_.size(), 0u) << "the library has not freed all that the kernel handed out";
  theKernel = nullptr;
}

void StandInKernel::Register() const { EXPECT_EQ(TVX::RegisterPSComponent(table), TVX_NO_ERROR); }

// Only identified entities draw a number from their body's counter. The faces of a box get 101 to
// 106, its edges 107 to 118 and its first group 119. The body itself has the identifier 0.
int StandInKernel::NewEntity(int entityClass, int body, int index, bool identified) {
  entities_.push_back({entityClass, body, index, identified ? bodies_[body].nextIdentifier++ : 0});
  return static_cast<int>(entities_.size()) - 1;
}

// Creates the entities in the order on which the entries rely: each face with its surface, then
// each edge with its curve and ends. Another entity in between would break their arithmetic on
// tags. Colours do not disturb it, as attributes have their own list.
int StandInKernel::Add(const Shape& shape) {
  // The current size is the tag that the new entity is about to get, so a body names itself as its
  // body and BodyOf works on it too.
  const int tag = NewEntity(kBody, static_cast<int>(entities_.size()), 0);
  Body& body = bodies_[tag] = {shape};
  const auto paint = [&](int entity, const std::vector<double>& color) {
    if (!color.empty()) Attach(entity, "SDL/TYSA_COLOUR", color);
  };
  paint(tag, shape.color);
  for (int i = 0; i < std::ssize(shape.faces); ++i) {
    paint(body.faces.emplace_back(NewEntity(kFace, tag, i, true)), shape.faces[i].color);
    NewEntity(shape.faces[i].surfaceClass, tag, i);
  }
  for (int i = 0; i < std::ssize(shape.edges); ++i) {
    paint(body.edges.emplace_back(NewEntity(kEdge, tag, i, true)), shape.edges[i].color);
    NewEntity(shape.edges[i].curveClass, tag, i);
    if (!shape.edges[i].ends) continue;
    // Each edge gets vertices of its own, even where edges meet in a corner. They carry the index
    // of the edge, through which EdgeOf finds their positions.
    for (int entityClass : {kVertex, kPoint, kVertex, kPoint}) NewEntity(entityClass, tag, i);
  }
  return tag;
}

int StandInKernel::AddCompound(std::vector<int> children) {
  const int tag = Add({.type = 5609});
  bodies_[tag].children = std::move(children);
  return tag;
}

int StandInKernel::AddGroup(int body, int entityClass) {
  // The body is looked up before the entity is made, so an unknown body throws and leaves nothing
  // behind.
  return bodies_.at(body).groups.emplace_back(NewEntity(kGroup, body, entityClass, true));
}

int StandInKernel::FindDefinition(std::string_view name) const {
  const auto found = std::ranges::find(definitions_, name, &Definition::name);
  return found != definitions_.end() ? static_cast<int>(found - definitions_.begin()) : 0;
}

int StandInKernel::Define(std::string name, std::vector<int> fieldTypes) {
  definitions_.push_back({std::move(name), std::move(fieldTypes)});
  return static_cast<int>(definitions_.size()) - 1;
}

// Lists the attribute twice: with the body, where Transmit and the entries for whole bodies look,
// and with its owner, where AttributesOf looks. BodyOf goes first because it also checks the
// entity before the plain index is used.
int StandInKernel::NewAttribute(int entity, int definition) {
  Check(definition != 0);
  const int tag = static_cast<int>(attributes_.size());
  KernelEntries::BodyOf(entity).attributes.push_back(tag);
  entities_[entity].attributes.push_back(tag);
  attributes_.push_back({definition, entity});
  return tag;
}

std::vector<int> StandInKernel::AttributesOf(int entity, int definition) const {
  std::vector<int> found;
  for (int attribute : entities_.at(entity).attributes) {
    // Without the test for 0, asking for an unknown name would return the deleted attributes.
    if (definition != 0 && attributes_[attribute].definition == definition)
      found.push_back(attribute);
  }
  return found;
}

// Adds a further attribute on each call, so attaching the same name twice leaves two.
void StandInKernel::Attach(int entity, const std::string& name, std::vector<double> values) {
  const int known = FindDefinition(name);
  const int attribute = NewAttribute(entity, known != 0 ? known : Define(name, {kReal}));
  attributes_[attribute].numbers[0] = std::move(values);
}

// Joins the fields of an attribute in ascending order. One that has only a text gives an empty
// list.
std::vector<std::vector<double>> StandInKernel::Attributes(int entity,
                                                           const std::string& name) const {
  std::vector<std::vector<double>> all;
  for (int attribute : AttributesOf(entity, FindDefinition(name))) {
    std::vector<double>& numbers = all.emplace_back();
    for (const auto& [field, values] : attributes_[attribute].numbers) {
      numbers.insert(numbers.end(), values.begin(), values.end());
    }
  }
  return all;
}

std::string StandInKernel::Transmit(int body, int schema) const {
  std::ostringstream text;
  // Another locale could write 1000 as 1,000, and ReceiveFromBuffer would then read the tag 1.
  text.imbue(std::locale::classic());
  text << "BODY " << (transmitsTags ? body : 0) << " SCHEMA " << schema << '\n';
  for (int tag : bodies_.at(body).attributes) {
    const Attribute& attribute = attributes_[tag];
    if (attribute.definition == 0) continue;
    text << entities_[attribute.owner].identifier << ' ' << definitions_[attribute.definition].name;
    for (const auto& [field, values] : attribute.numbers) {
      for (double value : values) text << ' ' << value;
    }
    text << (attribute.text.empty() ? "" : " ") << attribute.text << '\n';
  }
  return text.str();
}

StandInKernel& Kernel() {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  // A count of 1 means that nobody else holds the workspace. It would go at the end of this
  // function, and the returned reference would dangle.
  if (workspace.use_count() == 1) throw std::logic_error("the kernel needs a workspace");
  if (!workspace->kernel) workspace->kernel = std::make_shared<StandInKernel>();
  // Registers only when the session has no table yet, so repeated calls leave an existing one
  // alone.
  if (CreateSession().GetPsComponent() == nullptr) workspace->kernel->Register();
  return *workspace->kernel;
}

TestSolid AddSolid(const Shape& shape) {
  TestSolid solid{.kernelBody = Kernel().Add(shape)};
  tag_list_tvx_s* list = nullptr;
  if (const TVX_ERROR error = TVX_CreateSolid(1, &solid.kernelBody, list)) {
    throw std::runtime_error("no solid: " + std::to_string(error));
  }
  solid.tag = list->tag;
  // If a query fails, its list of tags stays empty and nothing is thrown.
  if (TVX_ModlAskBodyFaces(solid.tag, list) == TVX_NO_ERROR) solid.faces = TagsOf(list);
  if (TVX_ModlAskBodyEdges(solid.tag, list) == TVX_NO_ERROR) solid.edges = TagsOf(list);
  return solid;
}

}  // namespace Tessra
