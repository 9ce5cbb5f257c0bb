#include "order/ProjectFileCost.h"

#include <QFile>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Trace.h"
#include "platform/Numbers.h"

namespace projectfile {

namespace {

constexpr int32_t kRoutMarker = 7777777;
constexpr int32_t kLinkMarker = 8888888;
constexpr int32_t kEndMarker = 9999999;

// Reads the fields of one line: the first at the start, each further one after the
// next blank; a field with no blank before it reads as 0.
class FieldReader {
 public:
  explicit FieldReader(const std::string& line) : line_(line) {}
  long First() const { return CAtol(line_.c_str()); }
  bool Next() {
    if (pos_ == std::string::npos) return false;
    size_t blank = line_.find(' ', pos_);
    if (blank == std::string::npos) {
      pos_ = std::string::npos;
      return false;
    }
    pos_ = blank + 1;
    return true;
  }
  int32_t Int() { return Next() ? static_cast<int32_t>(CAtol(line_.c_str() + pos_)) : 0; }
  double Real() { return Next() ? CAtof(line_.c_str() + pos_) : 0.0; }

 private:
  const std::string& line_;
  size_t pos_ = 0;
};

void ReadRecord(const std::string& line, int32_t type, ObjectRecord& e) {
  TRACE("projectfile::ReadRecord");
  e = blankrecord;
  e.type = type;
  FieldReader f(line);
  switch (type) {
    case otPoint:
      e.x1 = f.Int(), e.y1 = f.Int(), e.tooldiameter = f.Real(), e.depth = f.Real(), e.tap = f.Int();
      e.x2 = e.x1, e.y2 = e.y1;
      break;
    case otLine:
      e.x1 = f.Int(), e.y1 = f.Int(), e.x2 = f.Int(), e.y2 = f.Int();
      e.tooldiameter = f.Real(), e.depth = f.Real(), e.tap = f.Int();
      break;
    case otArc:
      e.xc = f.Int(), e.yc = f.Int(), e.x1 = f.Int(), e.y1 = f.Int(), e.x2 = f.Int(), e.y2 = f.Int();
      e.r = f.Int(), e.ti = f.Int(), e.tf = f.Int(), e.tooldiameter = f.Real(), e.depth = f.Real();
      break;
    case otParabola:
      e.x1 = f.Int(), e.y1 = f.Int(), e.xc = f.Int(), e.yc = f.Int(), e.x2 = f.Int(), e.y2 = f.Int();
      e.a = f.Real(), e.b = f.Real(), e.c = f.Real(), e.tooldiameter = f.Real(), e.depth = f.Real();
      break;
    default:
      e.x1 = f.Int(), e.y1 = f.Int(), e.xc = f.Int(), e.yc = f.Int(), e.x2 = f.Int(), e.y2 = f.Int();
      e.r = f.Int(), e.ti = f.Int(), e.tf = f.Int();
      e.a = f.Real(), e.b = f.Real(), e.c = f.Real(), e.tooldiameter = f.Real(), e.depth = f.Real();
      break;
  }
  if (type != otPoint && type != otLine) e.tap = 0;
}

}  // namespace

int32_t CheckSum(const QByteArray& text) {
  TRACE("projectfile::CheckSum");
  std::string s = text.toStdString();
  const char* p = s.c_str();
  long double sum = 0;
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    if (*p == '\0') return -1;
    char* end = nullptr;
    double v = std::strtod(p, &end);
    if (end == p) return -1;
    sum += v;
    p = end;
    if (v == kEndMarker) break;
  }
  long double t = sum < 0 ? -sum : sum;
  if (!(t < 9.2e18L)) return -1;
  int64_t whole = static_cast<int64_t>(sum);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}

bool ChecksumMatches(const QByteArray& text) {
  TRACE("projectfile::ChecksumMatches");
  int32_t computed = CheckSum(text);
  if (computed == -1) return false;
  int64_t stored = 0;
  bool afterend = false;
  ForEachPiece(text, [&](QByteArrayView piece) {
    long v = CAtol(std::string(piece.data(), static_cast<size_t>(piece.size())).c_str());
    if (afterend) {
      stored = v;
      return false;
    }
    if (v == kEndMarker) afterend = true;
    return true;
  });
  return stored == computed;
}

bool ReadText(const String& path, QByteArray& text) {
  TRACE("projectfile::ReadText");
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  text = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  text.replace("\r\n", "\n");
  return true;
}

bool VerifyCheckSum(const String& path) {
  TRACE("projectfile::VerifyCheckSum");
  QByteArray text;
  return ReadText(path, text) && ChecksumMatches(text);
}

void ReadHeaderAndRouts(const QByteArray& text, ProjectCostHeader& header, ObjectRecord* records, int32_t capacity,
                        int32_t& count) {
  TRACE("projectfile::ReadHeaderAndRouts");
  header = ProjectCostHeader();
  count = 0;
  bool first = true, inrouts = false;
  std::string line;
  ForEachPiece(text, [&](QByteArrayView piece) {
    line.assign(piece.data(), static_cast<size_t>(piece.size()));
    FieldReader f(line);
    if (first) {
      first = false;
      header.materialkind = static_cast<int32_t>(f.First());
      header.thickness = f.Real();
      header.colour = f.Int();
      header.workwidth = f.Real();
      header.workheight = f.Real();
      header.smoothedges = f.Int() == 1;
      return true;
    }
    long v = f.First();
    if (!inrouts) {
      inrouts = (v == kRoutMarker);
      return true;
    }
    if (v == kLinkMarker) return false;
    if (v >= otParabola && v <= otPoint && count < capacity) ReadRecord(line, static_cast<int32_t>(v), records[count++]);
    return true;
  });
}

}  // namespace projectfile
