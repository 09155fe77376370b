#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "geometry/geometry_test_support.h"
#include "geometry/solids/solid_body.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using Values = std::vector<std::vector<double>>;

struct Imported {
  TVX_ERROR error;
  std::vector<unsigned int> tags;
};

Imported Import(std::vector<int> kernelParts) {
  tag_list_tvx_s* list = nullptr;
  const TVX_ERROR error =
      TVX_CreateSolid(static_cast<int>(kernelParts.size()), kernelParts.data(), list);
  return {error, TagsOf(list)};
}

// The lookup is dereferenced unchecked, so the tag must be that of a solid body in this part. The
// result refers to the live partition, and a later density change shows through it.
const ParasolidPartition& PartitionOf(const TestPart& part, unsigned int bodyTag) {
  return *Internal(part).FindEntityByTag<ug_SolidBody>(bodyTag)->partition;
}

// Throws when the number is absent, so a body that was not written fails its test with a message
// instead of handing back a dangling reference. The result points into the file, which has to
// outlive it.
const Section& SectionOf(const PartFile& file, uint32_t number) {
  for (const Section& section : file.sections) {
    if (section.number == number) return section;
  }
  throw std::runtime_error("no such section");
}

// The transmitted text in a body's section.
std::string TextOf(const PartFile& file, uint32_t number) {
  const Section& section = SectionOf(file, number);
  // The last byte of the section is left out of the text. What comes before the first "BODY " is
  // cut off below; if that word were missing, substr would throw.
  const std::string all = Cursor(file.MainStream(), false, section.start).Chars(section.size - 1);
  return all.substr(all.find("BODY "));
}

TEST(Import, TransmitsEachBodyWithItsAttributesIntoASection) {
  const std::map<int, int> schemas = {{15, 100}, {19, 140}, {21, 140}, {25, 180},
                                      {27, 200}, {29, 240}, {32, 270}, {34, 300},
                                      {40, 331}, {43, 350}, {47, 370}};
  for (const auto& [version, schema] : schemas) {
    TestPart part(version);
    // This body enters the kernel before the other but is imported after it, so kernel numbers and
    // import order disagree. It still has to get the second tag, section 8 and body_id 8.
    const int second = Kernel().Add(Box());
    const auto [error, tags] = Import({Kernel().Add(Box()), second});
    ASSERT_THAT(tags, SizeIs(2));
    // A box takes 19 tags, one for itself, 6 for its faces and 12 for its edges. From kNx12 on
    // there is one more before the next body starts.
    EXPECT_EQ(tags[1] - tags[0], version < kNx12 ? 19u : 20u);
    EXPECT_THAT(Kernel().log, Contains("PrepareForImport 25831").Times(1));
    const PartFile file = part.Save();

    // The attributes name the second body's feature by its place in the CM segment's tag list.
    const uint32_t feature = static_cast<uint32_t>(
        Kernel().Attributes(Kernel().FacesOf(second)[0], "UG2/CMOD_FACR_ATTRIBUTE").at(0).at(0));
    // Before kNx12 the place is fixed for a second body, so it can be pinned. Later it depends on
    // the tags given out, and only its agreement with the transmitted text is checked.
    if (version < kNx12) {
      EXPECT_EQ(feature, version == kV15 ? 26u : 27u);
    }
    const std::string id = std::to_string(feature);
    std::string expected =
        "BODY " + std::to_string(second) + " SCHEMA " + std::to_string(schema) + "\n";
    // Faces have the identifiers 101 to 106, and their attribute holds the feature and the face's
    // place counted from 1. The third face in a kNx8 part reads "103 UG2/CMOD_FACR_ATTRIBUTE 27
    // 3".
    for (char face : std::string("123456")) {
      expected += std::string("10") + face + " UG2/CMOD_FACR_ATTRIBUTE " + id + " " + face + "\n";
    }
    // Lines that start with 0 belong to the body itself. After 6 faces and 12 edges have used 101
    // to 118, the next identifier, 119, is that of the group that carries the feature attributes.
    expected += "119 UG2/CMOD_NEST_ATTRIBUTE 0\n0 SDL/TYSA_DENSITY 7830.64 KG/CU M \n";
    expected += "0 body_id 8\n119 UG2/CMOD_FEAT_ATTRIBUTE " + id + "\n";
    if (version >= kNx12) {
      expected += "0 UG2/PART_CONTEXT_ATTRIBUTE 46208\n";
      expected += "0 UG2/CMOD_BREF_ATTRIBUTE " + std::to_string(feature + 2) + " 1 0\n";
    }
    EXPECT_EQ(TextOf(file, 8), expected);
    EXPECT_THAT(TextOf(file, 7), HasSubstr("body_id 7\n"));
    EXPECT_EQ(file.nextSectionNumber, 9u);
    if (version == kNx8) {
      EXPECT_EQ(SectionOf(file, 7).size + 4, 653 + TextOf(file, 7).size());
    }
  }
}

