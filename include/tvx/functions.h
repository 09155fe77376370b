/// @file
/// The exported functions. Unless it says otherwise, a function acts on the work part (the part
/// created or selected last), works at every version code, and returns 0 on success, 9 without a
/// work part, and 11 for a null pointer or a negative count. A function that takes a null pointer
/// in another way, as none, as a default or with another code, says so: TVX_CreatePreview() gives
/// 6, TVX_ASSEM_AddPartToAssembly() 4 for a null file name, and TVX_PMI_CreateNote() takes a null
/// origin as (0, 0, 0), for instance. The functions that name a part by its id act on that part,
/// and also return 9 when there is no work part. A new object is known by the tag that its function
/// gives back; after a failure, do not read what a call gives back. File names are UTF-8. A text
/// passed as `char*` is only read, never changed.
///
/// A number that a function would store, NaN or an infinity, gives 11 and changes nothing; only a
/// colour that is matched to the palette may be any number. So does a finite number that would
/// overflow where it is stored: converted to other units, turned into the values of a curve, kept
/// as a 32-bit float, or carried with a sub-assembly to where the assembly places it.

#pragma once

#include "tvx/kernel.h"
#include "tvx/part.h"

namespace Tessra {

/// The library's one session. Registering a kernel, changing a setting or creating a part starts
/// it; CloseAllParts() ends it, and forgets the kernel and the settings, which a later session is
/// given anew. Without a session the calls that need one return 9.
class TVX_API TVX {
 public:
  /// Returns the library's version.
  static double GetVersion();
  /// Returns the library's date as the decimal number YYYYMMDD.
  static unsigned long GetBuildDate();
  /// Returns the text of a result code, which belongs to the library, or null when it has none;
  /// the comments on TVX_ERROR describe every code.
  static const char* GetErrorMessage(TVX_ERROR code);

  /// Registers the Parasolid kernel for the rest of the session. Returns 18, and keeps an earlier
  /// registration, when a mandatory entry is null.
  static TVX_ERROR RegisterPSComponent(PS_COMPONENT kernel);
  /// Names a folder for temporary files, for the rest of the session: CloseAllParts() forgets it.
  /// It may be left unset; "Creating and saving a part" in docs/guide.md says when a save uses it,
  /// and what it uses in its stead. Returns 4 for null and 6 for a folder that does not exist or
  /// cannot be reached (a link that leads nowhere, or a folder on the way that the caller may not
  /// search). Any name that it reaches is taken with 0, also that of a file that is not a folder,
  /// and stored as given, so that a relative name is taken from the current folder when a part is
  /// saved.
  static TVX_ERROR SetTempDirectory(char* folder);
  /// Whether files before NX 12 are marked as holding UTF-8 texts; later ones always are. It is
  /// off in every new session, and read when a part is saved. It changes nothing else: file names
  /// are always UTF-8, and texts are stored as given, byte for byte.
  ///
  /// Without the mark, such a file does not say in which encoding its texts are, and a reader has
  /// to take them in one of its own choosing, such as that of the system it runs on. So turn the
  /// mode on when the texts given to such parts are UTF-8 and hold characters outside ASCII, as
  /// the texts of a translator from a modern format usually do; leave it off for texts in ASCII, or
  /// in the encoding that the readers of the file use.
  static void SetUtf8Mode(bool on);

  /// Creates a part of a TVX_VERSION in TVX_UNITS and makes it the work part. The file exists from
  /// now on, empty, or as it was where one was there, until the part is closed and saved; "Creating
  /// and saving a part" in docs/guide.md says what closing then leaves. The part that it gives is
  /// valid until the part is closed. Returns 16 for an unknown version, 11 for bad units or no
  /// name, 31 for a name over 260 bytes, 4 when the folder is missing, 5 when the file exists and
  /// may not be overwritten (such a file is made only where nothing has the name, so of several
  /// programs that create one name at once, all but one get 5), and 10 with the open part when one
  /// has the same base name (on Windows, whatever the case of its letters). When the file cannot be
  /// created the result is 8, except at version codes 19 to 32: 6 where writing is denied (a file
  /// that may not be written, a new file in a folder without write access or in one that the caller
  /// may not search), and 7 for a file that another program holds locked (on POSIX systems, the
  /// file of a program that runs). A folder at the path gives 5 where it may not be overwritten,
  /// and otherwise 8 (on Windows 6 at those codes); a path through a file (notes.txt/gear.prt)
  /// gives 8, and docs/result_codes.md says more.
  ///
  /// Where more than one applies, the first in that order is the result: 16 for the version, 11 for
  /// the units, 11 or 31 for the name, 4, 5, 10, and last those of creating the file. So the name
  /// of an open part, whose file exists, gives 5 rather than 10 when it may not be overwritten, and
  /// does not give that part.
  static TVX_ERROR CreatePartFile(char* fileName, int version, int units, TVX_PART*& part,
                                  bool overwrite, bool bigEndian);
  /// Makes a part the work part and gives it, valid until the part is closed; null for a closed
  /// part. Returns 12 for an id that was never given.
  static TVX_ERROR GetPart(unsigned int partId, TVX_PART*& part);
  /// Saves and closes a part, after which the pointer must not be used. It is closed whatever the
  /// save gives: 0 where the file holds the whole new part, 8 where the save failed, 11 where
  /// memory ran out while the part was built or saved, or a number that is not finite would have
  /// been written, which no call should let through. Returns 9 without a session, and 11 when the
  /// part is not open. The table at the head of "Creating and saving a part" in docs/guide.md says,
  /// for each code, what the file then holds and where a new part that was not saved is kept.
  static TVX_ERROR ClosePart(TVX_PART* part);
  /// Saves and closes every part, assemblies last, and ends the session. Returns the code of the
  /// last save that failed, or 0; 9 without a session. Each save leaves what ClosePart() says.
  static TVX_ERROR CloseAllParts();

