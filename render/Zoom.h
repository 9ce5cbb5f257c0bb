// The zoom history: the views the zoom commands saved, for Zoom Out to walk back.
#pragma once

struct ZoomState {
  double zoom = 1.0;
  double originx = 0.0;
  double originy = 0.0;
};

constexpr int ZoomHistorySize = 10;
extern ZoomState zoomhistory[ZoomHistorySize];
