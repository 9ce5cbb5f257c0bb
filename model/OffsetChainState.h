// The memory of the tool-radius offset between calls: the chain of offset segments
// being built, the sides chosen, the once-per-run warnings and the focus of a window
// offset. The main window holds one instance (offsetchain); the offset, the joins, the
// window offset and the click commands that offset read and reset it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ObjectRecord.h"

struct OffsetChainState {
  // 1 while the segment made by the last call is open: the next call joins onto it.
  bool toolstep = false;
  // Side chosen by the last offset: 1 plus side of a line or outward of an arc,
  // 0 minus side or inward; and the side of the call before, for the side-change test.
  uint8_t offsetside = 0;
  uint8_t prevoffsetside = 0;

  // The last call's source and its segment as the joins left it, with the segment's
  // index in objects.
  ObjectRecord prevsourcerecord = blankrecord;
  ObjectRecord prevoffsetrecord = blankrecord;
  int32_t prevoffsetindex = 0;
  // The chain's first source and first segment, with the segment's index.
  ObjectRecord firstsourcerecord = blankrecord;
  ObjectRecord firstoffsetrecord = blankrecord;
  int32_t firstoffsetindex = 0;
  // Unrounded radius of the first segment when its source was an arc (machine units).
  double firstoffsetradius = 1.0;
  // Segments joined onto the chain after its first one.
  int32_t chainjoincount = 0;
  // Which corner a join of two sources sharing both ends takes; 0 at each chain start.
  uint8_t loopjoinalternate = 0;
  // The end of the previous source, and of the first source, through which the chain
  // came to it (0 start, 1 end, -1 none yet): a later join or the closing uses the
  // other end, so no segment end is moved twice.
  int8_t prevsourcejoinedend = -1;
  int8_t firstsourcejoinedend = -1;

  // The refusal boxes already shown in this command run.
  bool pointoffsetwarned = false;
  bool parabolaoffsetwarned = false;
  bool rotparabolaoffsetwarned = false;

  // Window offset: the object the walk stands on, the focus click in client pixels and
  // the point (machine units) that decides the side of the next offset.
  int32_t chainobj = 0;
  int32_t focuspixx = 0;
  int32_t focuspixy = 0;
  double offsetfocusx = 0;
  double offsetfocusy = 0;

  // The lines and arcs the offsets (by segment or by window) have removed from the
  // drawing since it was begun (Duplicate off): the part is still there, and the milling
  // program's links at depth keep clear of them as of what is drawn. The project file
  // keeps them. At most MaxObjects; a source that finds no room stays as the boundary.
  // An entry that no longer stands for the part (after an undo, or a member moved) only
  // lifts a link that passes it: nothing else reads the list.
  std::vector<ObjectRecord> removedoutlines;

  // Every offset that takes its source out of the drawing asks here first. A line or arc
  // is kept in mind; false, with nothing kept, when the list is full: the source must
  // then stay as the boundary. Other kinds are checked against no link, drawn or removed,
  // and go as they are.
  bool KeepInMindRemoved(const ObjectRecord& source) {
    if (source.type != otLine && source.type != otArc) return true;
    if (removedoutlines.size() >= static_cast<size_t>(MaxObjects)) return false;
    removedoutlines.push_back(source);
    return true;
  }

  // Arming, cancelling or ending a command that offsets: no open segment, no warning
  // shown yet, no previous source or segment.
  void ResetForCommand() {
    toolstep = false;
    pointoffsetwarned = parabolaoffsetwarned = rotparabolaoffsetwarned = false;
    prevsourcerecord = blankrecord;
    prevoffsetrecord = blankrecord;
  }

  // Object i was removed from objects: the kept segment indices above it move down.
  void ObjectRemoved(int32_t i) {
    if (prevoffsetindex > i) --prevoffsetindex;
    if (firstoffsetindex > i) --firstoffsetindex;
  }
};
