// The DXF reader: turns the text of a DXF file into drawing records (points, lines,
// arcs and circles) in machine units, in the file's own orientation; splines and
// ellipses become arcs and lines within SplineTolerance of the curve. Placing and
// mirroring them into the drawing is the import command's part.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/ObjectRecord.h"
#include "platform/Pages.h"

// The records read: room for a full store, on huge pages.
using DxfRecords = std::vector<ObjectRecord, LargeBufferAllocator<ObjectRecord>>;

struct DxfReadSettings {
  double tooldiameter = 0.3175;     // given to every record
  double depth = 0.4;
  int32_t tap = 0;
  size_t maxrecords = MaxObjects;   // more records than this refuse the file
};

// The length unit the coordinates were read in, and what said so.
enum class DxfUnit { Millimetres, Inches, Centimetres, Metres };
enum class DxfUnitSource {
  Insunits,      // the header's $INSUNITS names it
  Measurement,   // the header's $MEASUREMENT names it (inches or millimetres)
  SmallExtents,  // no unit named: inches, as the drawing's extents are at most 17 units
  NoUnit,        // no unit named, extents beyond 17 units: millimetres
  NoExtents,     // no unit named and no extents: millimetres
};

struct DxfReadResult {
  enum Outcome {
    Complete,   // the file was read to its end
    Truncated,  // the file ended before the end of its entities (ENDSEC or EOF)
    TooMany,    // the file holds more objects than the stores take
  };
  Outcome outcome = Complete;
  bool measurementseen = false;  // the header named its unit ("$MEASUREMENT")
  bool inches = false;           // the coordinates were read as inches
  DxfUnit unit = DxfUnit::Millimetres;
  DxfUnitSource unitsource = DxfUnitSource::NoExtents;
  int skippedentities = 0;       // entities left out for numbers out of range or unreadable knots
  // What the file held that the drawing cannot take, counted by entity kind (the name
  // the file gives it; meshes as "POLYLINE mesh"): entities of other kinds and those
  // left out above.
  std::map<std::string, int> passedover;
  // The curves given as arcs and lines that approximate them, counted by entity kind.
  std::map<std::string, int> approximated;
  // The kind of the entity the end of a truncated file cut off, left out; empty when the
  // file ended between entities (or was complete).
  std::string cutoff;
  DxfRecords records;
};

// Largest distance, in machine units, between a spline or an ellipse and the arcs and
// lines it becomes.
constexpr double SplineTolerance = 10.0;

// The sentence that says which unit the file was read in and why, for the import's box.
std::string DxfUnitSentence(const DxfReadResult& r);

// Reads the whole text. Never throws; a file that is no DXF yields no records.
void ReadDxf(std::string_view text, const DxfReadSettings& settings, DxfReadResult& result);
