#include "model/ProjectFormat.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Splits a text into lines the way a 255-byte line buffer does: a line runs through its
// line feed, and a longer one is cut after 254 characters.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
  bool Next(std::string_view& line) {
    if (p_ >= end_) return false;
    const char* start = p_;
    const char* limit = std::min(end_, p_ + (ProjectLineBuffer - 1));
    while (p_ < limit && *p_ != '\n') ++p_;
    if (p_ < limit) ++p_;  // the line feed belongs to its line
    line = std::string_view(start, p_ - start);
    return true;
  }

 private:
  const char* p_;
  const char* end_;
};

// The leading integer of a text, like atol: blanks skipped, optional sign, digits up to
// the first other character, 0 when there are none. `bad` is set for values beyond int32.
int32_t LeadingInt(std::string_view s, bool& bad) {
  size_t i = 0;
  while (i < s.size() && IsCSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) {
      bad = true;
      return 0;
    }
  }
  if (negative) v = -v;
  if (v > INT32_MAX) {
    bad = true;
    return 0;
  }
  return static_cast<int32_t>(v);
}

// The leading number of a text as the nearest double, 0 when there is none. `bad` is
// set for infinities, not-a-number and values beyond the double range.
double LeadingDouble(std::string_view s, bool& bad) {
  size_t i = 0;
  while (i < s.size() && IsCSpace(s[i])) ++i;
  if (i + 1 < s.size() && s[i] == '+' && s[i + 1] != '-' && s[i + 1] != '+') ++i;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (ec == std::errc::invalid_argument) return 0;
  if (ec != std::errc() || !std::isfinite(v)) {
    bad = true;
    return 0;
  }
  return v;
}

// The fields of one line: the first at its start, each further one after the next blank.
class LineFields {
 public:
  explicit LineFields(std::string_view line) : line_(line) {
    for (size_t i = 0; i < line.size() && count_ < MaxFields; ++i)
      if (line[i] == ' ') starts_[count_++] = i + 1;
  }
  int32_t Int(int k) { return k == 0 ? LeadingInt(line_, bad) : Has(k) ? LeadingInt(Field(k), bad) : 0; }
  double Dbl(int k) { return k == 0 ? LeadingDouble(line_, bad) : Has(k) ? LeadingDouble(Field(k), bad) : 0; }
  bool bad = false;

 private:
  static constexpr int MaxFields = 16;
  bool Has(int k) const { return k <= count_; }
  std::string_view Field(int k) const { return line_.substr(starts_[k - 1]); }
  std::string_view line_;
  size_t starts_[MaxFields] = {};
  int count_ = 0;
};

// Decodes a record line of type 2 to 6 onto a free slot's values.
ObjectRecord DecodeRecord(int32_t type, LineFields& f) {
  ObjectRecord r = blankrecord;
  r.type = type;
  switch (type) {
    case otPoint:
      r.x1 = r.x2 = f.Int(1);
      r.y1 = r.y2 = f.Int(2);
      r.tooldiameter = f.Dbl(3);
      r.depth = f.Dbl(4);
      r.tap = f.Int(5);
      break;
    case otLine:
      r.x1 = f.Int(1), r.y1 = f.Int(2), r.x2 = f.Int(3), r.y2 = f.Int(4);
      r.tooldiameter = f.Dbl(5);
      r.depth = f.Dbl(6);
      r.tap = f.Int(7);
      break;
    case otArc:
      r.xc = f.Int(1), r.yc = f.Int(2), r.x1 = f.Int(3), r.y1 = f.Int(4), r.x2 = f.Int(5), r.y2 = f.Int(6);
      r.r = f.Int(7), r.ti = f.Int(8), r.tf = f.Int(9);
      r.tooldiameter = f.Dbl(10);
      r.depth = f.Dbl(11);
      break;
    case otParabola:
      r.x1 = f.Int(1), r.y1 = f.Int(2), r.xc = f.Int(3), r.yc = f.Int(4), r.x2 = f.Int(5), r.y2 = f.Int(6);
      r.a = f.Dbl(7), r.b = f.Dbl(8), r.c = f.Dbl(9);
      r.tooldiameter = f.Dbl(10);
      r.depth = f.Dbl(11);
      break;
    case otRotatedParabola:
      r.x1 = f.Int(1), r.y1 = f.Int(2), r.xc = f.Int(3), r.yc = f.Int(4), r.x2 = f.Int(5), r.y2 = f.Int(6);
      r.r = f.Int(7), r.ti = f.Int(8), r.tf = f.Int(9);
      r.a = f.Dbl(10), r.b = f.Dbl(11), r.c = f.Dbl(12);
      r.tooldiameter = f.Dbl(13);
      r.depth = f.Dbl(14);
      break;
  }
  if (!TapFieldHolds(r.type, r.tap)) f.bad = true;
  return r;
}

