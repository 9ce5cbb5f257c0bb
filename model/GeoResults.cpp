/*
 * Owns the single result block and points Geo at it.
 */
#include "model/GeoResults.h"

namespace {
GeometryResults geometryresults;
}  // namespace

GeometryResults* Geo = &geometryresults;
