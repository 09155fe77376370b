// What the caller's notes, datum feature symbols, feature control frames and balloons share. The
// part owns them until it is destroyed, since their records read them when it is saved.

#pragma once

#include "annotation/pmi/annotation_builders.h"
#include "annotation/pmi/parameters/display_instance.h"
#include "om/entity.h"

namespace Tessra {

class PmiObject {
 public:
  PmiObject(ug_part& owner, int kind) : part(owner), kind_(kind) {}
  PmiObject(const PmiObject&) = delete;
  PmiObject& operator=(const PmiObject&) = delete;
  virtual ~PmiObject() = default;

  bool IsCreated() const { return tag != 0; }
  virtual ug_AnnotationObject& CreateAnnotation(OmSegment& segment) = 0;
  // Whether what the records of the annotation would keep as 32-bit floats lies within their
  // range. The object has a display instance.
  virtual bool FitsInFloats() const = 0;
  // Where the annotation's text begins in its plane, as its creation works it out. The object has
  // a display instance. May fail to get memory.
  virtual Vec3 TextOrigin() const = 0;

  ug_part& part;
  unsigned int tag = 0;  // of its smart-model attribute
  std::optional<IPmiDisplayInstance> display;
  EntityList associatedObjects;

 protected:
  TVX_ERROR MakeDisplayInstance(TVX_PmiDisplayInstance*& instance);
  TVX_ERROR Associate(unsigned int objectTag);
  // The checks of Create that all kinds share, and then the building.
  TVX_ERROR Commit();

 private:
  int kind_;
};

// Implements the operations that the four public interfaces have in common.
template <class Interface>
class PmiObjectOf : public Interface, public PmiObject {
 public:
  using PmiObject::PmiObject;

  TVX_ERROR CreateDisplayInstance(TVX_PmiDisplayInstance*& instance) final {
    return MakeDisplayInstance(instance);
  }
  TVX_ERROR AddAssociatedObject(unsigned int objectTag) final { return Associate(objectTag); }
  TVX_ERROR AskTag(unsigned int& pmiTag) final {
    return StoreIf(IsCreated(), TVX_NOT_CREATED, pmiTag, tag);
  }
};

class IPmiNote final : public PmiObjectOf<TVX_PmiNote> {
 public:
  explicit IPmiNote(ug_part& owner) : PmiObjectOf(owner, KindCode::kPmiNote) {}

  TVX_ERROR SetText(int lineCount, const char* const* newLines) override;
  TVX_ERROR Create() override { return lines.empty() ? TVX_INCOMPLETE_ANNOTATION : Commit(); }

  ug_AnnotationObject& CreateAnnotation(OmSegment& segment) override {
    return CreatePmiNote(segment, *this);
  }
  bool FitsInFloats() const override {
    return display->FitsInFloats(display->LaidOut(lines.size()));
  }
  Vec3 TextOrigin() const override {
    return display->TextOriginWith(display->LaidOut(lines.size()), lines.size());
  }

  std::vector<std::string> lines;
};

class IPmiDatumFeatureSymbol final : public PmiObjectOf<TVX_PmiDatumFeatureSymbol> {
 public:
  explicit IPmiDatumFeatureSymbol(ug_part& owner) : PmiObjectOf(owner, KindCode::kPmiDatum) {}

  TVX_ERROR SetLabel(const char* text) override {
    return IsCreated() ? TVX_ALREADY_CREATED : StoreText(part, label_, text);
  }
  TVX_ERROR Create() override { return Commit(); }

  ug_AnnotationObject& CreateAnnotation(OmSegment& segment) override {
    return CreatePmiDatumFeatureSymbol(segment, *this);
  }
  bool FitsInFloats() const override { return display->FitsInFloats(display->LaidOut(1)); }
  Vec3 TextOrigin() const override { return display->TextOriginWith(display->LaidOut(1), 1); }
  std::string GetLabel() const { return label_.value_or("A"); }

 private:
  OptionalText label_;
};

class IPmiBalloon final : public PmiObjectOf<TVX_PmiBalloon> {
 public:
  IPmiBalloon(ug_part& owner, TVX_BALLOON_TYPE type);

  TVX_ERROR SetText(const char* newText) override {
    return IsCreated() ? TVX_ALREADY_CREATED : StoreText(part, text, newText);
  }
  TVX_ERROR SetLowerText(const char* newText) override;
  TVX_ERROR SetSize(double newSize) override { return Store(size, newSize); }
  TVX_ERROR Create() override { return Commit(); }

  ug_AnnotationObject& CreateAnnotation(OmSegment& segment) override {
    return CreatePmiIdSymbol(segment, *this);
  }
  // A balloon in quadrants has its second size at twice the character size.
  bool FitsInFloats() const override {
    const double quadrantSize = 2 * display->lettering.characterSize;
    return display->FitsInFloats(display->LaidOut(std::nullopt)) &&
           (symbolType != TVX_BALLOON_QUADRANT_CIRCLE || IsFiniteAsFloat(quadrantSize));
  }
  Vec3 TextOrigin() const override;
  // By a line, into an upper and a lower half.
  bool IsDivided() const;

  const TVX_BALLOON_TYPE symbolType;
  OptionalText text;
  OptionalText lowerText;
  double size;
};

}  // namespace Tessra
