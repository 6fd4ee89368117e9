#pragma once

#include "Random.h"
#include "Seas.h"
#include "Symmetry.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// The sea lanes laid so far, each route drawn by hand (DrawnRoute) and laid
// at every image of the symmetry: never three cells wide, and, unless told
// otherwise, never along the lanes laid before or along its own images.
class LaneLayer {
public:
    LaneLayer(const Seas& seas, int width, int height, const SymmetryGroup& symmetry);

    const std::vector<std::uint8_t>& lanes() const { return lane_; }
    bool any() const { return any_; }
    bool bodyHasLane(int body) const { return bodyHasLane_[body] != 0; }
    // The cells the last route laid, with its images.
    const std::vector<int>& laidNow() const { return laidNow_; }
    // Every cell laid so far, in map order.
    std::vector<int> laidSoFar() const;

    // The route's first part, up to where its images meet it: a route
    // between a landmass and its own image is laid as one line that its
    // images finish.
    std::vector<int> upToItsImages(const std::vector<int>& route);

    // Lays the route, two cells wide in stretches where the sea is open, or else one,
    // unless it would run along the lanes before or its own images, or
    // make a lane three cells wide. Whether it was laid.
    bool lay(const std::vector<int>& route, Random& random);
    // Lays the route whatever it comes beside, but never three cells wide:
    // as many of its first cells as fit.
    void layAtLeastItsStart(const std::vector<int>& route, Random& random);

private:
    std::vector<int> withBroadStretches(const std::vector<int>& line, Random& random) const;
    bool fullSquare(int x, int y) const;
    bool place(const std::vector<int>& cells, bool keepApart);

    const Seas& seas_;
    int width_;
    int height_;
    const SymmetryGroup& symmetry_;
    std::vector<std::uint8_t> lane_;
    std::vector<std::uint8_t> trial_;  // the route being tried: 1 its own cells, 2 its images
    std::vector<std::uint8_t> bodyHasLane_;
    std::vector<int> laidNow_;
    bool any_ = false;
};

}  // namespace arvenna