  /// Frees a list of tags that an open part handed out. Null, a list that is freed already and any
  /// other pointer are ignored, so a second call with the same list does no harm as long as no
  /// list has been handed out since: a later list may have taken the freed one's place in memory,
  /// and would be freed in its stead. The caller's pointer is not set to null. Returns 0, or 9
  /// without a session.
  static TVX_ERROR DeleteList(tag_list_tvx_s*& list);
  /// Frees a text that the library handed out. Null is ignored.
  static void DeleteMemory(void* memory);
};

/// @name The library and its session
/// @{

/// See TVX::GetVersion().
TVX_API double TVX_GetVersion();
/// See TVX::GetBuildDate().
TVX_API unsigned long TVX_GetBuildDate();
/// See TVX::GetErrorMessage(). Do not change the text.
TVX_API char* TVX_GetErrorMessage(TVX_ERROR code);
/// See TVX::RegisterPSComponent().
TVX_API TVX_ERROR TVX_RegisterPSComponent(PS_COMPONENT kernel);
/// See TVX::SetTempDirectory().
TVX_API TVX_ERROR TVX_SetTempFolder(char* folder);
/// See TVX::SetUtf8Mode().
TVX_API void TVX_SetUtf8Mode(bool on);
/// See TVX::DeleteMemory().
TVX_API void TVX_DeleteMemory(void* memory);
/// See TVX::DeleteList().
TVX_API TVX_ERROR TVX_ModlDeleteList(tag_list_tvx_s*& list);

/// @}

/// @name Part files
/// @{

/// As TVX::CreatePartFile(), with a TVX_BYTE_ORDER, and with its codes. Gives the id of the new
/// part or, with the result 10, of the open part that has the same base name. Closing the part
/// saves it: "Creating and saving a part" in docs/guide.md says how, what each result of closing
/// leaves, what a crash leaves, and, under "What it does not do", what a save cannot guard
/// against.
TVX_API TVX_ERROR TVX_CreateFile(char* fileName, int version, int units, int byteOrder,
                                 unsigned int& partId, bool overwrite);
/// Creates a little-endian part.
TVX_API TVX_ERROR TVX_CreateFile(char* fileName, int version, int units, unsigned int& partId,
                                 bool overwrite);
/// Creates a little-endian part of NX 3, version code 21, whatever the newest generation is.
TVX_API TVX_ERROR TVX_CreateFile(char* fileName, int units, unsigned int& partId, bool overwrite);
/// Makes a part the work part; the id of a closed part leaves none. Returns 12 for an id that was
/// never given. Closing the work part also leaves none, until this call chooses another.
TVX_API TVX_ERROR TVX_ASSEM_SetWorkPart(unsigned int partId);
/// Saves and closes a part, as TVX::ClosePart() does, with its codes 0, 8 and 11, which the table
/// of "Creating and saving a part" in docs/guide.md explains. Returns 9 without a session, as every
/// call that needs one does, 0 for a part that is closed already, and 12 for an id that was never
/// given.
TVX_API TVX_ERROR TVX_CloseFile(unsigned int partId);
/// Without an id: saves and closes every part and ends the session, as TVX::CloseAllParts().
TVX_API TVX_ERROR TVX_CloseFile();
/// See TVX::CloseAllParts().
TVX_API TVX_ERROR TVX_CloseAllFiles();

/// @}

/// @name Points, curves and matrices
/// @{

/// Creates a point.
TVX_API TVX_ERROR TVX_CreatePoint(TVX_Point point, unsigned int* tag);
/// Creates a line. Returns 11 when its ends coincide.
TVX_API TVX_ERROR TVX_CreateLine(TVX_Line line, unsigned int* tag);
/// Creates an arc. Returns 12 for a bad matrix tag, 11 for a radius that is not above 0.
TVX_API TVX_ERROR TVX_CreateArc(TVX_Arc arc, unsigned int* tag);
/// Creates an ellipse. Returns 12 for a bad matrix tag, 11 for a semi-axis that is not above 0.
TVX_API TVX_ERROR TVX_CreateEllipse(TVX_Ellipse ellipse, unsigned int* tag);
/// Creates a parabola. Returns 12 for a bad matrix tag, 11 for a focal length of 0 or equal ends.
TVX_API TVX_ERROR TVX_CreateParabola(TVX_Parabola parabola, unsigned int* tag);
/// Creates a hyperbola. Returns 12 for a bad matrix tag, 11 for a semi-axis of 0 or equal ends.
TVX_API TVX_ERROR TVX_CreateHyperbola(TVX_Hyperbola hyperbola, unsigned int* tag);
/// Creates an ellipse, a parabola or a hyperbola. Returns 12 for a bad matrix tag, 11 for an
/// unknown kind or bad values.
TVX_API TVX_ERROR TVX_CreateConic(TVX_Conic conic, unsigned int* tag);
/// Creates a B-spline curve from `poleCount + order` knots and `poleCount` poles of four doubles
/// each, the fourth the weight, which are stored as given. Returns 11, before it reads either
/// array, for no poles, an order below 1 or above the pole count and a missing array; and then 11
/// for knots that fall or leave no span (knot `order - 1` equal to knot `poleCount`, counting from
/// 0) and for a weight that is not above 0.
TVX_API TVX_ERROR TVX_CreateBCurve(int poleCount, int order, double* knots, double* poles,
                                   bool formFlag, unsigned int* tag);
/// Creates a B-spline curve whose form flag is false.
TVX_API TVX_ERROR TVX_CreateBCurve(int poleCount, int order, double* knots, double* poles,
                                   unsigned int* tag);
/// Gives the tag of the matrix with these axes, which is created when the part has none. Returns 11
/// unless the axes are perpendicular and not zero. Axes of any length give their directions.
TVX_API TVX_ERROR TVX_CreateMatrix(TVX_Matrix matrix, unsigned int* tag);
/// Expresses a vector in the axes of a matrix. Returns 11 for a bad matrix tag, and for a product
/// that is not finite, which leaves `product` as it was.
TVX_API TVX_ERROR TVX_MATRIX_VectorMultiply(double* const vector, unsigned int matrixTag,
                                            double* const product);

/// @}

/// @name Coordinate systems and datums
/// @{

/// Creates a coordinate system, which from NX 1 is shown as a point, three datum axes and three
/// datum planes. The origin is absolute: unlike an arc's centre it is not in the frame of the
/// matrix, nor is it in the work coordinate system. Returns 11 for a bad matrix tag.
TVX_API TVX_ERROR TVX_CSYS_CreateCSys(double* const origin, unsigned int matrixTag,
                                      unsigned int* tag);
/// Creates a datum axis. Returns 11 for an unknown kind or a direction of zero.
TVX_API TVX_ERROR TVX_CreateDatumAxis(TVX_DAxis axis, unsigned int* tag);
/// Creates a datum axis along TVX_AXIS_X, TVX_AXIS_Y or TVX_AXIS_Z. Returns 11 for any other value.
TVX_API TVX_ERROR TVX_CreateFixedDatumAxis(int axis, unsigned int* tag);
/// Creates a datum plane of the size that TVX_DPlane tells. Returns 11 for a normal of zero.
TVX_API TVX_ERROR TVX_CreateFixedDatumPlane(TVX_DPlane plane, unsigned int* tag);
/// Creates a datum plane with the given corners. Returns 11 for a normal of zero, and for corners
/// that give the plane no axes (they coincide, lie too far apart or run along the normal).
TVX_API TVX_ERROR TVX_CreateFixedDatumPlane_2(TVX_DPlane_2 plane, unsigned int* tag);
/// Makes a coordinate system the work coordinate system. Returns 12 when the tag is not one.
/// The tag that TVX_CSYS_AskWCS() gives for a new part leads back to the absolute system.
TVX_API TVX_ERROR TVX_CSYS_SetWCS(unsigned int tag);
/// Maps a point from TVX_WORK_COORDINATES to TVX_ABSOLUTE_COORDINATES. Returns 17 for any other
/// pair, and 11 for a mapped point that is not finite, which leaves `mapped` as it was.
TVX_API TVX_ERROR TVX_CSYS_MapPoint(int from, double* const point, int to, double* const mapped);
/// Gives the work coordinate system.
TVX_API TVX_ERROR TVX_CSYS_AskWCS(unsigned int* tag);

/// @}

/// @name Solid bodies
/// @{

/// Copies solid and sheet bodies of the registered kernel into the part and lists their tags. A
/// compound body gives one body for each child; other parts, and bodies without faces, are left
/// out.
///
/// The kernel's bodies are changed: they lose their face groups and get NX's attributes. Keep them
/// in the kernel until the part is closed if you annotate them or set their density.
///
/// Returns 0 when at least one body was taken, whatever became of the others. Else 18 without a
/// kernel, or without the entry that a compound body needs; 25 for a surface of class 100001 before
/// NX 12; 14, 43 or 58 for the kernel's errors 970, 923 and 5242; and 11 in every other case.
TVX_API TVX_ERROR TVX_CreateSolid(int count, int* kernelParts, tag_list_tvx_s*& bodies);
/// Loads a Parasolid transmit file through the kernel and goes on as TVX_CreateSolid(). A file
/// whose name ends in ".x_t" or ".xmt_txt", all in lower or all in upper case, is text; with any
/// other extension of three or seven characters it is binary. Returns 18 without a kernel, 6 when
/// the file cannot be read, 14, 43 or 18 for the kernel's errors 970, 923 and 5237, and 11 for its
/// other errors, for another extension, or without PS_COMPONENT::ReceiveFromFile.
TVX_API TVX_ERROR TVX_PS_ImportData(char* fileName, tag_list_tvx_s*& bodies);
/// See TVX_CreateSolid().
TVX_API TVX_ERROR TVX_PS_ImportData(int count, int* kernelParts, tag_list_tvx_s*& bodies);
/// As TVX_CreateSolid(); the text is ignored.
TVX_API TVX_ERROR TVX_PS_ImportData(int count, int* kernelParts, char* /*unused*/,
                                    tag_list_tvx_s*& bodies);
/// Loads a transmit file; the second text is ignored.
TVX_API TVX_ERROR TVX_PS_ImportData(char* fileName, char* /*unused*/, tag_list_tvx_s*& bodies);
/// Loads a transmit file; the second text and the number are ignored.
TVX_API TVX_ERROR TVX_PS_ImportData(char* fileName, char* /*unused*/, int /*unused*/,
                                    tag_list_tvx_s*& bodies);
/// Loads a transmit file; the number is ignored.
TVX_API TVX_ERROR TVX_PS_ImportData(char* fileName, int /*unused*/, tag_list_tvx_s*& bodies);
/// Lists the faces of a solid body. Returns 12 when the tag is not one.
TVX_API TVX_ERROR TVX_ModlAskBodyFaces(unsigned int bodyTag, tag_list_tvx_s*& faces);
/// Lists the edges of a solid body. Returns 12 when the tag is not one, or the body has no edges.
TVX_API TVX_ERROR TVX_ModlAskBodyEdges(unsigned int bodyTag, tag_list_tvx_s*& edges);
/// Finds the face or edge of a body by its Parasolid identifier. Returns 12 when there is none.
TVX_API TVX_ERROR TVX_AskObjectTag(unsigned int bodyTag, int identifier, unsigned int& tag);
/// Gives the Parasolid identifier of a body's face or edge. Returns 12 when there is none.
TVX_API TVX_ERROR TVX_AskPsNodeId(unsigned int bodyTag, unsigned int tag, int& identifier);
/// Sets the density of a solid body. Its kernel body is transmitted again, so that must not have
/// been changed, or imported anew, since. Returns 12 when the tag is not a body, 18 for the
/// kernel's error 931 and 11 for its other errors and for a density that overflows in kg/m^3; the
/// part is then unchanged.
TVX_API TVX_ERROR TVX_SetBodyDensity(unsigned int bodyTag, double density, TVX_DENSITY_UNITS units);
/// Suppresses a solid body with its faces and edges. Returns 12 when the tag is not one. Without a
/// work part the result is 11.
TVX_API TVX_ERROR TVX_ModlSuppressBody(unsigned int bodyTag);

/// @}

/// @name Meshes
/// @{

/// Creates a mesh from points in the part's units. Without normals, each facet gets that of the
/// plane of its first three corners, on the side from which they run counter-clockwise. Points are
/// stored as 32-bit floats in metres and normals as 32-bit floats, so a coordinate keeps about
/// seven significant digits. TVX_Facet_Parameters says what to give in `parameters`. From NX 1,
/// else 17. Returns 11 and creates nothing for a facet without corners or with a number out of
/// range, and for a point or normal beyond the range of a 32-bit float (about 3.4e38 m).
TVX_API TVX_ERROR TVX_CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag,
                                         int pointCount, double (*points)[3], int facetCount,
                                         TVX_Facet* facets, int normalCount, double (*normals)[3]);
