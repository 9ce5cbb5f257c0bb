// The ".cad" project file: its text, written byte for byte, its bounded reading into
// records and links, and its checksum. Everything here works on text in memory; the
// main window's commands (ProjectSave.cpp, ProjectOpen.cpp, ProjectMerge.cpp) move the
// text to and from disk and apply it to the live stores.
//
// Layout, every line ending in CR LF except the last:
//   header            "%d %f %d %f %f %d %d %d"  kind thickness colour width height smooth 11746 cost
//   "1111111 "        then one record line per drawing object of type 2 to 6, then
//                     one line "4444444 " + record line per outline an offset removed
//                     (only when there are any: a reader that does not know them skips
//                     them as it skips every line of another leading number)
//   "7777777 "        then one record line per rout element
//   "8888888 "        then one link line "%d " per drawing object (-1 unrouted)
//   "9999999 "        then the checksum "%d", without a line end
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/ObjectRecord.h"
#include "platform/Pages.h"
#include "platform/Types.h"

constexpr int32_t ObjectSectionMarker = 1111111;
constexpr int32_t RoutSectionMarker = 7777777;
constexpr int32_t LinkSectionMarker = 8888888;
constexpr int32_t EndMarker = 9999999;
// The leading number of a line of the object section that holds, after it, the record
// line of a line or arc an offset removed from the drawing (OffsetChainState).
constexpr int32_t RemovedOutlineMarker = 4444444;
constexpr int32_t ProjectFileStamp = 11746;
// Lines are taken the way a 255-byte line buffer takes them: at most 254 characters at
// a time, the rest of a longer line being the next line.
constexpr int ProjectLineBuffer = 255;
// The largest link value that routes an object.
constexpr int32_t LargestLink = 99999;
// What the tap field holds. A point carries its thread tap number, or, made by a lathe
// drilling cycle, the dwell between its pecks in microseconds; a line carries a tap
// number too (the DXF import gives it the tap chosen), or, made by a lathe tapping or
// threading cycle, the spindle rotation of its cut in sixtieths of a degree, stored as
// RotationCodeBase + rotation for a positive rotation and -RotationCodeBase + rotation
// for any other, the rotation's size under RotationCodeBase (its return cut stores the
// negated code).
constexpr int32_t LargestTap = 18;
constexpr int32_t ShortestDwell = 10000;
constexpr int32_t LongestDwell = 999999999;
constexpr int32_t RotationCodeBase = 1000000000;
constexpr int32_t LargestRotationCode = 1999999999;

// Whether a record of the type may hold the tap value: what the program's own commands
// store there, and nothing else.
bool TapFieldHolds(int32_t type, int32_t tap);

// The first line of a project file (the stamp and the cost setting are written, never read).
struct ProjectHeader {
  int32_t materialkind = 0;
  double materialthickness = 0;
  int32_t materialcolour = 0;
  double workwidthcm = 0;
  double workheightcm = 0;
  int32_t smoothedges = 0;
  int32_t costsetting = -1;
};

// What a project file holds, read with the reader's leniency: unknown lines skipped,
// missing fields 0, a missing section marker leaving the reader in the section before.
struct ProjectContents {
  bool hasheader = false;  // the file has a first line
  ProjectHeader header;
  std::vector<ObjectRecord> objects;
  std::vector<ObjectRecord> routs;
  // One entry per link line: the rout element of the object, or -1 when unrouted.
  std::vector<int32_t> links;
  // The lines and arcs offsets removed from the drawing (none in an older file).
  std::vector<ObjectRecord> removedoutlines;
  int32_t linkedcount = 0;  // entries that route their object
};

// Why a file was refused.
enum class ProjectRead { Ok, CannotOpen, Corrupted };

// The text of lines 1 to 8 (everything but the checksum) of the given drawing, into out
// (emptied first; its room is kept), with the lines and arcs of removed that fit the
// stores (MaxObjects of them) after the drawing objects.
void ProjectText(std::string& out, const ProjectHeader& header, const ObjectRecord* objects, int32_t objnum,
                 const ObjectRecord* routs, int32_t tracecnt, const uint8_t* routed, const int32_t* routindex,
                 const std::vector<ObjectRecord>& removed = {});

// The record line of one record ("3 144000 ...\r\n"); empty for types other than 2 to 6.
// Its doubles have the format's decimals (six, twenty for a parabola's coefficients), or
// more where those would not read back as the value held, so that the record reads back
// field for field (unless the line would then grow beyond what the reader takes whole).
std::string ProjectRecordLine(const ObjectRecord& rec);

// Reads the sections of a whole project text. False when the text cannot be taken
// without damage: more records, removed outlines or link lines than the stores hold, a
// link outside the file's rout elements, a tap field the program never stores
// (TapFieldHolds), an integer field beyond the int32 range, a field that is not a finite
// number, or links the program would find broken (a link line beyond the objects that
// routes, an element of another type than its object, a routed keep-out, elements the
// links do not number up to the last).
// With checklinks the links must also hold as the program keeps them (the readers that
// load the drawing ask it; the cost estimate, which reads only the header and the rout
// section, does not).
bool ParseProjectText(std::string_view text, ProjectContents& out, bool checklinks = true);

// What a file's links give its own objects: sound when every link that routes one of
// them names an element of the object's type and neither is a keep-out depth; the
// largest such link, -1 when none routes.
struct ProjectLinks {
  bool sound = true;
  int32_t largest = -1;
};
ProjectLinks OwnLinks(const ProjectContents& file);

// The checksum of a project text: the sum, in extended precision, of every number up to
// and including the first 9999999, truncated to 64 bits and taken as a signed 32-bit
// value; -1 when the text ends before it, holds something that is not a number, or the
// sum is not finite or beyond 64 bits.
int32_t ProjectChecksum(std::string_view text);

// The checksum the text carries: the integer of the line after the first line whose
// integer is 9999999; 0 when there is none.
int32_t StoredProjectChecksum(std::string_view text);

// True when the text's stored checksum equals its computed one.
bool ProjectChecksumVerifies(std::string_view text);

// The buffers every project read goes through: they keep their room from one read to the
// next, so that reading a large project again touches no fresh memory. One read at a
// time uses them (the program has one thread).
std::string& ProjectTextBuffer();
ProjectContents& ProjectReadBuffer();

// Whole-file helpers. An empty path is a file that cannot be opened.
bool ReadWholeFile(const String& path, std::string& text);
// The text of a large file, its room on huge pages (a DXF file of many objects).
using LargeText = std::vector<char, LargeBufferAllocator<char>>;
bool ReadWholeFile(const String& path, LargeText& text);
// Reads, verifies and parses a project file (through ProjectTextBuffer); checklinks as
// for ParseProjectText.
ProjectRead LoadProjectFile(const String& path, ProjectContents& out, bool checklinks = true);
