/*
 * Holds the ten saved views, each starting at zoom 1.
 */
#include "render/Zoom.h"

ZoomState zoomhistory[ZoomHistorySize];