/// Creates an empty mesh for TVX_CreateFacet() to fill. NX 1 and NX 3 only, else 17.
TVX_API TVX_ERROR TVX_CreateFacetedModel(TVX_Facet_Parameters& parameters, unsigned int* tag);
/// Adds a facet of three or more points to a mesh and gives its 0-based index. The points are
/// stored as those of TVX_CreateFacetedModel() are. Returns 11 when the part has no mesh, 12 when
/// the tag is not one.
TVX_API TVX_ERROR TVX_CreateFacet(unsigned int modelTag, int pointCount, TVX_Point* points,
                                  unsigned int* facetIndex);

/// @}

/// @name JT data and the preview
/// @{

/// Embeds a JPEG file as the part's preview. Returns 6 when it cannot be read or the name is null,
/// 11 unless its name ends in .jpg or .jpeg, 19 for a second preview, an empty file or a V15 part.
TVX_API TVX_ERROR TVX_CreatePreview(char* fileName);
/// Embeds a JT file as a faceted body, for a solid body or (with 0) for none. From NX 5, else 17.
/// Returns 6 when the file cannot be read, 11 when it is empty, 12 for a bad body tag, 20 when the
/// body has JT data.
TVX_API TVX_ERROR TVX_SetJTFile(char* fileName, unsigned int bodyTag, unsigned int& tag);
/// As TVX_SetJTFile(), from memory; the bytes are copied. Returns 11 for an empty buffer.
TVX_API TVX_ERROR TVX_SetJTBuffer(int size, char* buffer, unsigned int bodyTag, unsigned int& tag);
/// Gives the shapes of a JT body colours of the palette. From NX 5, else 17. Returns 12 when the
/// tag is not a JT body.
TVX_API TVX_ERROR TVX_SetShapeColor(unsigned int jtBodyTag, int count, int* colorIndexes);
/// As the other form, with three doubles for each shape.
TVX_API TVX_ERROR TVX_SetShapeColor(unsigned int jtBodyTag, int count, double* rgb);

