// Failure flags of the constructions: a builder sets its flag to 1 when it could not
// make its object (the work slot is then left free) and to 0 when it did; the caller
// tests the flag right after the call and clears it.
#pragma once

extern bool invalidparabola;      // DrawObjectClass::SpineUsing3Points
extern bool invalidroutparabola;  // DrawObjectClass::RoutSpineUsing3Points
extern bool invalidarc;           // DrawObjectClass::ArcUsing3Points
// The polygon centroid: the polygon has no area (fewer than three vertices, or its
// vertices on one line); the centroid functions then give the mean of the vertices.
extern bool invalidcentroid;
