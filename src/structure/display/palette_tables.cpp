// The palettes that new parts start with.

#include "structure/display/palette_tables.h"

#include <cmath>
#include <string_view>

#include "om/versions.h"

namespace Tessra {
namespace {

struct NamedColor {
  int index;
  RgbLevels levels;
  std::string_view name;
};

// A change of levels alone; the entry at that index keeps the name it has. The index is the
// colour's number, not a position: Nx1Palette uses it as it is, because the background takes
// position 0, while Nx1980Palette subtracts 1.
struct Recolored {
  int index;
  RgbLevels levels;
};

struct Renamed {
  int index;
  std::string_view name;
};

// clang-format off
// V15 has no palette, only these colours.
constexpr RgbLevels kV15Colors[] = {
  {  0,   0, 255}, {  0, 255,   0}, {  0, 255, 255}, {255,   0,   0}, {255,   0, 255},
  {255, 255,   0}, {255, 255, 255}, { 68, 137,  35}, {255, 101, 101}, {137,  63,  63},
  {255, 127,   0}, {114,  12, 132}, {153,   0,   0}, { 51, 170, 119}, {102, 102, 102},
};
// The position gives the number: the constructor of PartColorPalette counts the candidates from 1,
// so {0, 0, 255} is colour 1 and {102, 102, 102} is colour 15. Reordering the rows would renumber
// the colours, and this check would not notice, since it only counts rows.
static_assert(std::size(kV15Colors) == 15);

// NX 3 and NX 5: the names of a cube of six levels a side.
constexpr std::string_view kCubeNames[] = {
  "White",                  "Pale Weak Yellow",      "Pale Dull Yellow",
  "Light Faded Yellow",     "Light Hard Yellow",     "Yellow",
  "Pale Weak Cyan",         "Pale Weak Green",       "Pale Dull Spring",
  "Light Spring Yellow",    "Light Yellow Spring",   "Yellow Yellow Spring",
  "Pale Dull Cyan",         "Pale Dull Teal",        "Pale Dull Green",
  "Light Spring Green",     "Light Hard Spring",     "Spring Spring Yellow",
  "Light Faded Cyan",       "Light Teal Cyan",       "Light Teal Green",
  "Light Faded Green",      "Light Green Spring",    "Spring Spring Green",
  "Light Hard Cyan",        "Light Cyan Teal",       "Light Hard Teal",
  "Light Green Teal",       "Light Hard Green",      "Green Green Spring",
  "Cyan",                   "Cyan Cyan Teal",        "Teal Teal Cyan",
  "Teal Teal Green",        "Green Green Teal",      "Green",
  "Pale Weak Magenta",      "Pale Weak Red",         "Pale Dull Orange",
  "Light Orange Yellow",    "Light Yellow Orange",   "Yellow Yellow Orange",
  "Pale Weak Blue",         "Pale Gray",             "Light Weak Yellow",
  "Light Dull Yellow",      "Medium Faded Yellow",   "Dark Hard Yellow",
  "Pale Dull Azure",        "Light Weak Cyan",       "Light Weak Green",
  "Light Dull Spring",      "Medium Spring Yellow",  "Dark Yellow Spring",
  "Light Azure Cyan",       "Light Dull Cyan",       "Light Dull Teal",
  "Light Dull Green",       "Medium Spring Green",   "Dark Hard Spring",
  "Light Cyan Azure",       "Medium Faded Cyan",     "Medium Teal Cyan",
  "Medium Teal Green",      "Medium Faded Green",    "Dark Green Spring",
  "Cyan Cyan Azure",        "Dark Hard Cyan",        "Dark Cyan Teal",
  "Dark Hard Teal",         "Dark Green Teal",       "Dark Hard Green",
  "Pale Dull Magenta",      "Pale Dull Pink",        "Pale Dull Red",
  "Light Orange Red",       "Light Hard Orange",     "Orange Orange Yellow",
  "Pale Dull Violet",       "Light Weak Magenta",    "Light Weak Red",
  "Light Dull Orange",      "Medium Orange Yellow",  "Dark Yellow Orange",
  "Pale Dull Blue",         "Light Weak Blue",       "Light Gray",
  "Medium Weak Yellow",     "Dark Dull Yellow",      "Dark Faded Yellow",
  "Light Azure Blue",       "Light Dull Azure",      "Medium Weak Cyan",
  "Medium Weak Green",      "Dark Dull Spring",      "Dark Spring Yellow",
  "Light Hard Azure",       "Medium Azure Cyan",     "Dark Dull Cyan",
  "Dark Dull Teal",         "Dark Dull Green",       "Dark Spring Green",
  "Azure Azure Cyan",       "Dark Cyan Azure",       "Dark Faded Cyan",
  "Dark Teal Cyan",         "Dark Teal Green",       "Dark Faded Green",
  "Light Faded Magenta",    "Light Pink Magenta",    "Light Pink Red",
  "Light Faded Red",        "Light Red Orange",      "Orange Orange Red",
  "Light Violet Magenta",   "Light Dull Magenta",    "Light Dull Pink",
  "Light Dull Red",         "Medium Orange Red",     "Dark Hard Orange",
  "Light Violet Blue",      "Light Dull Violet",     "Medium Weak Magenta",
  "Medium Weak Red",        "Dark Dull Orange",      "Dark Orange Yellow",
  "Light Faded Blue",       "Light Dull Blue",       "Medium Weak Blue",
  "Dark Gray",              "Dark Weak Yellow",      "Obscure Dull Yellow",
  "Light Blue Azure",       "Medium Azure Blue",     "Dark Dull Azure",
  "Dark Weak Cyan",         "Dark Weak Green",       "Obscure Dull Spring",
  "Azure Azure Blue",       "Dark Hard Azure",       "Dark Azure Cyan",
  "Obscure Dull Cyan",      "Obscure Dull Teal",     "Obscure Dull Green",
  "Light Hard Magenta",     "Light Magenta Pink",    "Light Hard Pink",
  "Light Red Pink",         "Light Hard Red",        "Red Red Orange",
  "Light Magenta Violet",   "Medium Faded Magenta",  "Medium Pink Magenta",
  "Medium Pink Red",        "Medium Faded Red",      "Dark Red Orange",
  "Light Hard Violet",      "Medium Violet Magenta", "Dark Dull Magenta",
  "Dark Dull Pink",         "Dark Dull Red",         "Dark Orange Red",
  "Light Blue Violet",      "Medium Violet Blue",    "Dark Dull Violet",
  "Dark Weak Magenta",      "Dark Weak Red",         "Obscure Dull Orange",
  "Light Hard Blue",        "Medium Faded Blue",     "Dark Dull Blue",
  "Dark Weak Blue",         "Obscure Gray",          "Obscure Weak Yellow",
  "Blue Blue Azure",        "Dark Blue Azure",       "Dark Azure Blue",
  "Obscure Dull Azure",     "Obscure Weak Cyan",     "Obscure Weak Green",
  "Magenta",                "Magenta Magenta Pink",  "Pink Pink Magenta",
  "Pink Pink Red",          "Red Red Pink",          "Red",
  "Magenta Magenta Violet", "Dark Hard Magenta",     "Dark Magenta Pink",
  "Dark Hard Pink",         "Dark Red Pink",         "Dark Hard Red",
  "Violet Violet Magenta",  "Dark Magenta Violet",   "Dark Faded Magenta",
  "Dark Pink Magenta",      "Dark Pink Red",         "Dark Faded Red",
  "Violet Violet Blue",     "Dark Hard Violet",      "Dark Violet Magenta",
  "Obscure Dull Magenta",   "Obscure Dull Pink",     "Obscure Dull Red",
  "Blue Blue Violet",       "Dark Blue Violet",      "Dark Violet Blue",
  "Obscure Dull Violet",    "Obscure Weak Magenta",  "Obscure Weak Red",
  "Blue",                   "Dark Hard Blue",        "Dark Faded Blue",
  "Obscure Dull Blue",      "Obscure Weak Blue",     "Black",
};
// CubePalette reads one name for each k below 216 without a bounds check, so a missing name would
// make it read past the end. The order matters as much: blue changes fastest, then red, then
// green. Name 6 belongs to {255, 255, 0}, name 31 to {0, 255, 255} and name 37 to {255, 204, 255}.
static_assert(std::size(kCubeNames) == 216);

// NX 1 has the cube too, but begins with colours of its own and differs here and there.
constexpr NamedColor kNx1FirstColors[] = {
  { 1, { 61,  94, 202}, "Blue"},     { 2, { 71, 155,  34}, "Green"},
  { 3, { 51, 173, 183}, "Cyan"},     { 4, {184,  47,  27}, "Red"},
  { 5, {199,  71, 167}, "Magenta"},  { 6, {185, 167,  43}, "Yellow"},
  { 7, {208, 208, 208}, "White"},    { 8, { 94, 120,  32}, "Olive"},
  { 9, {211, 131, 129}, "Pink"},     {10, {148,  87,  34}, "Brown"},
  {11, {214, 137,  80}, "Orange"},   {12, {141,  74, 205}, "Purple"},
  {13, {160,  36,  33}, "Dark-Red"}, {14, { 45, 171, 136}, "Aquamarine"},
  {15, {102, 102, 102}, "Gray"},
};
// Each row is placed by its own index, so the order of the rows is free, but two rows of one index
// would pass this count and the later would win. The indexes run from 1 to 15 and push out the
// start of the cube: entry 1 is a blue here and not white, and entry 6 is {185, 167, 43} and not
// full yellow.
static_assert(std::size(kNx1FirstColors) == 15);

// Entries 37 and 42 bring back the white and the full yellow that the first 15 colours displace
// from 1 and 6; the cube alone would have {255, 204, 255} and {255, 204, 0} there. Other rows
// shift a cube colour, such as 98 from {51, 153, 204} to {115, 182, 215}.
constexpr Recolored kNx1Levels[] = {
  { 37, {255, 255, 255}}, { 42, {255, 255,   0}}, { 98, {115, 182, 215}},
  {101, { 51, 173,  78}}, {113, {215, 129, 103}}, {119, {164,  83,  37}},
  {134, { 94, 131, 208}}, {136, { 51, 119, 104}}, {138, { 69,  80,  20}},
  {143, { 39, 145, 128}}, {144, { 61, 120,  33}}, {161, {192,  41,  41}},
  {166, {139,  71, 135}}, {170, { 49,  68, 183}}, {171, { 85,  48, 185}},
  {178, { 48, 100, 186}},
};
static_assert(std::size(kNx1Levels) == 16);

// Some rows keep plain names apart: entry 3 is called Cyan in NX 1, and the cube's Cyan at 31
// becomes Pure Cyan. Entries 20 and 21 swap their cube names. The three cube names of more than 20
// characters, at 158, 187 and 193, are cut to 20, which is why they end in mid-word.
constexpr Renamed kNx1Names[] = {
  { 20, "Light Teal Green"},     { 21, "Light Teal Cyan"},     { 31, "Pure Cyan"},
  { 36, "Pure Green"},           { 37, "Pure White"},          { 42, "Pure Yellow"},
  { 79, "Pale Dark Violet"},     { 83, "Medium Faded Orange"}, { 84, "Dark Hard Orange"},
  {119, "Medium Dark Red"},      {121, "Light Vivid Blue"},    {132, "Obscure Dark Yellow"},
  {158, "Medium Violet Magent"}, {164, "Medium Vivid Blue"},   {165, "Dark Blue Violet"},
  {181, "Pure Magenta"},         {182, "Medium Magenta Pink"}, {183, "Pale Pink Magenta"},
  {184, "Pale Pink Red"},        {186, "Pure Red"},            {187, "Magenta Magenta Viol"},
  {193, "Violet Violet Magent"}, {211, "Pure Blue"},           {216, "Pure Black"},
};
// A name does not identify an entry: 84 becomes Dark Hard Orange, which 120 is called as well, and
// 165 becomes Dark Blue Violet like 206. Only the index is unique.
static_assert(std::size(kNx1Names) == 24);

// From NX 7.
constexpr NamedColor kNx7Colors[] = {
  {  1, {255, 255, 255}, "White"},             {  2, {255, 250, 191}, "Pale Lemon"},
  {  3, {255, 245, 167}, "Medium Lemon"},      {  4, {255, 242, 131}, "Strong Lemon"},
  {  5, {255, 240, 126}, "Medium Yellow"},     {  6, {255, 255,   0}, "Yellow"},
  {  7, {225, 245, 255}, "Pale Sky"},          {  8, {215, 255, 199}, "Pale Green"},
  {  9, {204, 255, 153}, "Pale Lime"},         { 10, {204, 255, 102}, "Medium Lime"},
  { 11, {204, 255,  51}, "Lime"},              { 12, {255, 232,  98}, "Deep Lemon"},
  { 13, {189, 255, 255}, "Pale Cyan"},         { 14, {153, 255, 202}, "Pale Emerald"},
  { 15, {242, 242, 242}, "Powder Gray"},       { 16, {221, 235, 214}, "Pale Spring"},
  { 17, {255, 240, 169}, "Pale Yellow"},       { 18, {220, 227, 154}, "Strong Pistachio"},
  { 19, {153, 255, 255}, "Medium Cyan"},       { 20, {114, 255, 205}, "Medium Emerald"},
  { 21, {220, 239, 237}, "Pale Aqua"},         { 22, {208, 232, 213}, "Pale Mint"},
  { 23, {193, 193, 144}, "Pale Khaki"},        { 24, {207, 222, 107}, "Deep Pistachio"},
  { 25, { 78, 255, 255}, "Strong Cyan"},       { 26, {192, 227, 223}, "Medium Aqua"},
  { 27, {175, 219, 219}, "Pale Turquoise"},    { 28, {203, 230, 200}, "Medium Spring"},
  { 29, { 51, 255,  51}, "Strong Green"},      { 30, {188, 237,  52}, "Strong Lime"},
  { 31, {  0, 255, 255}, "Cyan"},              { 32, {195, 224, 241}, "Medium Sky"},
  { 33, {159, 213, 210}, "Strong Aqua"},       { 34, {180, 219, 190}, "Medium Mint"},
  { 35, {153, 255, 102}, "Medium Green"},      { 36, {  0, 255,   0}, "Green"},
  { 37, {249, 215, 231}, "Pale Pink"},         { 38, {255, 215, 210}, "Pale Salmon"},
  { 39, {255, 204, 153}, "Pale Orange"},       { 40, {251, 199, 160}, "Medium Peach"},
  { 41, {255, 192,  76}, "Medium Orange"},     { 42, {255, 202,   0}, "Deep Yellow"},
  { 43, {202, 199, 228}, "Pale Lavender"},     { 44, {204, 204, 204}, "Light Gray"},
  { 45, {240, 204, 134}, "Pale Brown"},        { 46, {255, 220,  58}, "Strong Yellow"},
  { 47, {204, 204,  51}, "Medium Olive"},      { 48, {230, 219,  73}, "Pale Olive"},
  { 49, {207, 215, 232}, "Pale Ice"},          { 50, {223, 223, 223}, "Ash Gray"},
  { 51, {232, 236, 216}, "Pale Pistachio"},    { 52, {227, 211, 157}, "Pale Gold"},
  { 53, {225, 194,  72}, "Medium Gold"},       { 54, {158, 202,  61}, "Pale Leaf"},
  { 55, {102, 204, 255}, "Medium Cornflower"}, { 56, { 96, 205, 210}, "Deep Aqua"},
  { 57, {195, 225, 190}, "Pale Pine"},         { 58, {227, 232, 134}, "Medium Pistachio"},
  { 59, {169, 227,   0}, "Deep Lime"},         { 60, {102, 204,   0}, "Deep Green"},
  { 61, {153, 204, 255}, "Pale Cornflower"},   { 62, {  0, 207, 207}, "Deep Cyan"},
  { 63, {171, 214, 160}, "Strong Spring"},     { 64, {156, 208, 126}, "Deep Spring"},
  { 65, {160, 212, 168}, "Medium Pine"},       { 66, {136, 187, 112}, "Strong Pine"},
  { 67, {152, 201, 235}, "Strong Sky"},        { 68, {154, 207, 168}, "Strong Mint"},
  { 69, {  0, 205, 134}, "Strong Emerald"},    { 70, {183, 207, 195}, "Pale Sea"},
  { 71, {110, 179,  97}, "Pale Forest"},       { 72, {120, 192, 140}, "Deep Mint"},
  { 73, {255, 169, 255}, "Pale Magenta"},      { 74, {245, 212, 185}, "Pale Peach"},
  { 75, {255, 153, 153}, "Strong Salmon"},     { 76, {246, 160,  73}, "Pale Carrot"},
  { 77, {255, 153,  51}, "Strong Orange"},     { 78, {255, 153,   0}, "Orange"},
  { 79, {179, 195, 224}, "Medium Ice"},        { 80, {221, 218, 201}, "Pale Stone"},
  { 81, {207, 154, 156}, "Pale Maroon"},       { 82, {201, 151, 101}, "Medium Coral"},
  { 83, {204, 153,  51}, "Medium Brown"},      { 84, {171, 152,  82}, "Strong Gold"},
  { 85, {154, 186, 214}, "Pale Midnight"},     { 86, {151, 149, 197}, "Strong Lavender"},
  { 87, {153, 153, 153}, "Silver Gray"},       { 88, {196, 191, 165}, "Medium Stone"},
  { 89, {155, 144,   0}, "Strong Olive"},      { 90, {178, 177, 103}, "Medium Khaki"},
  { 91, {137, 182, 255}, "Pale Blue"},         { 92, {102, 153, 204}, "Deep Ice"},
  { 93, {132, 173, 155}, "Medium Sea"},        { 94, { 55, 170, 136}, "Pale Moss"},
  { 95, {141, 148,  52}, "Strong Khaki"},      { 96, {118, 159,  42}, "Medium Leaf"},
  { 97, { 51, 153, 255}, "Strong Cornflower"}, { 98, {  0, 157, 217}, "Medium Azure"},
  { 99, { 37, 159, 165}, "Pale Teal"},         {100, {  0, 150, 111}, "Medium Moss"},
  {101, { 51, 153,  51}, "Medium Forest"},     {102, { 72, 144, 106}, "Strong Sea"},
  {103, {  0, 153, 255}, "Cornflower"},        {104, {  0, 176, 240}, "Pale Azure"},
  {105, {  0, 153, 153}, "Medium Teal"},       {106, {  0, 172, 101}, "Deep Emerald"},
  {107, { 94, 133,  63}, "Deep Pine"},         {108, {  0, 153,   0}, "Emerald"},
  {109, {245, 191, 216}, "Medium Pink"},       {110, {255, 179, 180}, "Medium Salmon"},
  {111, {255, 144, 144}, "Pale Red"},          {112, {255, 102, 102}, "Medium Red"},
  {113, {246, 160, 104}, "Deep Peach"},        {114, {255, 102,   0}, "Deep Orange"},
  {115, {181, 181, 255}, "Pale Purple"},       {116, {211, 159, 200}, "Pale Fuchsia"},
  {117, {204, 102, 153}, "Pale Plum"},         {118, {247, 175, 132}, "Strong Peach"},
  {119, {230, 123,  18}, "Medium Carrot"},     {120, {210, 107,  55}, "Strong Coral"},
  {121, {192, 210, 225}, "Pale Steel"},        {122, {173, 168, 212}, "Medium Lavender"},
  {123, {177, 177, 177}, "Smoke Gray"},        {124, {153, 102, 102}, "Medium Maroon"},
  {125, {153, 102,  51}, "Brown"},             {126, {111, 104,   0}, "Deep Olive"},
  {127, {114, 106, 255}, "Medium Purple"},     {128, {102, 102, 204}, "Pale Violet"},
  {129, {152, 170, 175}, "Medium Steel"},      {130, {102, 102, 102}, "Granite Gray"},
  {131, {102, 102,  51}, "Deep Khaki"},        {132, { 78,  97,   0}, "Deep Leaf"},
  {133, {130, 182, 196}, "Medium Turquoise"},  {134, { 51, 102, 204}, "Medium Royal"},
  {135, { 54,  96, 146}, "Strong Steel"},      {136, {  0,  88,  40}, "Strong Moss"},
  {137, { 51, 102,  51}, "Deep Sea"},          {138, { 74, 115,  27}, "Strong Leaf"},
  {139, { 65,  96, 255}, "Medium Blue"},       {140, { 49, 133, 155}, "Strong Turquoise"},
  {141, {  0, 102, 153}, "Strong Azure"},      {142, {  0, 102, 102}, "Strong Teal"},
  {143, { 28,  73,   3}, "Deep Forest"},       {144, {  0, 102,   0}, "Strong Forest"},
  {145, {255, 109, 255}, "Medium Magenta"},    {146, {255,  58, 225}, "Strong Magenta"},
  {147, {255,  48,  48}, "Deep Red"},          {148, {255, 139, 139}, "Deep Salmon"},
  {149, {217,  86,  76}, "Pale Crimson"},      {150, {234, 110, 165}, "Deep Pink"},
  {151, {211, 189, 171}, "Pale Tan"},          {152, {204,  51, 204}, "Deep Magenta"},
  {153, {182, 146, 110}, "Strong Tan"},        {154, {179, 129,  93}, "Deep Tan"},
  {155, {204,  51,  51}, "Medium Crimson"},    {156, {156, 116,  41}, "Deep Gold"},
  {157, {209, 179, 158}, "Pale Coral"},        {158, {166, 163, 196}, "Pale Indigo"},
  {159, {125, 125, 125}, "Medium Gray"},       {160, {153,  51, 102}, "Strong Plum"},
  {161, {153,  51,  51}, "Strong Maroon"},     {162, {102,  51,   0}, "Deep Brown"},
  {163, {198, 168, 141}, "Medium Tan"},        {164, {102,  51, 204}, "Purple"},
  {165, {118, 106, 150}, "Medium Indigo"},     {166, { 81,  31, 127}, "Medium Violet"},
  {167, {109,  45,  10}, "Deep Carrot"},       {168, { 73,  69,  46}, "Deep Stone"},
  {169, { 51,  51, 255}, "Strong Blue"},       {170, {152, 176, 216}, "Strong Ice"},
  {171, {128, 162, 180}, "Medium Midnight"},   {172, { 62,  51,  84}, "Deep Indigo"},
  {173, { 51,  51,  51}, "Dark Gray"},         {174, { 41,  36,  34}, "Deep Umber"},
  {175, {  0,  68, 255}, "Deep Cornflower"},   {176, { 56, 120, 192}, "Pale Royal"},
  {177, { 32,  88, 103}, "Deep Turquoise"},    {178, {  0,  63,  94}, "Deep Azure"},
  {179, {  0,  71,  64}, "Deep Teal"},         {180, {  0,  58,   0}, "Deep Moss"},
  {181, {255,   0, 255}, "Magenta"},           {182, {255,  81,  81}, "Strong Red"},
  {183, {177, 117, 147}, "Medium Fuchsia"},    {184, {144,  50, 106}, "Strong Fuchsia"},
  {185, {238, 149, 189}, "Strong Pink"},       {186, {255,   0,   0}, "Red"},
  {187, {134, 115,  97}, "Pale Umber"},        {188, {192,  48, 164}, "Medium Plum"},
  {189, {164, 102,   0}, "Strong Brown"},      {190, {144,  80,   7}, "Strong Carrot"},
  {191, {147, 139, 100}, "Strong Stone"},      {192, {172,  55,  19}, "Deep Coral"},
  {193, {122, 115, 181}, "Deep Lavender"},     {194, { 92,  73, 128}, "Strong Indigo"},
  {195, { 95,  80,  69}, "Medium Umber"},      {196, { 65,  55,  50}, "Strong Umber"},
  {197, {126,   0,   0}, "Deep Crimson"},      {198, {153,   0,   0}, "Strong Crimson"},
  {199, {102,   0, 255}, "Strong Purple"},     {200, {102,   0, 204}, "Deep Purple"},
  {201, { 76,  76,  76}, "Iron Gray"},         {202, { 66,  25,  66}, "Deep Fuchsia"},
  {203, {101,   0,  68}, "Deep Plum"},         {204, {102,   0,   0}, "Deep Maroon"},
  {205, { 86, 177, 255}, "Deep Sky"},          {206, {  0,  57, 154}, "Strong Royal"},
  {207, { 42,  73, 114}, "Strong Midnight"},   {208, { 57,  17,  85}, "Strong Violet"},
  {209, { 36,   0,  36}, "Deep Violet"},       {210, { 12,  12,  12}, "Charcoal Gray"},
  {211, {  0,   0, 255}, "Blue"},              {212, {  0,   0, 192}, "Deep Blue"},
  {213, { 36,  64,  97}, "Deep Steel"},        {214, { 18,  40, 109}, "Deep Royal"},
  {215, { 15,  36,  62}, "Deep Midnight"},     {216, {  0,   0,   0}, "Black"},
};
// Nx7Palette appends the rows in order, and Find takes the position of an entry for its index less
// one, so the rows have to be complete and sorted. With one row missing, every later colour would
// be found under the index before its own. This check catches a lost row but not two that are
// swapped.
static_assert(std::size(kNx7Colors) == 216);

// What NX 1980 changes in them.
constexpr Recolored kNx1980Levels[] = {
  { 71, {100, 192,  84}}, { 76, {255, 159,  64}}, { 84, {156, 142,  97}},
  { 92, { 85, 153, 221}}, { 99, { 58, 139, 143}}, {117, {187, 119, 153}},
  {120, {185, 115,  81}}, {129, {156, 168, 171}}, {131, { 94,  94,  60}},
  {134, { 77, 109, 179}}, {135, { 69,  97, 131}}, {140, { 66, 123, 138}},
  {149, {240,  67,  53}}, {160, {136,  68, 102}}, {161, {136,  68,  68}},
  {171, {133, 160, 175}}, {176, { 79, 122, 170}}, {184, {129,  65, 103}},
  {191, {139, 134, 107}},
};
static_assert(std::size(kNx1980Levels) == 19);
// clang-format on

using Palette = std::vector<PaletteColor>;

// Room for every colour and NX 1's background, so that filling it moves none.
Palette EmptyPalette() {
  Palette palette;
  palette.reserve(kPaletteSize + 1);
  return palette;
}

// Builds entries 1 to 216 from k, which works as a number of three digits in base 6: green is the
// first digit, red the middle one and blue the last. Digit 0 stands for the full level and 5 for
// none, so the palette runs from white to black. For k = 97 the digits are 2, 4 and 1, hence green
// 153, red 51 and blue 204, which is entry 98, Medium Azure Cyan.
Palette CubePalette() {
  const auto level = [](int step) { return 255 - 51 * (step % 6); };
  Palette palette = EmptyPalette();
  for (int k = 0; k < kPaletteSize; ++k) {
    // Red comes before green here although green is the slower digit. Exchanging the two would
    // part the colours from their names: k = 30 is cyan, {0, 255, 255}, and would turn into {255,
    // 0, 255} while still being called Cyan.
    const RgbLevels levels = {level(k / 6), level(k / 36), level(k)};
    palette.push_back(PaletteColor::FromLevels(k + 1, levels, kCubeNames[k]));
  }
  return palette;
}

// Starts from the cube and overwrites it in layers. The result has 217 entries, and position and
// index are the same number in all of them, which the three loops rely on. Entry 119 passes
// through two layers: the cube's {204, 102, 51}, Medium Orange Red, first becomes {164, 83, 37}
// and then gets the name Medium Dark Red.
Palette Nx1Palette() {
  Palette palette = CubePalette();
  // Has to come before the loops, since it moves every colour up by one place: colour 1 goes from
  // position 0 to 1. Index 0 also keeps the background out of matching, as PartColorPalette makes
  // candidates only of entries above 0.
  palette.insert(palette.begin(), PaletteColor::FromLevels(0, {0, 0, 0}, "Background"));
  for (const auto& [index, levels, name] : kNx1FirstColors) {
    palette[index] = PaletteColor::FromLevels(index, levels, name);
  }
  for (const auto& [index, levels] : kNx1Levels) {
    // The name is read from the very entry that is being replaced. This works because FromLevels
    // copies it into a new string before the assignment touches the old one. Building the entry
    // anew also derives the fractions from the new levels; setting the levels alone would leave
    // the cube's fractions to be written.
    palette[index] = PaletteColor::FromLevels(index, levels, palette[index].name);
  }
  for (const auto& [index, name] : kNx1Names) palette[index].name = name;
  return palette;
}

// Takes nothing from the cube, yet the eight corners of the colour space keep their numbers: white
// 1, yellow 6, cyan 31, green 36, magenta 181, red 186, blue 211 and black 216. There is no
// background, so colour 1 is at position 0.
Palette Nx7Palette() {
  Palette palette = EmptyPalette();
  for (const auto& [index, levels, name] : kNx7Colors) {
    palette.push_back(PaletteColor::FromLevels(index, levels, name));
  }
  return palette;
}

// Here the fractions have seven decimals and the levels are cut from them, which leaves many a
// level one below the table's.
Palette Nx1980Palette() {
  Palette palette = Nx7Palette();
  // Colour 71 is at position 70, as in the NX 7 palette. Only the levels change, which leaves the
  // fractions of these entries out of date until the next loop, so that one has to come after.
  for (const auto& [index, levels] : kNx1980Levels) palette[index - 1].levels = levels;
  for (PaletteColor& color : palette) {
    for (size_t i = 0; i < 3; ++i) {
      // Scales, rounds and scales back: level 159 gives 6235294.12, rounded to 6235294, and so the
      // fraction 0.6235294, a little less than 159 / 255. Level 64 gives 2509803.92, which rounds
      // up to 0.2509804.
      color.fractions[i] = std::round(color.levels[i] * 1e7 / 255) / 1e7;
      // The cast drops the decimals: 0.6235294 * 255 is 158.999997 and becomes 158, while
      // 0.2509804 * 255 is 64.000002 and stays 64. Entry 76 thus goes from {255, 159, 64} to {255,
      // 158, 64}. The fraction has to be taken first, because this overwrites the level it comes
      // from.
      color.levels[i] = static_cast<int32_t>(color.fractions[i] * 255.0);
    }
  }
  return palette;
}

}  // namespace

// The array is static, so the span stays valid for the whole run. PartColorPalette uses the rows
// as candidates for matching, not as entries.
std::span<const RgbLevels> V15Colors() { return kV15Colors; }

// Tests the generations from the newest down, and the order must stay: a part of NX 1980 would
// pass the test for NX 7 too. A version between those two fails the first test and gets the NX 7
// palette. Each call builds a new vector, so a part can change its colours without touching those
// of another.
std::vector<PaletteColor> BuiltInPalette(int version) {
  if (version >= kNx1980) return Nx1980Palette();
  if (version >= kNx7) return Nx7Palette();
  if (version >= kNx3) return CubePalette();
  // An empty palette is a valid result: V15 gets it, as does any other version below NX 3 except
  // NX 1. Find then returns null for every index.
  return version == kNx1 ? Nx1Palette() : Palette();
}

}  // namespace Tessra
