// What the clearance guard left out of the offsets a command made, by reason, for the
// command to tell the user.
#pragma once

#include <cstdint>

namespace toolpath {

struct LeftOut {
  // Pieces that would bring the tool nearer to the drawing than its radius.
  int32_t nearer = 0;
  // Pieces that keep clear of the drawing but lie on the other side of the contour than
  // the chain was offset on.
  int32_t otherside = 0;
  // Offsets of an open chain whose clicks all lay on a member or beyond a free end, so
  // that none tells which side of the chain the tool goes.
  int32_t unsided = 0;

  int32_t Total() const { return nearer + otherside + unsided; }
  LeftOut& operator+=(const LeftOut& o) {
    nearer += o.nearer;
    otherside += o.otherside;
    unsided += o.unsided;
    return *this;
  }
};

}  // namespace toolpath
