#pragma once
// Text over graphics into one picture: the same code for the window and the
// headless runner.
#include "screen/frame.hpp"

namespace kal {

class GraphicsLayer;
class TextLayer;
class Fonts;

void compose(const GraphicsLayer& g, const TextLayer& t, Fonts& fonts, Frame& out);

}  // namespace kal
