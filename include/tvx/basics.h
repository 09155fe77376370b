/// @file
/// Result codes, version codes, units and tag lists.

#pragma once

/// Marks what the shared library exports.
#if defined(_WIN32) && defined(TVX_BUILDING_LIBRARY)
#define TVX_API __declspec(dllexport)
#elif defined(_WIN32)
#define TVX_API __declspec(dllimport)
#elif defined(__GNUC__)
#define TVX_API __attribute__((visibility("default")))
#else
#define TVX_API
#endif

/// Everything the library declares.
namespace Tessra {

/// The result of a call. TVX::GetErrorMessage() has a text for 0 and for 4 to 19. Where one problem
/// has more than one code, and for the two names of 53, docs/result_codes.md (in share/doc/tessra
/// where the library is installed) says which calls give which.
enum TVX_ERROR : unsigned int {
  TVX_NO_ERROR = 0,                 ///< Success.
  TVX_PATH_NOT_FOUND = 4,           ///< The folder given to create a part, or a component file,
                                    ///< does not exist, or the component's file name is null;
                                    ///< TVX_SetTempFolder() gives it for null only.
  TVX_FILE_EXISTS = 5,              ///< The file exists and may not be overwritten.
  TVX_ACCESS_DENIED = 6,            ///< The file or folder cannot be read or written, or for
                                    ///< TVX_CreatePreview() its name is null; for
                                    ///< TVX_SetTempFolder(), a folder that does not exist or
                                    ///< cannot be reached.
  TVX_FILE_LOCKED = 7,              ///< Someone else has the file open and locked.
  TVX_FILE_ERROR = 8,               ///< The part file could not be created or written.
  TVX_NO_WORK_PART = 9,             ///< There is no session, or no work part.
  TVX_ALREADY_LOADED = 10,          ///< Another part has the same base name.
  TVX_INVALID_DATA = 11,            ///< A bad argument, or the library ran out of memory.
  TVX_INVALID_OBJECT = 12,          ///< The tag or id names nothing, or the wrong kind of object.
  TVX_INVALID_PART_ATTRIBUTE = 13,  ///< Before NX 8 a part takes string attributes only.
  TVX_SCHEMA_ACCESS_ERROR = 14,     ///< The kernel cannot reach a schema that it needs.
  TVX_WRONG_FILE_FORMAT = 15,       ///< The file is not of the expected format.
  TVX_UNKNOWN_VERSION = 16,         ///< Not one of the TVX_VERSION codes.
  TVX_NOT_SUPPORTED = 17,           ///< Not offered for this version code or this object.
  TVX_INVALID_KERNEL = 18,          ///< A kernel entry that is needed is not registered.
  TVX_PREVIEW_ERROR = 19,           ///< The preview image could not be added.
  TVX_BODY_HAS_JT_DATA = 20,        ///< The solid body has JT data already.
  TVX_MEMBERS_LEFT_OUT = 21,        ///< The group or set was made, but without some of the members.
  TVX_INVALID_FONT_TYPE = 22,       ///< The version code has no fonts of this type.
  TVX_INCOMPLETE_ANNOTATION = 23,   ///< Text, leaders, arrows or objects are missing.
  TVX_INVALID_MATRIX = 24,          ///< The tag is not that of a matrix (some calls give 11 or 12).
  TVX_NOT_IN_VERSION = 25,          ///< The version code cannot hold this kind of object or value.
  TVX_INVALID_PROPERTY = 26,        ///< The material has no such property, or not of this kind.
  TVX_COMPONENT_NOT_OPEN = 28,      ///< The component's part is not open in the session.
  TVX_UNKNOWN_COMPONENT_OBJECT = 29,  ///< The path names no component.
  TVX_OVERRIDE_NOT_ALLOWED = 30,      ///< This kind of object does not take this override.
  TVX_NAME_TOO_LONG = 31,             ///< The file name is longer than 260 bytes.
  TVX_CANNOT_ASSOCIATE = 32,          ///< An annotation cannot refer to this object.
  TVX_NOT_CREATED = 33,               ///< The PMI object's Create has not run yet.
  TVX_ALREADY_CREATED = 34,           ///< The PMI object's Create has run.
  TVX_NO_DISPLAY_INSTANCE = 35,       ///< The PMI object has no display instance.
  TVX_HAS_DISPLAY_INSTANCE = 36,      ///< The PMI object has its display instance already.
  TVX_TOO_MANY_LEADERS = 37,          ///< The annotation takes no further leader.
  TVX_LEADER_NOT_ATTACHED = 38,       ///< The leader must be attached to an object.
  TVX_NOT_APPLICABLE = 39,            ///< The setting does not apply to this kind of annotation.
  TVX_INVALID_TRANSFORM = 40,         ///< The transform is not a right-handed frame.
  TVX_UNREADABLE_COMPONENT = 41,      ///< Damaged, not a part file, or big-endian from NX 12 on.
  TVX_COMPONENT_TOO_NEW = 42,         ///< The component's version code is above its parent's.
  TVX_KERNEL_VERSION_ERROR = 43,      ///< The kernel cannot read the transmit file's version.
  TVX_INVALID_LAYER = 44,             ///< The layer is outside 1 to 256.
  TVX_LAYER_IS_WORK_LAYER = 45,       ///< The work layer cannot be given another status.
  TVX_NAME_MISSING = 46,              ///< The object needs a name.
  TVX_FACE_IN_USE = 47,               ///< The face belongs to another tolerance feature.
  TVX_FEATURE_NAME_IN_USE = 48,       ///< Another tolerance feature has this name.
  TVX_INVALID_FACES = 49,             ///< The face list is empty or holds something else.
  TVX_INVALID_DATUM = 50,             ///< The frame needs a datum feature.
  TVX_HAS_TOLERANCE = 51,             ///< The PMI dimension has its tolerance already.
  TVX_NAME_IN_USE = 52,               ///< The name is reserved or taken.
  TVX_PROPERTY_REPEATED = 53,         ///< TVX_AddMaterialProperty(): the material has it already.
  TVX_COUNT_ALREADY_SET = 53,         ///< PMI: the frame's rows, or the cell's labels, exist.
  TVX_NO_FRAMES = 54,                 ///< The feature control frame has no row.
  TVX_INDEX_OUT_OF_RANGE = 55,        ///< There is no entry with this index.
  TVX_NOT_A_VIEW = 56,                ///< The tag is not that of a view.
  TVX_BODY_NOT_TRANSMITTED = 58,      ///< The kernel refused to transmit the body (its error 5242).
};

/// The format generation of a part file, named for the release that introduced it.
enum TVX_VERSION : int {
  TVX_VERSION_V15 = 15,     ///< Unigraphics V15.
  TVX_VERSION_NX1 = 19,     ///< Unigraphics NX 1.
  TVX_VERSION_NX3 = 21,     ///< NX 3.
  TVX_VERSION_NX5 = 25,     ///< NX 5.
  TVX_VERSION_NX7 = 27,     ///< NX 7.
  TVX_VERSION_NX8 = 29,     ///< NX 8.
  TVX_VERSION_NX10 = 32,    ///< NX 10.
  TVX_VERSION_NX12 = 34,    ///< NX 12.
  TVX_VERSION_NX1980 = 40,  ///< NX 1980.
  TVX_VERSION_NX2212 = 43,  ///< NX 2212.
  TVX_VERSION_NX2412 = 47,  ///< NX 2412.
};

/// The unit of every length in a part.
enum TVX_UNITS : int {
  TVX_MILLIMETERS = 1,  ///< Millimetres.
  TVX_INCHES = 2,       ///< Inches.
};

/// The byte order of a part file.
enum TVX_BYTE_ORDER : int {
  TVX_LITTLE_ENDIAN = 0,  ///< What NX writes today.
  TVX_BIG_ENDIAN = 1,     ///< What NX wrote on Unix workstations.
};

/// One node of a list of tags. Free the list with TVX::DeleteList(), or leave that to the closing
/// of its part; never free a node yourself.
struct tag_list_tvx_s {
  unsigned int tag;      ///< The object.
  tag_list_tvx_s* next;  ///< Null in the last node.
};

}  // namespace Tessra