/// @}

/// @name Views and cameras
/// @{

/// Lists the part's views, the eight standard ones first: "Top", "Front", "Right", "Back",
/// "Bottom", "Left", "Isometric" and "Trimetric". Before NX 10 their names are in upper case and
/// "TRIMETRIC" comes first. Without a work part the result is 11.
TVX_API TVX_ERROR TVX_AskViews(tag_list_tvx_s*& views);
/// Gives the work view, in which annotations are shown; in a new part the top view. Without a work
/// part the result is 11.
TVX_API TVX_ERROR TVX_AskWorkView(unsigned int& tag);
/// Tells a view's name, which belongs to the part, and its matrix. Returns 12 when the tag is not a
/// view. Without a work part the result is 11.
TVX_API TVX_ERROR TVX_AskViewDetails(unsigned int tag, TVX_ModelingView& view);
/// Makes a view the work view. Returns 12 for a tag that was never given, 11 for another object.
TVX_API TVX_ERROR TVX_SetWorkView(unsigned int tag);
/// Creates a view. Returns 11 without a name, 24 for a bad matrix tag, 52 for a name in use.
TVX_API TVX_ERROR TVX_CreateView(TVX_ModelingView view, unsigned int& tag);
/// Creates a camera, which becomes the view's. Its name need not be unique. From NX 5, else 17.
/// Returns 46 without a name, 12 when the tag is not a view.
TVX_API TVX_ERROR TVX_CreateDisplayCamera(TVX_CAMERA camera, unsigned int viewTag,
                                          unsigned int& tag);

/// @}

/// @name The palette
/// @{

/// Replaces the part's colours. From NX 1, else 17. Returns 11 for a component outside 0 to 1.
TVX_API TVX_ERROR TVX_SetColorPalette(TVX_ColorPalette_2 palette);
/// Replaces the part's colours. From NX 1, else 17. Returns 11 for a component outside 0 to 255.
TVX_API TVX_ERROR TVX_SetColorPalette(TVX_ColorPalette palette);
/// Gives the part's colours, after loading them from a palette file unless the name is null. Free
/// each colour's name with TVX_DeleteMemory(). From NX 1, else 17. Returns 6 when the file cannot
/// be read.
///
/// The file has two lines of heading, a line for the background (taken from NX 5) and a line for
/// each colour: a name in 32 columns, then red, green and blue with blanks between them. Shorter
/// lines are ignored, and colours that the file does not reach stay as they are.
TVX_API TVX_ERROR TVX_InitializeColorPalette(char* fileName, TVX_ColorPalette_2& palette);

/// @}

/// @name Display, layers, fonts and groups
/// A colour, layer, blank status, line font or translucency that is set on a group is also set on
/// its members, to any depth.
/// @{

