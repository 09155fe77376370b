// Starts PMI objects that are complete but for their Create.

#pragma once

#include "support/annotation_parms.h"
#include "support/stand_in_kernel.h"
#include "support/test_part.h"

namespace Tessra {

// A failure is recorded and the test goes on. The fatal ASSERT_EQ would not compile in the
// constructors and value-returning helpers below.
#define EXPECT_OK(call) EXPECT_EQ(call, TVX_NO_ERROR)

inline TVX_PMI& Pmi(const TestPart& part) {
  TVX_PMI* pmi = nullptr;
  EXPECT_OK(part->AskPmiInterface(pmi));
  return *pmi;
}

// Each call makes another matrix, from the x and y directions, and returns its tag.
inline unsigned int XyMatrix() {
  unsigned int tag = 0;
  EXPECT_OK(TVX_CreateMatrix({{1, 0, 0}, {0, 1, 0}}, &tag));
  return tag;
}

// An object at (14, 23, 31), in a plane parallel to x and y.
template <class Object>
struct Draft {
  // The display instance comes first, since origin, matrix and both sets of preferences are
  // reached through it. Create is left to the caller, who can still change anything before it.
  explicit Draft(Object* started) : object(started) {
    EXPECT_OK(object->CreateDisplayInstance(display));
    EXPECT_OK(display->SetOrigin(SampleOrigin()));
    EXPECT_OK(display->SetMatrix(XyMatrix()));
    EXPECT_OK(display->AskLetteringPreferences(lettering));
    EXPECT_OK(display->AskLineArrowPreferences(lineArrow));
  }

  // Const covers only the pointers, so a const Draft still lets a test change the object.
  Object* operator->() const { return object; }

  // Its stub runs from the origin to (9, 23), and its end lies straight below that.
  TVX_AnnotationLeader& AddLeader() const {
    static constexpr double kEnd[] = {9, 3, 0};
    TVX_AnnotationLeader* leader = nullptr;
    EXPECT_OK(display->CreateLeader(leader));
    EXPECT_OK(leader->SetStartPoint(SampleOrigin()));
    // From x = 14 a stub of 5 ends at x = 9, which is the x of kEnd.
    EXPECT_OK(leader->SetStubLength(5));
    EXPECT_OK(leader->SetEndPoint(kEnd));
    return *leader;
  }

  // Returns the PMI object's tag.
  unsigned int Create() const {
    unsigned int tag = 0;
    EXPECT_OK(object->Create());
    EXPECT_OK(object->AskTag(tag));
    return tag;
  }

