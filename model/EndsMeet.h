// When two ends of the drawing meet. A closed contour, the chains the offsets walk and
// the joins of their members all ask this one question, so that what one of them takes
// for a corner the others do too.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace geom {

// Ends dx, dy apart (machine units) meet where they coincide, or where both differences
// lie below the tolerance: the program's end tolerance, which lets a drawing whose
// corners were snapped a few units apart still close.
inline bool EndsMeet(int64_t dx, int64_t dy, int64_t tol) {
  return (dx == 0 && dy == 0) || (std::llabs(dx) < tol && std::llabs(dy) < tol);
}

}  // namespace geom
