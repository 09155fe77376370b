// PMI: a note, a label with a leader, and a feature control frame.

#include <string>

#include <tvx/tvx.h>

using namespace Tessra;

namespace {

// Every kind of PMI object is placed through its display instance.
template <class Object>
TVX_ERROR Place(Object& object, double x, double y, TVX_PmiDisplayInstance*& display) {
  // The caller gets the display instance back through the reference, as AddLabel needs it for its
  // leader.
  const double origin[] = {x, y, 0};
  const TVX_ERROR error = object.CreateDisplayInstance(display);
  return error ? error : display->SetOrigin(origin);
}

// Each step runs only while the error is still 0, so a pointer is followed only after the call
// that fills it has succeeded. The first failure skips the rest, including Create(), and is what
// main receives.
TVX_ERROR AddNote(TVX_PMI& pmi) {
  const char* const lines[] = {"BREAK ALL SHARP EDGES", "DIMENSIONS IN MM"};
  TVX_PmiNote* note = nullptr;
  TVX_PmiDisplayInstance* display = nullptr;

  TVX_ERROR error = pmi.CreateNoteObject(note);
  if (!error) error = note->SetText(2, lines);
  if (!error) error = Place(*note, 0, -30, display);
  return error ? error : note->Create();
}

// A note becomes a label by having a leader.
TVX_ERROR AddLabel(TVX_PMI& pmi, unsigned int line) {
  const char* const lines[] = {"POLISH"};
  const double start[] = {70, 30, 0}, end[] = {50, 0, 0};
  TVX_PmiNote* label = nullptr;
  TVX_PmiDisplayInstance* display = nullptr;
  TVX_AnnotationLeader* leader = nullptr;

  TVX_ERROR error = pmi.CreateNoteObject(label);
  if (!error) error = label->SetText(1, lines);
  // Ties the label to the line whose tag main passes in, so the line has to exist first.
  if (!error) error = label->AddAssociatedObject(line);
  if (!error) error = Place(*label, 70, 30, display);
  if (!error) error = display->CreateLeader(leader);
  // The leader runs from the text's origin at (70, 30) to (50, 0), the middle of the line that
  // main draws from (0, 0) to (100, 0).
  if (!error) error = leader->SetStartPoint(start);
  if (!error) error = leader->SetEndPoint(end);
  return error ? error : label->Create();
}

// A position within a diameter of 0.05 at maximum material, relative to datum A.
TVX_ERROR AddFrame(TVX_PMI& pmi) {
  TVX_PmiFeatureControlFrame* frame = nullptr;
  TVX_AnnotationFrameData* row = nullptr;
  TVX_AnnotationDatumReference* datum = nullptr;
  TVX_PmiDisplayInstance* display = nullptr;

  TVX_ERROR error = pmi.CreateFeatureControlFrameObject(TVX_GDT_POSITION, false, frame);
  // The row has to be made before it can be asked for; with one row, the only index is 0.
  if (!error) error = frame->CreateFrames(1);
  if (!error) error = frame->AskFrame(0, row);
  if (!error) error = row->SetToleranceZoneShape(TVX_ZONE_DIAMETER);
  if (!error) error = row->SetToleranceText("0.05");
  if (!error) error = row->SetToleranceMaterialCondition(TVX_CONDITION_MAXIMUM);
  if (!error) error = row->AskPrimaryDatumReference(datum);
  // The same pattern inside the datum cell: first the number of labels, then the text of label 0.
  if (!error) error = datum->SetLabelCount(1);
  if (!error) error = datum->SetLabelText(0, "A");
  if (!error) error = Place(*frame, 0, 30, display);
  return error ? error : frame->Create();
}

}  // namespace

// The folder is the first argument, or the current one without it. The process exits with the
// TVX_ERROR value, so 0 means that every step worked.
int main(int argc, char** argv) {
  std::string path = std::string(argc > 1 ? argv[1] : ".") + "/annotations.prt";

  unsigned int id = 0, line = 0;
  TVX_PART* part = nullptr;
  TVX_PMI* pmi = nullptr;
  TVX_ERROR error = TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, id, true);
  if (!error) error = TVX_CreateLine({{0, 0, 0}, {100, 0, 0}}, &line);
  // The id from TVX_CreateFile leads to the part object, and that to the PMI interface which the
  // three helpers share.
  if (!error) error = TVX::GetPart(id, part);
  if (!error) error = part->AskPmiInterface(pmi);
  if (!error) error = AddNote(*pmi);
  if (!error) error = AddLabel(*pmi, line);
  if (!error) error = AddFrame(*pmi);
  if (!error) error = TVX_CloseFile(id);
  return static_cast<int>(error);
}