  // These pointers are borrowed: Draft deletes nothing, and its copies share one object.
  Object* object;
  TVX_PmiDisplayInstance* display = nullptr;
  TVX_AnnotationTextPreferences* lettering = nullptr;
  TVX_AnnotationLineArrowPreferences* lineArrow = nullptr;
};

// The lines are taken by value because SetText gets a pointer to the vector's own array.
inline Draft<TVX_PmiNote> DraftNote(const TestPart& part,
                                    std::vector<const char*> lines = {"A", "BCD"}) {
  TVX_PmiNote* note = nullptr;
  EXPECT_OK(Pmi(part).CreateNoteObject(note));
  EXPECT_OK(note->SetText(static_cast<int>(lines.size()), lines.data()));
  return Draft(note);
}

inline Draft<TVX_PmiDatumFeatureSymbol> DraftDatum(const TestPart& part) {
  TVX_PmiDatumFeatureSymbol* symbol = nullptr;
  EXPECT_OK(Pmi(part).CreateDatumFeatureSymbolObject(symbol));
  return Draft(symbol);
}

inline Draft<TVX_PmiBalloon> DraftBalloon(const TestPart& part, int type = TVX_BALLOON_CIRCLE) {
  TVX_PmiBalloon* balloon = nullptr;
  EXPECT_OK(Pmi(part).CreateBalloonObject(type, balloon));
  return Draft(balloon);
}

inline Draft<TVX_PmiFeatureControlFrame> DraftFrame(const TestPart& part, int characteristic,
                                                    int rowCount = 1) {
  TVX_PmiFeatureControlFrame* frame = nullptr;
  // More than one row sets the flag: 1 passes false and 2 passes true. The rows themselves exist
  // only after CreateFrames, which RowOf therefore needs.
  EXPECT_OK(Pmi(part).CreateFeatureControlFrameObject(characteristic, rowCount > 1, frame));
  EXPECT_OK(frame->CreateFrames(rowCount));
  return Draft(frame);
}

inline TVX_AnnotationFrameData& RowOf(const Draft<TVX_PmiFeatureControlFrame>& frame, int i = 0) {
  TVX_AnnotationFrameData* row = nullptr;
  EXPECT_OK(frame->AskFrame(i, row));
  return *row;
}

// Position, within a diameter of 0.05 at maximum material, to the datums A, regardless, and B.
inline Draft<TVX_PmiFeatureControlFrame> DraftPositionFrame(const TestPart& part) {
  const auto frame = DraftFrame(part, TVX_GDT_POSITION);
  TVX_AnnotationFrameData& row = RowOf(frame);
  TVX_AnnotationDatumReference* cell = nullptr;
  EXPECT_OK(row.SetToleranceZoneShape(1));
  EXPECT_OK(row.SetToleranceText("0.05"));
  EXPECT_OK(row.SetToleranceMaterialCondition(2));
  EXPECT_OK(row.AskPrimaryDatumReference(cell));
  // Labels count from 0, so A is label 0 and B label 2. Only A is given a material condition here.
  EXPECT_OK(cell->SetLabelCount(3));  // the middle one stays empty
  EXPECT_OK(cell->SetLabelText(0, "A"));
  EXPECT_OK(cell->SetMaterialCondition(0, 3));
  EXPECT_OK(cell->SetLabelText(2, "B"));
  return frame;
}

// A dimension of 25 with its origin and its text at (14, 23, 31), on edges of a new body.
//   parallel, radial   lines from (10, 20) to (0, 20) and from (15, 20) to (25, 20)
//   angular            arcs of radius 10 about (14, 13), from 0 to 1 and from 2 to pi
struct DraftDimension {
  DraftDimension(const TestPart& part, int type) {
    // Relies on the order of the type constants: the radius type and those after it count as
    // radial and get a cylinder with one measured edge. The others get a box and use edges 0 and
    // 4.
    const bool radial = type >= TVX_DIMENSION_RADIUS;
    edges = AddSolid(radial ? Cylinder() : Box()).edges;
    EXPECT_OK(Pmi(part).CreateDimensionObject(type, object));
    EXPECT_OK(object->SetValue(25));
    EXPECT_OK(object->SetFirstObject(edges[0], nullptr));
    // For a radial type the call is not made and the check compares TVX_NO_ERROR with itself.
    EXPECT_OK(radial ? TVX_NO_ERROR : object->SetSecondObject(edges[4], nullptr));
    EXPECT_OK(object->SetOrigin(SampleOrigin()));
    EXPECT_OK(object->SetMatrix(XyMatrix()));
    EXPECT_OK(object->SetTextPosition(TVX_DIMENSION_MAIN_TEXT, SampleOrigin()));
    EXPECT_OK(object->AskLineArrowPreferences(lines));
    for (const int side : {0, 1}) {
      if (type == TVX_DIMENSION_ANGULAR) {
        // Centre, radius, then the start and end angles in radians. The arcs leave a gap from 1 to
        // 2, and the text at (14, 23) lies in it, straight above the centre at 13 + 10.
        const double arc[] = {14, 13, 31, 10, side ? 2.0 : 0.0, side ? kPi : 1.0};
        // The outer ends of the arcs: 14 + 10 = 24 at angle 0 and 14 - 10 = 4 at pi.
        const double tip[] = {side ? 4.0 : 24.0, 13, 31};
        EXPECT_OK(lines->SetArcPoints(side, arc));
        EXPECT_OK(lines->SetSidePoint(side, tip));
        // An angular dimension has arcs in place of the straight lines below, and gets no
        // extension lines.
        continue;
      }
      const double start[] = {side ? 15.0 : 10.0, 20, 31};
      // Side 0 ends at x = 0 and side 1 at x = 25, so the tips are as far apart as the value set
      // above.
      const double tip[] = {side * 25.0, 20, 31};
      const double foot[] = {side * 25.0, 0, 31};
      EXPECT_OK(lines->SetDimensionLine(side, start, tip));
      EXPECT_OK(lines->SetSidePoint(side, tip));
      // Extension lines rise from y = 0 to the tip at y = 20; radial types have none.
      EXPECT_OK(radial ? TVX_NO_ERROR : lines->SetExtensionLine(side, foot, tip));
    }
  }

  TVX_PmiDimension* operator->() const { return object; }

  TVX_PmiDimension* object = nullptr;
  TVX_DimensionLineAndArrowParms* lines = nullptr;
  // Kept so that a test can refer to the edges the dimension measures.
  std::vector<unsigned int> edges;
};

}  // namespace Tessra