bool IsRecordType(int32_t v) { return v >= otParabola && v <= otPoint; }

// A removed outline's line: the line or arc after the marker into the list. False when
// the list is full or a field cannot be taken; a record of another kind is skipped.
bool TakeRemovedOutline(std::string_view line, std::vector<ObjectRecord>& removed) {
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return true;
  LineFields f(line.substr(blank + 1));
  const int32_t type = f.Int(0);
  if (f.bad) return false;
  if (type != otLine && type != otArc) return true;
  if (removed.size() >= static_cast<size_t>(MaxObjects)) return false;
  removed.push_back(DecodeRecord(type, f));
  return !f.bad;
}

}  // namespace

bool TapFieldHolds(int32_t type, int32_t tap) {
  if (tap >= 0 && tap <= LargestTap) return true;
  switch (type) {
    case otPoint:
      return tap >= ShortestDwell && tap <= LongestDwell;
    case otLine: {
      const int64_t size = tap < 0 ? -int64_t(tap) : int64_t(tap);
      return size >= RotationCodeBase && size <= LargestRotationCode;
    }
    default:
      return false;
  }
}

namespace {

// The most decimals a record's double is ever written with.
constexpr int MostDecimals = 60;

double ReadBack(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

// A double of a record line in fixed notation with the format's decimals, or, when
// exact is set and those decimals would read back as another double (a length converted
// from inches, a parabola's small coefficient), with as many more as it needs to read
// back as it is held.
std::string Fixed(double v, int decimals, bool exact) {
  std::string text = CFormat("%.*f", decimals, v);
  if (!exact || !std::isfinite(v)) return text;
  while (decimals < MostDecimals && ReadBack(text) != v) text = CFormat("%.*f", ++decimals, v);
  return text;
}

std::string RecordLine(const ObjectRecord& r, bool exact) {
  const std::string tool = Fixed(r.tooldiameter, 6, exact), depth = Fixed(r.depth, 6, exact);
  auto coefficients = [&] {
    return Fixed(r.a, 20, exact) + " " + Fixed(r.b, 20, exact) + " " + Fixed(r.c, 20, exact);
  };
  switch (r.type) {
    case otPoint:
      return CFormat("%d %d %d ", r.type, r.x1, r.y1) + tool + " " + depth + CFormat(" %d\r\n", r.tap);
    case otLine:
      return CFormat("%d %d %d %d %d ", r.type, r.x1, r.y1, r.x2, r.y2) + tool + " " + depth +
             CFormat(" %d\r\n", r.tap);
    case otArc:
      return CFormat("%d %d %d %d %d %d %d %d %d %d ", r.type, r.xc, r.yc, r.x1, r.y1, r.x2, r.y2, r.r, r.ti, r.tf) +
             tool + " " + depth + "\r\n";
    case otParabola:
      return CFormat("%d %d %d %d %d %d %d ", r.type, r.x1, r.y1, r.xc, r.yc, r.x2, r.y2) + coefficients() + " " +
             tool + " " + depth + "\r\n";
    case otRotatedParabola:
      return CFormat("%d %d %d %d %d %d %d %d %d %d ", r.type, r.x1, r.y1, r.xc, r.yc, r.x2, r.y2, r.r, r.ti, r.tf) +
             coefficients() + " " + tool + " " + depth + "\r\n";
    default:
      return std::string();
  }
}

}  // namespace

std::string ProjectRecordLine(const ObjectRecord& r) {
  TRACE("ProjectRecordLine");
  // Exact, unless the longer numbers would make a line the reader cuts in two.
  std::string line = RecordLine(r, true);
  if (line.size() > static_cast<size_t>(ProjectLineBuffer - 1)) line = RecordLine(r, false);
  return line;
}

namespace {

// The line that keeps a removed line or arc: the marker, then its record line. Where the
// whole would be longer than a reader takes in one piece (the rest would be read as a
// line of its own), its tool and depth, which the links' check does not use, go as 0.
// Empty for other kinds.
std::string RemovedOutlineLine(const ObjectRecord& r) {
  if (r.type != otLine && r.type != otArc) return std::string();
  const std::string marker = CFormat("%d ", RemovedOutlineMarker);
  std::string line = marker + ProjectRecordLine(r);
  if (line.size() > static_cast<size_t>(ProjectLineBuffer - 1)) {
    ObjectRecord shape = r;
    shape.tooldiameter = shape.depth = 0;
    line = marker + ProjectRecordLine(shape);
  }
  return line;
}

}  // namespace

void ProjectText(std::string& out, const ProjectHeader& h, const ObjectRecord* objects, int32_t objnum,
                 const ObjectRecord* routs, int32_t tracecnt, const uint8_t* routed, const int32_t* routindex,
                 const std::vector<ObjectRecord>& removed) {
  TRACE("ProjectText");
  out.clear();
  const size_t removedcount = std::min(removed.size(), static_cast<size_t>(MaxObjects));
  out.reserve(static_cast<size_t>(objnum + tracecnt) * 96 + static_cast<size_t>(objnum) * 8 + removedcount * 104 +
              256);
  out += CFormat("%d %f %d %f %f %d %d %d\r\n", h.materialkind, h.materialthickness, h.materialcolour,
                 h.workwidthcm, h.workheightcm, h.smoothedges, ProjectFileStamp, h.costsetting);
  out += CFormat("%d \r\n", ObjectSectionMarker);
  for (int32_t i = 0; i < objnum; ++i) out += ProjectRecordLine(objects[i]);
  for (size_t k = 0; k < removedcount; ++k) out += RemovedOutlineLine(removed[k]);
  out += CFormat("%d \r\n", RoutSectionMarker);
  for (int32_t i = 0; i < tracecnt; ++i) out += ProjectRecordLine(routs[i]);
  out += CFormat("%d \r\n", LinkSectionMarker);
  for (int32_t i = 0; i < objnum; ++i) out += CFormat("%d \r\n", routed[i] ? routindex[i] : -1);
  out += CFormat("%d \r\n", EndMarker);
}

namespace {

// The links as the program keeps them: a link only for an object of the file, each
// routed object's element of its own type and neither of them a keep-out depth, the
// elements numbered by the links up to the last one, no more elements than objects. A
// file the program wrote always holds them (saving checks them first).
bool LinksHold(const ProjectContents& file) {
  TRACE("LinksHold");
  const std::size_t objectcount = file.objects.size();
  if (file.routs.size() > objectcount) return false;
  for (std::size_t k = objectcount; k < file.links.size(); ++k)
    if (file.links[k] >= 0) return false;
  const ProjectLinks own = OwnLinks(file);
  return own.sound && own.largest == static_cast<int32_t>(file.routs.size()) - 1;
}

}  // namespace

ProjectLinks OwnLinks(const ProjectContents& file) {
  TRACE("OwnLinks");
  ProjectLinks own;
  const std::size_t count = std::min(file.links.size(), file.objects.size());
  for (std::size_t k = 0; k < count; ++k) {
    const int32_t link = file.links[k];
    if (link < 0) continue;
    if (static_cast<std::size_t>(link) >= file.routs.size()) {
      own.sound = false;
      continue;
    }
    const ObjectRecord& object = file.objects[k];
    const ObjectRecord& element = file.routs[static_cast<std::size_t>(link)];
    if (element.type != object.type || !(object.depth >= -100000.0) || !(element.depth >= -100000.0))
      own.sound = false;
    own.largest = std::max(own.largest, link);
  }
  return own;
}

bool ParseProjectText(std::string_view text, ProjectContents& out, bool checklinks) {
  TRACE("ParseProjectText");
  out.hasheader = false;
  out.header = ProjectHeader();
  out.objects.clear();
  out.routs.clear();
  out.links.clear();
  out.removedoutlines.clear();
  out.linkedcount = 0;
  LineSplitter lines(text);
  std::string_view line;
  if (!lines.Next(line)) return true;
  {
    LineFields f(line);
    out.hasheader = true;
    out.header.materialkind = f.Int(0);
    out.header.materialthickness = f.Dbl(1);
    out.header.materialcolour = f.Int(2);
    out.header.workwidthcm = f.Dbl(3);
    out.header.workheightcm = f.Dbl(4);
    out.header.smoothedges = f.Int(5);
    if (f.bad) return false;
  }
  if (!lines.Next(line)) return true;  // the object section marker, whatever it holds

  // Room for every line of the text in each list, within the stores' capacity, so that
  // the lists never move while they fill.
  const size_t room = std::min<size_t>(std::count(text.begin(), text.end(), '\n') + 1, MaxObjects);
  out.objects.reserve(room);
  out.routs.reserve(room);
  out.links.reserve(room);
  enum { InObjects, InRouts, InLinks } section = InObjects;
  while (lines.Next(line)) {
    LineFields f(line);
    const int32_t v = f.Int(0);
    if (f.bad) return false;
    if (section == InLinks) {
      if (v == EndMarker) break;
      if (out.links.size() >= MaxObjects) return false;
      const bool linked = v >= 0 && v <= LargestLink;
      out.links.push_back(linked ? v : -1);
      out.linkedcount += linked;
      continue;
    }
    std::vector<ObjectRecord>& records = section == InObjects ? out.objects : out.routs;
    if (IsRecordType(v)) {
      if (records.size() >= MaxObjects) return false;
      records.push_back(DecodeRecord(v, f));
      if (f.bad) return false;
    } else if (section == InObjects && v == RemovedOutlineMarker) {
      if (!TakeRemovedOutline(line, out.removedoutlines)) return false;
    } else if (section == InObjects && v == RoutSectionMarker) {
      section = InRouts;
    } else if (section == InRouts && v == LinkSectionMarker) {
      section = InLinks;
    }
  }
  const int32_t routcount = static_cast<int32_t>(out.routs.size());
  for (int32_t link : out.links)
    if (link >= routcount) return false;
  return !checklinks || LinksHold(out);
}

int32_t ProjectChecksum(std::string_view text) {
  TRACE("ProjectChecksum");
  const char* p = text.data();
  const char* end = p + text.size();
  long double sum = 0;
  for (;;) {
    while (p < end && IsCSpace(*p)) ++p;
    if (p >= end) return -1;
    if (*p == '+' && p + 1 < end && p[1] != '-' && p[1] != '+') ++p;
    double v = 0;
    const auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc() || !std::isfinite(v)) return -1;
    p = next;
    sum += v;
    if (v == EndMarker) break;
  }
  if (!std::isfinite(sum) || std::fabs(sum) >= 9223372036854775808.0L) return -1;
  const int64_t truncated = static_cast<int64_t>(sum);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(truncated)));
}

