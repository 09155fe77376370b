/// @file
/// The parameters of drafting notes and labels, which GD&T and PMI share. Colours are RGB, either
/// all from 0 to 1 or from 0 to 255.

#pragma once

namespace Tessra {

/// Which point of its text box an annotation's origin is.
enum TVX_ALIGNMENT : int {
  TVX_ALIGN_TOP_LEFT = 1,       ///< Top left.
  TVX_ALIGN_TOP_CENTER = 2,     ///< Top centre.
  TVX_ALIGN_TOP_RIGHT = 3,      ///< Top right.
  TVX_ALIGN_MIDDLE_LEFT = 4,    ///< Middle left.
  TVX_ALIGN_MIDDLE_CENTER = 5,  ///< The centre.
  TVX_ALIGN_MIDDLE_RIGHT = 6,   ///< Middle right.
  TVX_ALIGN_BOTTOM_LEFT = 7,    ///< Bottom left.
  TVX_ALIGN_BOTTOM_CENTER = 8,  ///< Bottom centre.
  TVX_ALIGN_BOTTOM_RIGHT = 9,   ///< Bottom right.
};

/// A block of text and its lettering.
///
/// A drafting note or label stores every field as given and refuses only a negative `lineCount`
/// (23) and a null line (11), so an all-zero text is taken: it gives a note without lines, of size
/// 0, in the colour nearest to black, that shows nothing. Set at least the lines, the alignment,
/// the colour, the font, the character width and height and the gaps. Its lengths (the position,
/// the character sizes and the gaps) are in the part's units, as the note's origin is; a PMI note's
/// default character size, for comparison, is 3.5 in a millimetre part and 0.125 in an inch part.
/// TVX_PMI_CreateNote() reads the fields in its own way; its comment says how.
struct TVX_ANNOTATION_TextParms {
  int alignment;       ///< A TVX_ALIGNMENT.
  int integerOption1;  ///< Stored with the text as given.
  double color[3];     ///< The text's colour.
  int fontIndex;       ///< See TVX_AddFont(); 1 is the part's first font.
  int integerOption2;  ///< Stored with the text as given.
  unsigned int
      integerOption3;  ///< GD&T only: 1 or 2 a main text, 3 or 4 a tolerance, 5 a diameter sign.
  /// The lower left corner of the first line. A drafting note or label stores its x and y as
  /// given, and z is not read; nothing derives it from the annotation's origin, so give both. For a
  /// centred or right-aligned text the text's width follows from the x of the origin and this x.
  double position[3];
  double characterWidth;   ///< The width of one character.
  double letteringValue3;  ///< Stored with the text; a PMI note takes it as the text's angle.
  double characterHeight;  ///< The height of one character.
  double letteringValue8;  ///< Stored with the text as given.
  double characterGap;     ///< Between two characters of a line.
  /// Between two lines: a distance in a drafting note or label. TVX_PMI_CreateNote() takes it as
  /// a factor of the default gap instead, as TVX_AnnotationTextPreferences::SetPositiveValue2().
  double lineGap;
  int lineCount;             ///< The number of lines.
  const char* const* lines;  ///< The lines.
  double boxValue1;          ///< GD&T and PMI notes: the width of the text box.
  double boxValue2;          ///< GD&T only: stored with the text.
};

/// One straight piece of a leader line.
struct TVX_ANNOTATION_Segment {
  double start[3];  ///< Where it starts.
  double end[3];    ///< Where it ends.
};

/// One line of a leader.
struct TVX_ANNOTATION_LeaderLine {
  int segmentCount;                  ///< The number of segments.
  TVX_ANNOTATION_Segment* segments;  ///< The segments.
  unsigned int lineValue;  ///< GD&T only: 0 stub, 1 and 2 dimension lines, 3 and 4 extension lines.
};

/// An object that a leader points to.
struct TVX_ANNOTATION_Attachment {
  unsigned int tag;     ///< The object; 0 or 0xFFFFFFFF for none.
  unsigned int valueA;  ///< Stored as given.
  unsigned int kind;    ///< Stored as given.
  unsigned int valueB;  ///< Stored as given.
  double* parameter;    ///< GD&T symbols only: where on the object; may be null.
};

/// The leader of a drafting label or of a GD&T display instance.
struct TVX_ANNOTATION_LeaderParms {
  int lineCount;                           ///< The number of lines; a label's first is its stub.
  TVX_ANNOTATION_LeaderLine* lines;        ///< The lines.
  int attachmentCount;                     ///< The number of attachments.
  TVX_ANNOTATION_Attachment* attachments;  ///< The attachments.
  unsigned int leaderOption;               ///< Stored as given.
  int lineFont;                            ///< A TVX_LINE_FONT.
  int lineWidth;                           ///< A TVX_LINE_WIDTH, 0 to 2.
  double leaderValue;                      ///< Stored as given.
  double color[3];                         ///< The leader's colour.
};

/// An arrowhead.
struct TVX_ANNOTATION_ArrowParms {
  int arrowType;       ///< Its shape.
  int arrowOption;     ///< 1 or 2; for a GD&T leader, non-zero fills the arrowhead.
  double position[3];  ///< Its tip.
  double arrowValue1;  ///< Stored as given.
  double arrowValue2;  ///< The angle that it includes, in radians.
  double arrowValue3;  ///< Stored as given.
  double arrowValue4;  ///< GD&T only: its size.
  int lineFont;        ///< A TVX_LINE_FONT.
  int lineWidth;       ///< A TVX_LINE_WIDTH, 0 to 2.
  double color[3];     ///< Its colour.
};

/// An arc of an angular GD&T dimension.
struct TVX_ANNOTATION_ArcParms {
  int which;          ///< 0 for the dimension's first arc, else its second.
  double center[3];   ///< The centre.
  double startAngle;  ///< In radians.
  double endAngle;    ///< In radians.
  double radius;      ///< The radius.
};

/// The colour, font and width of a line.
struct LineAttributes {
  double color[3];  ///< The colour.
  int lineFont;     ///< A TVX_LINE_FONT.
  int lineWidth;    ///< A TVX_LINE_WIDTH.
};

/// A leader of TVX_PMI_CreateLabel(). The mode and the fields from `arrowAngle` to `secondLength`
/// are taken from the first leader only.
struct TVX_ANNOTATION_LeaderParms_2 {
  int leaderMode;                       ///< How the leader is drawn, 0 or 1; else 0.
  double attachPoint[3];                ///< Where it ends on the object.
  double originPoint[3];                ///< Where it leaves the annotation.
  int stubSide;                         ///< 1, or any other value for the opposite side.
  double leaderLength;                  ///< The length of the stub.
  int vertexCount;                      ///< The number of points on the way.
  double (*vertices)[3];                ///< Those points, from the annotation outwards.
  int leaderType;                       ///< Its terminator, 1 to 22; else as 1.
  double arrowAngle;                    ///< The angle that the arrowhead includes, in radians.
  double arrowLength;                   ///< The arrowhead's length.
  double dotDiameter;                   ///< The size of a dot or box terminator.
  LineAttributes firstLineAttributes;   ///< Stored inside the leader's record.
  LineAttributes secondLineAttributes;  ///< The leader's own colour, font and width.
  double stubOffset;                    ///< The gap between the text and the stub.
  double secondLength;                  ///< Leader mode 1 only.
  unsigned int objectTag;               ///< The object that the leader is attached to.
  double* attachmentParameters;         ///< Where on the object; may be null.
};

}  // namespace Tessra