/// Creates a layer category. Returns 11 for an empty name.
TVX_API TVX_ERROR TVX_LayerCreateCategory(TVX_LayerCategoryInfo category, unsigned int* tag);
/// Gives an object a colour of the palette. Returns 12 for a bad tag, 17 for an object without a
/// colour. V15 has only the colours 1 to 15, and takes 2 for any other.
TVX_API TVX_ERROR TVX_ObjSetColor(unsigned int tag, int colorIndex);
/// Gives an object the palette's nearest colour to `rgb` (all 0 to 1, or 0 to 255), matched when
/// the part is saved. Returns 12 for a bad tag, 17 for an object without a colour.
TVX_API TVX_ERROR TVX_ObjSetColor(unsigned int tag, double* const rgb);
/// Moves an object to a layer. Returns 12 for a bad tag, 11 for a layer outside 1 to 256, 17 for an
/// object without a layer.
TVX_API TVX_ERROR TVX_ObjSetLayer(unsigned int tag, int layer);
/// Shows or hides an object (TVX_BLANK_STATUS). Returns 12 for a bad tag, 11 for another status, 17
/// for an object that is not displayed.
TVX_API TVX_ERROR TVX_ObjSetBlankStatus(unsigned int tag, int status);
/// Sets an object's line font and width. Before NX 10 a numbered width counts as TVX_WIDTH_THIN.
/// Returns 12 for a bad tag, 17 for a tag without an object.
TVX_API TVX_ERROR TVX_ObjSetFont(unsigned int tag, TVX_LINE_FONT font, TVX_LINE_WIDTH width);
/// Sets an object's line font and width by the code 4 * (font + 1) + width, with a width of 0 to 2.
/// From NX 10 only the font is taken. Returns 12 for a bad tag, 11 for another code, 17 for
/// anything but a point, curve, coordinate system, datum plane, group or component.
TVX_API TVX_ERROR TVX_ObjSetFont(unsigned int tag, int fontCode);
/// Makes a body, face, mesh, group or component 0 to 100 percent translucent. Returns 12 for a bad
/// tag, 11 for another value, 17 for another object.
TVX_API TVX_ERROR TVX_ObjSetTranslucency(unsigned int tag, int translucency);
/// Names an object, in upper case. The position of the displayed name may be null. A null name
/// leaves the name as it was, and still gives 0. Returns 12 for a bad tag, 17 for an object that
/// takes no name, and 11 when the name would be displayed beyond the range of a double: most
/// objects show it 2 % further out than its position, or than their own geometry without one.
TVX_API TVX_ERROR TVX_ObjSetName(unsigned int tag, const char* name, const double* position);
/// Sets how new objects are displayed, and the work layer. Returns 11 for a translucency above 100;
/// 44 for a bad layer, the other defaults being set all the same. Geometry is created on layer 1
/// whatever the work layer: move it with TVX_ObjSetLayer().
TVX_API TVX_ERROR TVX_ObjModifyDefaults(int colorIndex, int layer, TVX_LINE_FONT font,
                                        TVX_LINE_WIDTH width, int translucency);
/// As the other form, with the font code 4 * (font + 1) + width.
TVX_API TVX_ERROR TVX_ObjModifyDefaults(int colorIndex, int layer, int fontCode, int translucency);
/// Sets the colour of new objects of a TVX_OBJECT_TYPE. An unknown type is ignored.
TVX_API TVX_ERROR TVX_ObjSetCreateColor(int type, int subtype, int unused, int colorIndex);
/// Sets the line font and width of new objects of a TVX_OBJECT_TYPE. An unknown type is ignored.
TVX_API TVX_ERROR TVX_ObjSetCreateFont(int type, int subtype, int unused, TVX_LINE_FONT font,
                                       TVX_LINE_WIDTH width);
/// As the other form, with the font code 4 * (font + 1) + width. From NX 10 the width is
/// TVX_WIDTH_1.
TVX_API TVX_ERROR TVX_ObjSetCreateFont(int type, int subtype, int unused, int fontCode);
/// Gives a layer a TVX_LAYER_STATUS. Returns 44 for a layer outside 1 to 256, 11 for another
/// status, 45 for the work layer.
TVX_API TVX_ERROR TVX_LayerSetStatus(int layer, int status);
/// Creates a group. From NX 1, else 17. Its members are points, curves, coordinate systems,
/// datums, bodies, meshes, notes, labels and other groups. Any other tag is left out: the group is
/// made all the same, and the result is 21.
TVX_API TVX_ERROR TVX_CreateGroup(TVX_Group group, unsigned int* tag);
/// Gives the 1-based index of a character font, adding it when the part lacks it. The type is 0 for
/// an NX font and, from NX 8, 1 for a system font (else 22). From NX 1, else 17.
TVX_API TVX_ERROR TVX_AddFont(char* name, int type, int& index);
/// Returns the number of character fonts; for a V15 part 17, and without a work part 9.
TVX_API int TVX_GetNumOfFonts();
/// Tells the name and type of a font. Free the name with TVX_DeleteMemory(). From NX 1, else 17.
/// Returns 11 for an index outside 1 to the number of fonts.
TVX_API TVX_ERROR TVX_GetFontByIndex(int index, char*& name, int& type);

/// @}

/// @name Preferences
/// @{

/// Sets the three switches of the modelling grid, each 1 or 2 (the default), else 11.
TVX_API TVX_ERROR TVX_GridSetOptions(int option1, int option2, int option3);
/// Sets the part's angle tolerance, which is 0.5 at first. Returns 11 below 1e-10, and for NaN or
/// an infinity.
TVX_API TVX_ERROR TVX_SetAngleTolerance(double tolerance);
/// Sets the part's distance tolerance, in its units; it is 0.0254 at first, and 0.001 in an inch
/// part from version 21 on. Returns 11 below 1e-5 mm or 3e-7 inch, and for NaN or an infinity.
TVX_API TVX_ERROR TVX_SetDistanceTolerance(double tolerance);
/// Sets the density that solid bodies imported from now on get when they have none of their own.
/// At first it is that of steel, 0.2829 lb/in^3. Returns 11 for one that overflows in kg/m^3.
TVX_API TVX_ERROR TVX_SetDefaultDensity(double density, TVX_DENSITY_UNITS units);

/// @}

/// @name Attributes
/// @{

/// Gives the part with this id an attribute. Returns 13 for any type but a string before NX 8, 11
/// for an unknown type or an empty title. The title is cut to 50 characters before NX 8, 132 in NX
/// 8 and 133 later.
TVX_API TVX_ERROR TVX_Part_AttrAssign(unsigned int partId, char* title, TVX_Attr value);
/// Gives an object an attribute. Returns 12 for a bad tag, 25 for a boolean or a date and time
/// before NX 8, 11 for an unknown type or an empty title. From NX 8 a real value may have a unit
/// (tvx/units.h); it is stored converted to the part's units, and gives 11 when that overflows.
TVX_API TVX_ERROR TVX_Obj_AttrAssign(unsigned int tag, char* title, TVX_Attr value);

/// @}

/// @name Materials
/// @{

