// The tool-radius offset of one line or arc as the window offset uses it: the offset
// that TForm_Zentova::offsetautosegmentfunc makes, telling what became of the source.
#pragma once

#include <cstdint>

class TForm_Zentova;

namespace toolpath {

// Nothing made (the source has no offset, or the call was refused); a segment made and
// chained; no segment because the source is an arc whose offset collapses and the
// chain's open segment now reaches across it; or such an arc with no open segment
// beside it, which is left as it is.
enum class OffsetMade { kNothing, kSegment, kLeftOut, kCollapsedAlone };

// Offsets f's objects[source] on the side of (px, py) and chains the result, as
// TForm_Zentova::offsetautosegmentfunc does. A collapsed arc with no open segment
// beside it gets its chord moved by the tool radius away from it when chordwhenalone
// (an arc that meets nothing else), else nothing (kCollapsedAlone).
OffsetMade OffsetSegment(TForm_Zentova& f, double px, double py, int32_t source, uint8_t keepsource,
                         uint8_t breakonsidechange, bool chordwhenalone);

}  // namespace toolpath