TEST(Import, GivesTheAttributesTheTagsOfTheFeatureRecordsFromNx12) {
  TestPart part(kNx1980);
  // A body imported first makes sure that the box's attributes name the newest feature and
  // reference records and not merely the first ones of the part.
  AddSolid(Cylinder());
  const int body = AddSolid(Box()).kernelBody;
  const OmSegment& cm = Internal(part).CmSegment();
  const double feature = cm.FindClassRecord("UGS::FEATURE_RECORD")->GetLastInstance()->omTag;
  const double bref = cm.FindClassRecord("UGS::BREF")->GetLastInstance()->omTag;
  EXPECT_EQ(Kernel().Attributes(Kernel().GroupsOf(body).at(0), "UG2/CMOD_FEAT_ATTRIBUTE"),
            Values{{feature}});
  EXPECT_EQ(Kernel().Attributes(body, "UG2/CMOD_BREF_ATTRIBUTE"), (Values{{bref, 1, 0}}));
  EXPECT_THAT(Kernel().log,
              IsSupersetOf({"Define body_id 5801 5006", "Define UG2/CMOD_BREF_ATTRIBUTE 5806 5006",
                            "Define UG2/PART_CONTEXT_ATTRIBUTE 5801 5006",
                            "Define UG2/CMOD_FACR_ATTRIBUTE 5806 5004",
                            "Define UG2/CMOD_FEAT_ATTRIBUTE 5801 6005",
                            "Define UG2/CMOD_NEST_ATTRIBUTE 5801 6005"}));
}

TEST(Import, ClearsWhatAnEarlierImportLeftIfTheKernelCan) {
  for (const bool canDelete : {true, false}) {
    TestPart part(kNx8);
    StandInKernel& kernel = Kernel();
    // Without these two entries the import cannot remove old attributes or groups and has to reuse
    // or keep them. The change is made before Register, which precedes the first import.
    if (!canDelete) kernel.table.DeleteAttributes = nullptr, kernel.table.DeleteEntities = nullptr;
    kernel.Register();
    const int body = AddSolid(Box()).kernelBody;
    const int face = kernel.FacesOf(body)[1];
    // The face already has one such attribute from the import above, so there are three of them
    // when the body is imported again. The attribute with a foreign name must come through
    // untouched.
    for (const char* name : {"UG2/CMOD_FACR_ATTRIBUTE", "UG2/CMOD_FACR_ATTRIBUTE", "MINE"}) {
      kernel.Attach(face, name, {9});
    }
    const int edgeGroup = kernel.AddGroup(body, 5002);

    ASSERT_EQ(Import({body}).error, TVX_NO_ERROR);
    // With deletion only the new value is left, 27 for the part's second feature and 2 for the
    // second face. Without it the three old attributes are overwritten: one gets the new feature,
    // and the spare ones get -1 and -3, so they no longer name a feature.
    EXPECT_EQ(kernel.Attributes(face, "UG2/CMOD_FACR_ATTRIBUTE"),
              canDelete ? (Values{{27, 2}}) : (Values{{27, 2}, {-1, 2}, {-3, 2}}));
    EXPECT_EQ(kernel.Attributes(face, "MINE"), Values{{9}});
    EXPECT_EQ(kernel.Attributes(body, "body_id"), Values{{8}});
    // The group made for edges is kept either way. With deletion the group of the first import
    // gives way to the new one, which makes 2; without it the old one stays as well, which makes
    // 3.
    EXPECT_THAT(kernel.GroupsOf(body), SizeIs(canDelete ? 2 : 3));
    EXPECT_THAT(kernel.GroupsOf(body), Contains(edgeGroup));
  }
}