/// Creates a physical material. From NX 1, else 17. Returns 25 for a kind that the version lacks,
/// 11 for a null name.
TVX_API TVX_ERROR TVX_CreateMaterial(TVX_Material material, unsigned int& tag);
/// Gives a material a property, converted to the part's units. From NX 1, else 17. Returns 12 when
/// the tag is not a material, 26 for an unknown or null name or the wrong kind of value, 53 for a
/// repeat from NX 1980, 17 for a table from NX 7. docs/materials.md (in share/doc/tessra where the
/// library is installed) lists the names.
TVX_API TVX_ERROR TVX_AddMaterialProperty(unsigned int materialTag, TVX_Material_Prop property);
/// Gives bodies a material, in place of any that they had; other tags in the list, such as those of
/// meshes or curves, are passed over. Bodies come only from a kernel (see TVX_CreateSolid()), so
/// without one a material is stored in the part but given to nothing. From NX 1, else 17. Returns
/// 12 when the tag is not a material, the count is 0 or below, the list is null or holds no body.
TVX_API TVX_ERROR TVX_AssignMaterial(unsigned int materialTag, int count, unsigned int* bodyTags);

/// @}

/// @name Assemblies
/// @{

/// Adds a part as a component of the part with the id `parentId`, placed by an origin and six
/// doubles for its X and Y directions, in the parent's coordinates; Z is X x Y. The origin is in
/// the parent's units. Nothing is converted between the two parts' units: an inch part in a
/// millimetre parent keeps its inches and is not scaled. The directions are used as given, so
/// directions that are not of length 1, or not perpendicular, give a scaled or skewed frame.
/// `tag` becomes the component's; in V15 that of its instance. The components that an open part
/// has by now are copied into the parent's tree, so build an assembly from the bottom up. The parts
/// may be closed in any order.
///
/// X or Y of zero, and X and Y that are parallel or nearly so (the sine of their angle below 5e-5),
/// give 11, however long or short they are. So do X and Y so long that Z lies beyond the range of
/// a double, or so short that Z comes to zero (as for two perpendicular directions 1.5e-162 long),
/// and a placement that takes a component copied from the open part, or one of its directions,
/// beyond the range of a double; a component added to that part later is not copied, and cannot
/// overflow here.
///
/// `fileName` is the path of the part's file, which exists from the part's creation on: relative
/// to the current folder, or absolute. It must name that file: a bare base name is looked for in
/// the current folder, not among the open parts. An open part of the same base name is then taken
/// (on Windows, whatever the case of its letters), and its path is the one stored; a part read
/// from disk is stored under the path as given.
///
/// The part must be open, unless `loadFromDisk` allows reading it (else 28). From a file on disk
/// the library reads the version, the identity and the files that the part's own components lie
/// in, and no more of the file than leads to them, but copies none of those components. What it
/// read of a file is kept until the session ends and read again only once the file's size or time
/// of change differ, or another file has taken its place. Each file is read only between saves
/// that write over it, which lock it (`flock` on POSIX systems, `LockFileEx` on Windows): the add
/// locks it too, shared, while it reads, and waits for a save's lock as saves wait for each other,
/// as long as for a lease; a save that would write over it meanwhile waits for the add. The part's
/// file still locked after that wait gives 41, as a lease never given up does, or on Windows a file
/// held open without sharing; a file further down is then unreadable to the search below. Where
/// the file system keeps no such lock, the file is read without.
/// `referenceSet` is null for the entire
/// part, "Empty", or a set of the open part; an unknown name, and with `loadFromDisk` any but
/// "Empty", gives the entire part, which TVX_ASSEM_AskComponentData() calls "None", and the result
/// 0. `componentName` may be null, which stores the name " inherited", with its leading blank. A
/// layer outside 1 to 256, such as 0 or 999, becomes 1 without an error.
///
/// Returns 4 when the file is missing or `fileName` is null, 31 when its name is too long, 41 when
/// it is unreadable, 42 when it is of a later version, 10 when another file of its base name was
/// read before, and 11 when a name has more than 255 bytes (before NX 10 a reference set's: 254) or
/// the parent would contain itself. It would when the parent's base name is that of the part or of
/// a part below it (on Windows, whatever the case of their letters), as far as a search finds: the
/// search follows the files that the components name, each only where its reference points, and
/// takes an open part as it will be saved; a file that is missing or unreadable ends that branch
/// without an error. A big-endian file of NX 12 or later gives 41: the library writes such files,
/// but reads the directory of their container in little-endian order only.
TVX_API TVX_ERROR TVX_ASSEM_AddPartToAssembly(unsigned int parentId, char* fileName,
                                              char* referenceSet, char* componentName,
                                              double* const origin, double* const xyAxes, int layer,
                                              unsigned int& tag, bool loadFromDisk);
/// Adds a part as a component of the part with the id `parentId`, placed by a 4 x 4 matrix given
/// row by row: `transform[row][column]`. Its columns 0, 1 and 2 are the component's X, Y and Z
/// directions and column 3 is its origin, so that in a flat array of 16 doubles the origin is at
/// 3, 7 and 11. The bottom row is not read: a matrix that is laid out column by column, with its
/// translation in the bottom row, loses that translation without an error, and its rows are taken
/// as its directions, which turns a rotation the other way. Returns 40 unless each component of Z
/// is within 1e-6 of that of X x Y. That is the only test of the directions: unlike the other
/// form, this one takes a zero X or Y, or parallel ones, when Z is zero too. The directions are
/// stored as given, so a scaled or skewed frame that passes the test stays scaled or skewed.
/// Otherwise as the other form.
TVX_API TVX_ERROR TVX_ASSEM_AddPartToAssembly(unsigned int parentId, char* fileName,
                                              char* referenceSet, char* componentName,
                                              double (*const transform)[4], int layer,
                                              unsigned int& tag, bool loadFromDisk);
