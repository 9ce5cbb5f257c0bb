/*
 * Writes and reads the rout script, a text with one record per line: one or two numbers, a letter
 * for the kind, then the remaining fields, parted by single blanks. The writers fix the field
 * order that callers on the reading side must follow. Parse takes the leading numbers and leaves
 * the position on the letter; NextField and OptionalField then step through the rest in order.
 */
#include "gcode/RoutScript.h"

#include <cstdio>

#include "platform/Trace.h"
#include "platform/Numbers.h"

namespace routscript {

void RoutScriptMove(OutText& out, int32_t x, int32_t y) {
  TRACE("routscript::RoutScriptMove");
  out.Printf("%d %d m\n", x, y);
}

void MoveWithTap(OutText& out, int32_t x, int32_t y, int32_t tap) { out.Printf("%d %d m %d\n", x, y, tap); }

void RoutScriptLine(OutText& out, int32_t dx, int32_t dy, int32_t cont, int32_t cut, int32_t prev) {
  TRACE("routscript::RoutScriptLine");
  out.Printf("%d %d r %d %d %d\n", dx, dy, cont, cut, prev);
}

void RoutScriptArc(OutText& out, int32_t dx, int32_t dy, int32_t r, int32_t ti, int32_t tf, int32_t cont,
                   int32_t cut, int32_t prev) {
  TRACE("routscript::RoutScriptArc");
  out.Printf("%d %d c %d %d %d %d %d %d\n", dx, dy, r, ti, tf, cont, cut, prev);
}

void RoutScriptParabola(OutText& out, const int32_t p[6], int32_t cont, int32_t cut, int32_t prev) {
  TRACE("routscript::RoutScriptParabola");
  out.Printf("%d %d p %d %d %d %d %d %d %d\n", p[0], p[1], p[2], p[3], p[4], p[5], cont, cut, prev);
}

void RoutScriptRotatedParabola(OutText& out, const int32_t p[6], int32_t r, int32_t cont, int32_t cut,
                               int32_t prev) {
  TRACE("routscript::RoutScriptRotatedParabola");
  out.Printf("%d %d q %d %d %d %d %d %d %d %d\n", p[0], p[1], p[2], p[3], p[4], p[5], r, cont, cut, prev);
}

namespace {

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-'; }

const char* AfterNextBlank(const char* p) {
  TRACE("routscript::AfterNextBlank");
  while (*p && *p != ' ') ++p;
  return *p ? p + 1 : p;
}

}  // namespace

bool Parse(const char* line, Record& rec) {
  TRACE("routscript::Parse");
  rec = Record();
  rec.line = line;
  if (!StartsNumber(line[0])) return false;
  rec.first = static_cast<int32_t>(CAtol(line));
  const char* p = AfterNextBlank(line);
  // The second number may be missing: "500 x" leaves hassecond unset and takes x as the letter.
  if (StartsNumber(*p)) {
    rec.second = static_cast<int32_t>(CAtol(p));
    rec.hassecond = true;
    p = AfterNextBlank(p);
  }
  rec.letter = *p;
  rec.pos = p;
  switch (rec.letter) {
    case 'c': case 'm': case 'p': case 'q': case 'r': case 'x': case 'y': return true;
    default: return false;
  }
}

int32_t NextField(Record& rec) {
  TRACE("routscript::NextField");
  const char* p = rec.pos;
  while (*p && *p != ' ') ++p;
  // Past the last field the position stays at the end, so each further field reads as 0.
  if (!*p) {
    rec.pos = p;
    return 0;
  }
  rec.pos = p + 1;
  return static_cast<int32_t>(CAtol(rec.pos));
}

int32_t OptionalField(Record& rec) {
  TRACE("routscript::OptionalField");
  const char* p = rec.pos;
  while (*p && *p != ' ') ++p;
  // The position moves only when a number follows, so asking for an absent field does not lose the
  // place.
  if (*p != ' ' || !StartsNumber(p[1])) return 0;
  rec.pos = p + 1;
  return static_cast<int32_t>(CAtol(rec.pos));
}

bool LineReader::Next(std::string& line) {
  TRACE("routscript::LineReader::Next");
  line.clear();
  int c;
  bool any = false;
  while ((c = getc_unlocked(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  // An empty line still counts, as its newline was read, and so does a last line without a
  // newline.
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Next returns false at the end of the file and on a read error alike; this tells the two apart.
bool LineReader::Failed() const { return std::ferror(file_) != 0; }

}  // namespace routscript
