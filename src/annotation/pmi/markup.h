// The texts of frames, datum feature symbols and balloons, in NX's markup: codes in angle brackets
// that stand for symbols and for the lines of a frame.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessra {

class IPmiBalloon;
class IPmiFcf;

// "<&70><+><&10><+><O>0.05<M><+>A<+><&90>": all the rows, as one line.
std::string ComposeFrameText(const IPmiFcf& fcf);

std::string ComposeDatumText(std::string_view label);

std::vector<std::string> ComposeBalloonLines(const IPmiBalloon& balloon);

}  // namespace Tessra