TEST(Import, TakesASpecialSurfaceFromNx12AndThenMarksTheEdgesOfASheet) {
  Shape sheet = Strip(2);
  sheet.faces[1].surfaceClass = 100001;
  {
    TestPart part(kNx10);
    EXPECT_EQ(Import({Kernel().Add(sheet)}).error, TVX_NOT_IN_VERSION);
    EXPECT_EQ(part.Save().Main().FindClass("UGS::Solid::Body"), nullptr);
  }
  TestPart part(kNx12);
  // Has to be read before the import, because the edge attributes hold the value that the counter
  // had at this point.
  const std::string id = std::to_string(Internal(part).CmSegment().sequenceCounter);
  AddSolid(sheet);
  // The same shape under another body type: its edges must get no attribute, which the text of
  // section 8 shows.
  sheet.type = 5601;
  AddSolid(sheet);
  const PartFile file = part.Save();
  const std::string start = " UG2/CMOD_EDGR_ATTRIBUTE " + id + " " + id;
  // Two faces use 101 and 102, so the two edges are 103 and 104. Their attributes end in the
  // edge's place and a sign, 1 -1 for the first and 2 1 for the second.
  EXPECT_THAT(TextOf(file, 7), HasSubstr("103" + start + " 1 -1\n104" + start + " 2 1\n"));
  EXPECT_THAT(TextOf(file, 8), Not(HasSubstr("EDGR")));
  // The kind of a body is raised by 16 when it has special geometry: a plain sheet is written as
  // 2, this one as 18.
  EXPECT_TRUE(RecordContains(file.Main().At("UGS::Solid::Body"), Bytes(file.Main()).U16(5006, 18)));
  EXPECT_TRUE(
      RecordContains(file.Main().At("UGS::Solid::Face", 1), Bytes(file.Main()).U16(5004, 16)));
}

TEST(Import, SplitsCompoundsAndPassesOverWhatIsNoBody) {
  TestPart part(kNx8);
  StandInKernel& kernel = Kernel();
  const int box = kernel.Add(Box());
  const int compound = kernel.AddCompound({kernel.Add(Cylinder()), kernel.Add(Sphere())});
  // A face, a zero, a body of type 5604, a shape without faces and an empty compound. None of them
  // yields a body, so a list of nothing else is an error, while the same entries are passed over
  // once a real body is in the list.
  std::vector<int> parts = {kernel.FacesOf(box)[0], 0, kernel.Add({.type = 5604}), kernel.Add({}),
                            kernel.AddCompound({})};
  EXPECT_EQ(Import(parts).error, TVX_INVALID_DATA);

  parts.insert(parts.end(), {box, compound});
  // Read before the import so that the new tags can be counted from it. The box takes 19 and the
  // cylinder 1 + 3 + 2 = 6, so the sphere starts at first + 25; what was passed over uses up no
  // tag.
  const unsigned int first = Internal(part).lastTag + 1;
  EXPECT_THAT(Import(parts).tags, ElementsAre(first, first + 19, first + 25));
  EXPECT_THAT(kernel.log, Contains("PrepareBodyChildren 2"));

  kernel.table.ReceiveFromBuffer = nullptr;
  kernel.Register();
  EXPECT_EQ(Import({box, compound}).error, TVX_INVALID_KERNEL);
  // A compound that cannot be split counts as no body. The import ends there with invalid data and
  // does not get as far as the entry that was emptied above, which would give the kernel error.
  kernel.table.AskBodyChildren = nullptr;
  kernel.Register();
  EXPECT_EQ(Import({compound}).error, TVX_INVALID_DATA);
  EXPECT_THAT(part.Save().Main().All("UGS::Solid::Body"), SizeIs(3));
}

TEST(Import, ReportsAFailedTransmitOnlyWhenNoBodyIsLeft) {
  TestPart part(kNx12);
  tag_list_tvx_s* list = nullptr;
  EXPECT_EQ(Import({1}).error, TVX_INVALID_KERNEL);
  const int box = Kernel().Add(Box());
  EXPECT_EQ(Import({}).error, TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CreateSolid(1, nullptr, list), TVX_INVALID_DATA);

  std::deque<int>& results = Kernel().nextResults["TransmitToBuffer"];
  // The queue gives one result to each transmit call. A 923 makes the import try a second time, so
  // it takes two of them to see the failure; the other codes are reported after one call.
  const std::pair<std::deque<int>, unsigned int> cases[] = {
      {{970}, 14}, {{923, 923}, 43}, {{5242}, 58}, {{58}, 11}};
  for (const auto& [kernelResults, error] : cases) {
    results = kernelResults;
    EXPECT_EQ(Import({box}).error, error);
  }

  // The first body passes, the second fails with 970 and is dropped, and the third fails with 923
  // but succeeds on its retry, which uses schema 0. The dropped body uses up no section number, so
  // the third one is found in section 8.
  results = {0, 970, 923};
  const auto [error, tags] = Import({box, Kernel().Add(Box()), Kernel().Add(Sphere())});
  EXPECT_EQ(error, TVX_NO_ERROR);
  EXPECT_THAT(tags, SizeIs(2));
  EXPECT_THAT(TextOf(part.Save(), 8),
              testing::AllOf(HasSubstr("SCHEMA 0\n"), HasSubstr("body_id 8")));
}