/// Gives the root of the assembly. Returns 11 when the part has no components. Without a work part
/// the result is 11. In V15 the root lists no children, as the format has it:
/// TVX_ASSEM_AskChildComponents() gives 12 for it.
TVX_API TVX_ERROR TVX_ASSEM_AskWorkComponent(unsigned int& tag);
/// Lists the components directly below one. Returns 12, with a null list, when there are none, as
/// for the root of a V15 assembly, which in that format lists no children. Without a work part the
/// result is 11.
TVX_API TVX_ERROR TVX_ASSEM_AskChildComponents(unsigned int tag, tag_list_tvx_s*& children);
/// Tells a component's part, reference set and parent; TVX_Component says in what form. Returns
/// 12 when the tag is not a component, as the instance tag that adding a component gives in V15 is
/// not. Without a work part the result is 11.
TVX_API TVX_ERROR TVX_ASSEM_AskComponentData(unsigned int tag, TVX_Component& component);
/// Suppresses a component for good. One inside a sub-assembly is also suppressed in that part, if
/// it is open. Returns 12 when the tag is not a component, and before NX 10 for the root. Without a
/// work part the result is 11.
TVX_API TVX_ERROR TVX_ASSEM_SuppressComponent(unsigned int tag);
/// Gives the instance object behind a component of the part with this id. From NX 1, else 17.
/// Returns 12 unless the component was added to this part itself.
TVX_API TVX_ERROR TVX_ASSEM_GetInstance(unsigned int partId, unsigned int componentTag,
                                        unsigned int& instanceTag);
/// Creates a reference set at `origin`, three doubles, and adds the members as
/// TVX_ASSEM_AddObjectsToRefSet() does. The name is stored in upper case. `orientation` is not read
/// and may be null: every set has the orientation of the part's own axes. Returns 46 for a null or
/// empty name, 52 for "Empty", "Entire Part" or a used one, 11 for one of more than 255 bytes or a
/// null origin. Null members, like a count of 0, make a set without members and give 0. The set
/// exists, and its tag is given, also when its members are then refused: with 21, or with 11 for a
/// negative count.
TVX_API TVX_ERROR TVX_ASSEM_CreateRefSet(char* name, double* const origin,
                                         double* const orientation, unsigned int* members,
                                         int memberCount, unsigned int& tag);
/// Adds points, curves, coordinate systems, datum axes and planes, solid bodies, meshes and JT
/// bodies and, from NX 1, the components that were added to this part itself to a reference set;
/// each only once. Any other tag is left out, the rest are added, and the result is 21; from NX
/// 10 a component copied from a sub-assembly is passed over without that. Returns 11 without
/// members, 12 when the tag is not a set.
TVX_API TVX_ERROR TVX_ASSEM_AddObjectsToRefSet(unsigned int referenceSetTag, int count,
                                               unsigned int* members);
/// Gives a body, a face or a component of a component a colour in this assembly only. The object is
/// named by its tag in the component's part, which must be open (else 28). The path names the
/// component from the inside out: the tag that adding it gave, then the tag that adding its parent
/// gave, and so on up to a component of the work part. Returns 29 for an unknown path, 12 for an
/// unknown object and 30 for another kind of object. In V15 the tag that adding a component gives
/// is that of its instance, and a path of such tags gives 29: a V15 assembly takes no overrides.
TVX_API TVX_ERROR TVX_ASSEM_SetObjectColorOverride(int objectTag, int pathLength,
                                                   unsigned int* path, double* const rgb);
/// As TVX_ASSEM_SetObjectColorOverride(), for an attribute; the object must be a component.
TVX_API TVX_ERROR TVX_ASSEM_SetObjectAttributeOverride(int objectTag, int pathLength,
                                                       unsigned int* path, char* title,
                                                       TVX_Attr value);

/// @}

/// @name Annotations
/// @{

/// Creates a drafting note in the plane of a matrix and shows it in the work view. `origin` is the
/// point of the text that its alignment names, in absolute coordinates and the part's units. The
/// text's `position` is stored beside it as given, not derived from it, and so are its character
/// sizes and gaps, which are in the part's units too; TVX_ANNOTATION_TextParms says which fields to
/// set. The note has the text's colour until TVX_ObjSetColor() gives it another. From NX 1, else
/// 17. Returns 24 for a bad matrix tag, 23 for a negative count, 11 for a null origin or line of
/// text, and 11 when the box around the text, or before NX 8 the origin, lies beyond the range of
/// the 32-bit floats that keep it (about 3.4e38).
TVX_API TVX_ERROR TVX_ANNOTATION_CreateNote(TVX_ANNOTATION_TextParms text, double* const origin,
                                            unsigned int matrixTag, unsigned int* tag);
/// Creates a drafting note in the plane of the work coordinate system. From NX 1, else 17.
TVX_API TVX_ERROR TVX_ANNOTATION_CreateNote(TVX_ANNOTATION_TextParms text, double* const origin,
                                            unsigned int* tag);
/// Creates a drafting label: a note with a leader. Only the first leader is drawn, from the x and y
/// of its segments; the others are counted. It is attached to the object of its first attachment if
/// that is a point, a curve or a solid edge, and else to nothing. Returns as
/// TVX_ANNOTATION_CreateNote(); also 23 without a leader or an arrow (a count below 1 or a null
/// array) and without a line in the first leader, and 11 for a null array of lines or segments
/// that should have entries. The label keeps the length of the first segment of a leader of more
/// than one line, which may be as long as any double: 11 when its ends lie further apart.
TVX_API TVX_ERROR TVX_ANNOTATION_CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                             TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                                             TVX_ANNOTATION_ArrowParms* arrows,
                                             double* const origin, unsigned int matrixTag,
                                             unsigned int* tag);
/// As the other form, in the plane of the work coordinate system.
TVX_API TVX_ERROR TVX_ANNOTATION_CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                             TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                                             TVX_ANNOTATION_ArrowParms* arrows,
                                             double* const origin, unsigned int* tag);
/// Creates a tolerance feature with a tolerance of size. As every TVX_GDT_ call, for NX 5 to NX 12,
/// else 17.
/// Returns 46 without a name, 48 for a name in use, 49 when the faces are none or not all solid
/// faces, 47 for a face of another feature. Solid faces come only from the kernel's bodies (see
/// TVX_ModlAskBodyFaces()): without a kernel every tolerance feature gives 49.
TVX_API TVX_ERROR TVX_GDT_CreateSizeTolerence(TVX_GDT_SizeTolerance tolerance,
                                              TVX_GDT_FeatureParms feature, unsigned int* tag);
