// The classes of the CM segment. Each declaration may be repeated: it leaves a class that is
// already there as it is.

#pragma once

#include <string_view>

namespace Tessra {

class OmSegment;

// Their names from NX 5; OmSegment::ClassName gives those of the generations before.
namespace CmClass {
inline constexpr std::string_view kPart = "UGS::CM_part";
inline constexpr std::string_view kFeatureRecord = "UGS::FEATURE_RECORD";
inline constexpr std::string_view kBref = "UGS::BREF";
inline constexpr std::string_view kFaceReference = "UGS::FACE_REFERENCE";
inline constexpr std::string_view kEdgeReference = "UGS::EDGE_REFERENCE";
inline constexpr std::string_view kList = "UGS::CM_LIST";
inline constexpr std::string_view kNode = "UGS::CM_NODE";
inline constexpr std::string_view kEidNode = "UGS::CM_EID_NODE";
inline constexpr std::string_view kKiNode = "UGS::CM_KI_NODE";
inline constexpr std::string_view kHashSet = "UGS::OM::HashSet";
inline constexpr std::string_view kStubParms = "UGS::CM_STUB_PARMS";
inline constexpr std::string_view kBrepParms = "UGS::BREP_PARMS";
inline constexpr std::string_view kBrefData = "UGS::CM_BREF_DATA";
inline constexpr std::string_view kPlaneParms = "UGS::ABS_DPLANE_PARMS";
inline constexpr std::string_view kAxisParms = "UGS::ABS_DAXIS_PARMS";
inline constexpr std::string_view kCsysParms = "UGS::DATUM_CSYS_PARMS";
inline constexpr std::string_view kOptIntValue = "UGS::OM::OptIntValue";
inline constexpr std::string_view kVersioningService = "UGS::Modl::NXParasolidVersioningService";
}  // namespace CmClass

// An optional attribute of a body's feature, from NX 1980.
inline constexpr std::string_view kModifiesParasolidData = "m_modifiesParasolidData";

// What the feature of a body needs. The class of edge references waits for a body that has edges.
void DeclareBodyFeatureClasses(OmSegment& cm, bool hasEdges);

// Before NX 12: what every datum feature needs, for a part in which no body has declared it.
void RegisterDatumFeatureSchema(OmSegment& cm);

// From NX 1.
void DeclareDatumPlaneFeatureClasses(OmSegment& cm);
void DeclareDatumAxisFeatureClasses(OmSegment& cm);
void DeclareDatumCsysFeatureClasses(OmSegment& cm);

}  // namespace Tessra