TEST(Import, ChoosesTheFormatOfAFileByItsExtension) {
  TestPart part(kNx8);
  StandInKernel& kernel = Kernel();
  // The kernel is given the path as the system spells it.
  const std::string key =
      std::filesystem::path(part.workspace().folder.PathOf(std::string(230, 'a')))
          .make_preferred()
          .string();
  const auto importFile = [&](const std::string& extension) {
    std::string name = key + extension;
    std::ofstream(name).put('x');
    kernel.log.clear();
    tag_list_tvx_s* list = nullptr;
    return TVX_PS_ImportData(name.data(), list);
  };
  const auto receive = [&](const std::string& extension, int format) {
    return "ReceiveFromFile " + key + extension + " " + std::to_string(format);
  };

  // Stored without an extension, because that is the path the kernel is asked for once the
  // extension has been recognised.
  kernel.files[key] = {kernel.Add(Sphere())};
  // The spelling counts: the text format needs the extension wholly in lower or wholly in upper
  // case, and the mixed .x_T is read as the other format.
  const std::pair<const char*, int> formats[] = {
      {".x_t", 18220}, {".X_T", 18220}, {".xmt_txt", 18220}, {".XMT_TXT", 18220},
      {".x_T", 18221}, {".x_b", 18221}, {".xmt_bin", 18221}};
  for (const auto& [extension, format] : formats) {
    EXPECT_EQ(importFile(extension), TVX_NO_ERROR);
    EXPECT_THAT(kernel.log, Contains(receive("", format))) << extension;
  }
  EXPECT_EQ(importFile(".step"), TVX_INVALID_DATA);
  EXPECT_THAT(kernel.log, ElementsAre("PrepareForImport 25831"));

  // These codes are translated apart from those of a transmit: 5242 becomes 11 here but 58 when a
  // body is transmitted.
  for (const auto& [result, error] : {std::pair{970, 14u}, {923, 43u}, {5237, 18u}, {5242, 11u}}) {
    kernel.nextResults["ReceiveFromFile"] = {result};
    EXPECT_EQ(importFile(".x_t"), error);
  }

  // With a space at the end the path is first tried without its extension and then as it was
  // given. Only the second is known to the kernel here, so success proves that the fallback ran.
  kernel.files = {{key + ".x_t ", {kernel.Add(Sphere())}}};
  EXPECT_EQ(importFile(".x_t "), TVX_NO_ERROR);
  EXPECT_THAT(kernel.log, IsSupersetOf({receive("", 18220), receive(".x_t ", 18220)}));

  tag_list_tvx_s* list = nullptr;
  EXPECT_EQ(TVX_PS_ImportData(Text("missing.x_t"), list), TVX_ACCESS_DENIED);
  kernel.table.ReceiveFromFile = nullptr;
  kernel.Register();
  EXPECT_EQ(importFile(".x_t"), TVX_INVALID_DATA);
}