int32_t StoredProjectChecksum(std::string_view text) {
  TRACE("StoredProjectChecksum");
  LineSplitter lines(text);
  std::string_view line;
  bool afterEnd = false;
  while (lines.Next(line)) {
    bool bad = false;
    const int32_t v = LeadingInt(line, bad);
    if (afterEnd) return bad ? 0 : v;
    afterEnd = !bad && v == EndMarker;
  }
  return 0;
}

bool ProjectChecksumVerifies(std::string_view text) {
  TRACE("ProjectChecksumVerifies");
  const int32_t computed = ProjectChecksum(text);
  return computed != -1 && computed == StoredProjectChecksum(text);
}

std::string& ProjectTextBuffer() {
  static std::string text;
  return text;
}

ProjectContents& ProjectReadBuffer() {
  static ProjectContents contents;
  return contents;
}

namespace {

// The file's bytes into text (a string or a large text), in one room of the file's size,
// so that a large file is not copied while it grows.
template <class Text>
bool ReadInto(const String& path, Text& text) {
  text.clear();
  if (path.isEmpty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(QFile::encodeName(path).constData(), "rb"), std::fclose);
  if (!file) return false;
  struct stat info;
  if (fstat(fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode)) text.reserve(info.st_size);
  char buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.insert(text.end(), buffer, buffer + n);
  return !std::ferror(file.get());
}

}  // namespace

bool ReadWholeFile(const String& path, std::string& text) {
  TRACE("ReadWholeFile");
  return ReadInto(path, text);
}

bool ReadWholeFile(const String& path, LargeText& text) {
  TRACE("ReadWholeFile");
  return ReadInto(path, text);
}

ProjectRead LoadProjectFile(const String& path, ProjectContents& out, bool checklinks) {
  TRACE("LoadProjectFile");
  std::string& text = ProjectTextBuffer();
  if (!ReadWholeFile(path, text)) return ProjectRead::CannotOpen;
  if (!ProjectChecksumVerifies(text) || !ParseProjectText(text, out, checklinks)) return ProjectRead::Corrupted;
  return ProjectRead::Ok;
}
