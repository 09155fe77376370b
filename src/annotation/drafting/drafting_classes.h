// The class declarations of drafting notes and labels, from NX 1.

#pragma once

namespace Tessra {

class OmClassRecord;
class OmSegment;

OmClassRecord& DeclareNoteClass(OmSegment& segment);
OmClassRecord& DeclareLabelClass(OmSegment& segment);

// Their parents and the classes of their blocks. Before NX 12 these are placed by the classes of
// the first object's text, origin and lines, so they are declared once it has those.
void DeclareNoteSupportClasses(OmSegment& segment);
void DeclareLabelSupportClasses(OmSegment& segment);

}  // namespace Tessra
