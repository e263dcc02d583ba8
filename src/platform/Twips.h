#pragma once

namespace vornel {

// A window length given in twips, in pixels: 15 twips to the pixel.
constexpr int twips(int t) { return t / 15; }

}  // namespace vornel