TEST(Density, IsTheBodysOwnElseTheDefaultUntilItIsSet) {
  TestPart part(kNx8);
  ASSERT_EQ(TVX_SetDefaultDensity(2.5, static_cast<TVX_DENSITY_UNITS>(3)), TVX_NO_ERROR);
  const int own = Kernel().Add(Box());
  Kernel().Attach(own, "SDL/TYSA_DENSITY", {900});
  const std::vector<unsigned int> tags = Import({own, Kernel().Add(Box())}).tags;
  EXPECT_EQ(PartitionOf(part, tags.at(0)).density, 900);
  EXPECT_EQ(PartitionOf(part, tags.at(1)).density, 2500);

  // In kilograms per cubic metre, whatever the units; a number that names none keeps the value.
  const std::pair<int, double> factors[] = {{TVX_KILOGRAMS_PER_CUBIC_METER, 1},
                                            {TVX_POUNDS_PER_CUBIC_INCH, 27679.899962366},
                                            {TVX_POUNDS_PER_CUBIC_FOOT, 16.018460626369},
                                            {TVX_GRAMS_PER_CUBIC_CENTIMETER, 1000},
                                            {7, 1}};
  // With a value of 2, pounds per cubic foot must give 2 * 16.018460626369, while the unknown unit
  // 7 leaves 2 as it is.
  for (const auto& [units, factor] : factors) {
    ASSERT_EQ(TVX_SetBodyDensity(tags[0], 2, static_cast<TVX_DENSITY_UNITS>(units)), TVX_NO_ERROR);
    EXPECT_EQ(PartitionOf(part, tags[0]).density, 2 * factor) << units;
  }
  // Comes after the loop so that this is the value the save finds: 0.283 * 27679.899962366 is
  // about 7833.41, the six digits that the text shows.
  EXPECT_EQ(TVX_SetBodyDensity(tags[0], 0.283, TVX_POUNDS_PER_CUBIC_INCH), TVX_NO_ERROR);
  EXPECT_EQ(TVX_SetBodyDensity(tags[0] + 1, 1, TVX_POUNDS_PER_CUBIC_INCH), TVX_INVALID_OBJECT);
  // Whether the failure comes early or only at the transmit, the body must keep its 2500. The
  // saved text and the reference record are checked for that below.
  const std::tuple<const char*, int, TVX_ERROR> failures[] = {
      {"FindAttributeDefinition", 931, TVX_INVALID_KERNEL},
      {"SetAttributeDoubles", 1, TVX_INVALID_DATA},
      {"TransmitToBuffer", 970, TVX_INVALID_DATA}};
  for (const auto& [entry, result, error] : failures) {
    Kernel().nextResults[entry] = {result};
    EXPECT_EQ(TVX_SetBodyDensity(tags[1], 1, TVX_POUNDS_PER_CUBIC_INCH), error) << entry;
  }

  const PartFile file = part.Save();
  EXPECT_THAT(TextOf(file, 7), HasSubstr("DENSITY 7833.41\n"));
  EXPECT_THAT(TextOf(file, 8), HasSubstr("DENSITY 2500 KG/CU M \n"));
  const auto brefs = file.Cm().All("UGS::BREF");
  // The reference keeps the density as the partition does, in kilograms per cubic metre.
  EXPECT_EQ(brefs[0].ReadLast(30).F64(), 0.283 * 27679.899962366);
  EXPECT_TRUE(RecordContains(brefs[1], Bytes(file.Cm()).F64(2500)));
}

TEST(SolidMembers, AreFoundByTagAndByIdentifierWithinTheirBody) {
  TestPart part(kNx8);
  const TestSolid cylinder = AddSolid(Cylinder());
  const TestSolid sphere = AddSolid(Sphere());
  EXPECT_THAT(cylinder.faces, ElementsAre(cylinder.tag + 1, cylinder.tag + 2, cylinder.tag + 3));
  EXPECT_THAT(cylinder.edges, ElementsAre(cylinder.tag + 4, cylinder.tag + 5));
  EXPECT_THAT(sphere.edges, IsEmpty());
  tag_list_tvx_s* list = nullptr;
  for (unsigned int notABody : {0u, cylinder.faces[0], 99u}) {
    EXPECT_EQ(TVX_ModlAskBodyFaces(notABody, list), TVX_INVALID_OBJECT);
  }

  const auto tagOf = [](unsigned int body, int identifier) {
    // Starts as neither 0 nor a tag the test expects, so a failed lookup is seen to clear it.
    unsigned int tag = 1;
    const TVX_ERROR error = TVX_AskObjectTag(body, identifier, tag);
    EXPECT_EQ(error, tag == 0 ? TVX_INVALID_OBJECT : TVX_NO_ERROR);
    return tag;
  };
  EXPECT_EQ(tagOf(cylinder.tag, 105), cylinder.edges[1]);
  EXPECT_EQ(tagOf(sphere.tag, 101), sphere.faces[0]);
  EXPECT_EQ(tagOf(sphere.tag, 102), 0u);
  EXPECT_EQ(tagOf(sphere.faces[0], 101), 0u);

  int identifier = 0;
  EXPECT_EQ(TVX_AskPsNodeId(cylinder.tag, cylinder.edges[0], identifier), TVX_NO_ERROR);
  EXPECT_EQ(identifier, 104);
  // The face exists but belongs to the other body. The call must refuse it and also clear the 104
  // left by the call before.
  EXPECT_EQ(TVX_AskPsNodeId(sphere.tag, cylinder.faces[0], identifier), TVX_INVALID_OBJECT);
  EXPECT_EQ(identifier, 0);
}

}  // namespace
}  // namespace Tessra