/// Creates a tolerance feature with a directed dimension. Returns 11 for an unknown type or without
/// a tolerance, 49 unless the faces that it is measured from are solid faces; otherwise as
/// TVX_GDT_CreateSizeTolerence().
TVX_API TVX_ERROR TVX_GDT_CreateDirectedDimension(TVX_GDT_DirectedDimension dimension,
                                                  TVX_GDT_FeatureParms feature, unsigned int* tag);
/// Creates a datum feature. Returns 11 for a label that is in use or not allowed; otherwise as
/// TVX_GDT_CreateSizeTolerence().
TVX_API TVX_ERROR TVX_GDT_CreateDatumIdentifier(TVX_GDT_DatumIdentifier datum,
                                                TVX_GDT_FeatureParms feature, unsigned int* tag);
/// Shows a datum or a tolerance in the work view, drawn with these texts and arrows and the lines
/// of the first leader; only an angular directed dimension takes arcs. The leader's first
/// attachment is a solid edge (see TVX_ModlAskBodyEdges()); a directed dimension has exactly two. A
/// feature may be shown many times. NX 5 to NX 12, else 17. Returns 12 when the tag is not a
/// tolerance feature or is that of a frame, 23 when something to draw is missing (a null array
/// counts as none, whatever its count), 32 for wrong attachments, 11 when the origin before NX 8,
/// the box around the first text or the extent of a text lies beyond the range of the 32-bit floats
/// that keep them, and 11 when the size of the first arrowhead, its base `arrowValue4` over twice
/// the tangent of half its angle, overflows.
TVX_API TVX_ERROR TVX_GDT_CreateDisplayInstance(unsigned int featureTag, int textCount,
                                                TVX_ANNOTATION_TextParms* texts, int leaderCount,
                                                TVX_ANNOTATION_LeaderParms* leaders, int arcCount,
                                                TVX_ANNOTATION_ArcParms* arcs, int arrowCount,
                                                TVX_ANNOTATION_ArrowParms* arrows,
                                                double* const origin, unsigned int* tag);
/// Creates a tolerance feature with a feature control frame. Returns 11 without a tolerance, 50
/// without the datum that the characteristic needs; otherwise as TVX_GDT_CreateSizeTolerence(). A
/// characteristic that is not a TVX_GDT_CHARACTERISTIC is stored as it is given, and the frame is
/// written as one of TVX_GDT_LINE_PROFILE is, without its symbol and zone.
TVX_API TVX_ERROR TVX_GDT_CreateFCF(TVX_GDT_FCF frame, TVX_GDT_FeatureParms feature,
                                    unsigned int* tag);
/// Shows a feature's control frame, with a leader to a solid face or edge. NX 5 to NX 12, else 17.
/// Returns 12 when the tag is not that of a feature with a frame, 23 without a terminator or for a
/// negative count, 32 when the target is neither a face nor an edge, and 11 for a null origin or
/// missing points, for an arrowhead whose angle, kept in degrees, overflows once converted, and for
/// a stub whose length, from the leader's `origin` to `stubEnd` in the plane of the work coordinate
/// system, overflows.
TVX_API TVX_ERROR TVX_GDT_CreateLeader(unsigned int featureTag, TVX_GDT_LeaderParms leader,
                                       double* const origin, unsigned int* tag);
/// Creates a tolerance feature with limits and fits. Returns as TVX_GDT_CreateSizeTolerence().
TVX_API TVX_ERROR TVX_GDT_CreateLimitsAndFitsTolerence(TVX_GDT_LimitsAndFitsTolerance tolerance,
                                                       TVX_GDT_FeatureParms feature,
                                                       unsigned int* tag);
/// Creates a PMI note and gives the tags of the PMI object and of the annotation that shows it;
/// TVX_PMI has the same note, built step by step. From NX 5: V15 gives 17, NX 1 and NX 3 give 25.
/// Returns 24 unless `matrixTag` is a tag from TVX_CreateMatrix() (0, or the tag of a coordinate
/// system, is refused), 11 without text. After a failure both tags are 0xFFFFFFFF.
///
/// The note sits at `origin`, in the part's units; a null `origin` puts it at (0, 0, 0), with the
/// result 0, as a null point stands for zeros in TVX_PmiDisplayInstance. The text's `position` is
/// not read. Of the text it takes the lines, the alignment, the colour, the font, `characterWidth`
/// as the size of a character, `characterHeight` as the height of the whole text,
/// `letteringValue8`, `characterGap`, `lineGap` as a factor of the gap between lines, and the first
/// two integer options; `letteringValue3` above 0 as the text's angle and `boxValue1` above 0 as
/// its width. A value that TVX_AnnotationTextPreferences would refuse, such as a size or font of 0,
/// leaves the default, so a zeroed text keeps the default sizes and font. An origin or a width that
/// TVX_PmiDisplayInstance refuses as beyond a 32-bit float gives 11.
TVX_API TVX_ERROR TVX_PMI_CreateNote(TVX_ANNOTATION_TextParms text, double* const origin,
                                     unsigned int matrixTag, unsigned int& tag,
                                     unsigned int& annotationTag);
/// As TVX_PMI_CreateNote(), with leaders; a null `origin` too gives (0, 0, 0). Returns 23 without a
/// leader (a count below 1 or null `leaders`), 37 for more than eight before NX 8. As with the
/// text, a leader's value that TVX_AnnotationLeader or TVX_PmiDisplayInstance would refuse leaves
/// the default: a vertex count below 1 or null vertices give a leader without vertices, and a
/// leader mode other than 0 and 1 leaves mode 0. From NX 8 the leaders keep the arrowhead angle in
/// degrees: one that overflows once converted gives 11. Before NX 8 they keep their points in the
/// plane of the matrix: one that overflows there gives 11.
TVX_API TVX_ERROR TVX_PMI_CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                      TVX_ANNOTATION_LeaderParms_2* leaders, double* const origin,
                                      unsigned int matrixTag, unsigned int& tag,
                                      unsigned int& annotationTag);

/// @}

}  // namespace Tessra
