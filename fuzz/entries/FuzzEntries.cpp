/*
 * Feeds one byte string to one of the program's readers and returns a text naming the first rule
 * that broke, or an empty string when all held. Run picks the entry; the project, DXF, picture and
 * G-code entries check the reader by itself and, for some inputs, also drive the menu command
 * around it. Such a command runs inside a Session, which resets the program, lays a small drawing
 * and installs fake services before a Snapshot is taken. Afterwards the Snapshot shows whether a
 * refusal left the drawing alone, and CheckDrawing whether the stores still hold together. The
 * sessions share touchedrecords, which bounds how much the next reset must blank. ReplayCorpus
 * sends stored inputs through the same entries.
 */
#include "fuzz/entries/FuzzEntries.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Bitmaps.h"
#include "core/Zentova1.h"
#include "files/Files.h"
#include "fuzz/entries/FuzzServices.h"
#include "gcode/Gcode.h"
#include "gcode/GcodeDialect.h"
#include "gcode/GcodeImport.h"
#include "gcode/LatheTranslator.h"
#include "gcode/MillTranslator.h"
#include "gcode/RoutScript.h"
#include "files/DxfReader.h"
#include "model/Compute.h"
#include "model/ProjectFormat.h"
#include "model/Stores.h"
#include "order/CostRates.h"
#include "order/OrderProtocol.h"
#include "order/Profile.h"
#include "order/Transmission.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "render/ZentovaAttribute.h"
#include "settings/ConfigFile.h"
#include "support/ProgramFixture.h"

namespace fuzzentry {

namespace {

// The folder the inputs are written to, made once per process.
const QTemporaryDir& InputFolder() {
  // Built on the first call; QTemporaryDir removes the folder and what is in it when the process
  // ends normally.
  static QTemporaryDir dir;
  return dir;
}

// Each call truncates the file of the same name, so the folder keeps one file per name. The path
// comes back even when the file cannot be opened, and the reader then meets whatever is there. The
// QFile closes on return, so the bytes are on file before a reader opens it.
String WriteInput(const char* name, const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::WriteInput");
  const String path = InputFolder().filePath(QString::fromLatin1(name));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return path;
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  return path;
}

// Records up to this index may have been written by the last input; the next input's
// reset blanks them. Blanking every store whole for each input would cost more than
// most readers.
int32_t touchedrecords = MaxObjects;

// Takes 64 bits so that callers can add counts without overflow before the result is cut to
// 0..MaxObjects.
int32_t Clamp(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, MaxObjects)); }

// The small drawing every file command starts from: three lines, the first two routed,
// saved as they are (so no command asks to save them first).
constexpr int32_t BaseObjects = 3;
// Must not exceed BaseObjects: the routs are copied inside the loop over the objects.
constexpr int32_t BaseRouts = 2;

// Writes over the first slots only and so expects stores that were just reset. The lines run from
// (20000, 20000) to (30000, 40000), from (30000, 20000) to (40000, 35000) and from (40000, 20000)
// to (50000, 30000).
void LayBaseDrawing() {
  TRACE("fuzzentry::LayBaseDrawing");
  TForm_Zentova* f = Form_Zentova;
  for (int32_t i = 0; i < BaseObjects; ++i) {
    ObjectRecord o = blankrecord;
    o.type = otLine;
    o.x1 = 20000 + 10000 * i;
    o.y1 = 20000;
    o.x2 = 30000 + 10000 * i;
    o.y2 = 40000 - 5000 * i;
    objects[i] = o;
    if (i < BaseRouts) {
      // Rout i is a copy of object i, which is why the link in routindex is simply i. The third
      // line gets no link here.
      routs[i] = o;
      routed[i] = 1;
      routindex[i] = i;
    }
  }
  f->objnum = BaseObjects;
  f->tracecnt = BaseRouts;
  // The modified test compares the live stores with these copies; without them each command would
  // stop to ask about saving.
  std::copy(objects, objects + BaseObjects, savedobjects);
  std::copy(routs, routs + BaseRouts, savedrouts);
}

// One input's run: the program's state as after start-up (with the base drawing when
// asked), the fuzzing services in force; afterwards the services are put back.
class Session {
 public:
  // The order matters: the reset needs the bound left by the last input, and only then may the
  // bound drop to the base drawing. After an input that reached 500 records the reset is given
  // 500, and counting starts again at 3.
  explicit Session(bool basedrawing) {
    TRACE("fuzzentry::Session::Session");
    ResetProgramState(touchedrecords);
    touchedrecords = BaseObjects;
    // A command that takes a file names the drawing after it: the name of the last
    // input's file must not stay.
    Form_Zentova->SetCaption("Zentova : untitled");
    if (basedrawing) LayBaseDrawing();
    guard_.Install();
  }
  // Runs on every way out of an entry, early failure returns included, so the next reset learns
  // how far this input reached.
  ~Session() {
    TRACE("fuzzentry::Session::~Session");
    guard_.Restore();
    Touch(HighestCount());
  }
  // Records up to n may have been written.
  static void Touch(int64_t n) { touchedrecords = std::max(touchedrecords, Clamp(n + 1)); }
  FuzzServices& services() { return guard_.fakes; }

 private:
  // Looks at the backup and undo counts too, since a command can leave a short drawing with a long
  // one behind it: 3 objects now and 40 in an undo level give 40.
  static int32_t HighestCount() {
    const TForm_Zentova* f = Form_Zentova;
    int32_t n = std::max({f->objnum, f->tracecnt, f->backupobjnum, f->backuptracecnt, f->lastobjnum});
    for (int k = 0; k < UndoLevels; ++k) n = std::max({n, f->undoobjnum[k], f->undotracecnt[k]});
    return n;
  }
  ServiceGuard guard_;
};

bool Finite(const ObjectRecord& r) {
  return std::isfinite(r.a) && std::isfinite(r.b) && std::isfinite(r.c) && std::isfinite(r.tooldiameter) &&
         std::isfinite(r.depth);
}

// An empty result means the record is sound. The type comes first because TapFieldHolds judges the
// tap by it; both ends of the range, otFree and otPoint, are accepted.
std::string RecordFault(const char* store, int32_t i, const ObjectRecord& r) {
  if (r.type < otFree || r.type > otPoint) return std::string(store) + " record " + std::to_string(i) + " has type " +
                                                  std::to_string(r.type);
  if (!Finite(r)) return std::string(store) + " record " + std::to_string(i) + " holds a number that is not finite";
  if (!TapFieldHolds(r.type, r.tap))
    return std::string(store) + " record " + std::to_string(i) + " has tap " + std::to_string(r.tap);
  return {};
}

// What must hold of the drawing after any input: counts within the stores, every record
// in use sound, the free slots blank, the links whole, the undo ring within its stores.
std::string CheckDrawing() {
  // The counts are tested before anything else because they bound the loops below, which would
  // otherwise index outside the stores.
  TRACE("fuzzentry::CheckDrawing");
  TForm_Zentova* f = Form_Zentova;
  if (f->objnum < 0 || f->objnum > MaxObjects) return "object count " + std::to_string(f->objnum);
  if (f->tracecnt < 0 || f->tracecnt > MaxObjects) return "rout count " + std::to_string(f->tracecnt);
  for (int32_t i = 0; i < f->objnum; ++i)
    if (std::string e = RecordFault("object", i, objects[i]); !e.empty()) return e;
  for (int32_t i = 0; i < f->tracecnt; ++i)
    if (std::string e = RecordFault("rout", i, routs[i]); !e.empty()) return e;
  // How far the free slots are looked at: the touched bound or 64 past the object count, whichever
  // is greater, within the stores. With 3 objects and a bound of 11 that is 67. Both stores use
  // the same limit.
  const int32_t high = std::max(touchedrecords, Clamp(int64_t(f->objnum) + 64));
  // Compared as raw bytes, so a slot passes only as an exact copy of blankrecord, not merely
  // because its type is free.
  for (int32_t i = f->objnum; i < high; ++i)
    if (std::memcmp(&objects[i], &blankrecord, sizeof(ObjectRecord)) != 0)
      return "object slot " + std::to_string(i) + " beyond the count is not blank";
  for (int32_t i = f->tracecnt; i < high; ++i)
    if (std::memcmp(&routs[i], &blankrecord, sizeof(ObjectRecord)) != 0)
      return "rout slot " + std::to_string(i) + " beyond the count is not blank";
  // A true result from integritycheck means that the links are broken.
  if (Compute->integritycheck()) return "the links between objects and rout elements are broken";
  if (f->undolevel < 0 || f->undolevel >= UndoLevels) return "undo level " + std::to_string(f->undolevel);
  for (int k = 0; k < UndoLevels; ++k) {
    // Tested before the two loops below, which use these counts to reach into the undo stores.
    if (f->undoobjnum[k] < 0 || f->undoobjnum[k] > MaxObjects || f->undotracecnt[k] < 0 ||
        f->undotracecnt[k] > MaxObjects)
      return "undo level " + std::to_string(k) + " counts out of the stores";
    for (int32_t i = 0; i < f->undoobjnum[k]; ++i)
      if (std::string e = RecordFault("undo object", i, UndoObject(k, i)); !e.empty()) return e;
    for (int32_t i = 0; i < f->undotracecnt[k]; ++i)
      if (std::string e = RecordFault("undo rout", i, UndoRout(k, i)); !e.empty()) return e;
  }
  return {};
}

// The drawing as it stands, to compare with after a refused input.
struct Snapshot {
  int32_t objnum = 0, tracecnt = 0;
  std::vector<ObjectRecord> objs, rts;
  std::vector<uint8_t> links;
  std::vector<int32_t> indices;
  String caption;

  // Keeps 64 slots beyond the larger count, so that a refused command that wrote past the end and
  // then put the count back is still noticed. The base drawing, with 3 objects and 2 routs, keeps
  // 67. Take it after the Session is made, or it holds the previous input's drawing.
  void Take() {
    TForm_Zentova* f = Form_Zentova;
    objnum = f->objnum;
    tracecnt = f->tracecnt;
    const int32_t n = Clamp(int64_t(std::max(objnum, tracecnt)) + 64);
    objs.assign(objects, objects + n);
    rts.assign(routs, routs + n);
    links.assign(routed, routed + n);
    indices.assign(routindex, routindex + n);
    caption = f->Caption();
  }
  // Returns the first difference as a sentence with " was refused but" in it; PictureFile searches
  // for exactly those words, so the two must change together.
  std::string Compare(const char* what) const {
    TForm_Zentova* f = Form_Zentova;
    const std::string refused = std::string(what) + " was refused but ";
    if (f->objnum != objnum || f->tracecnt != tracecnt) return refused + "the counts changed";
    // The length fixed by Take, not one worked out from the current counts, so that each memcmp
    // stays within the saved vectors.
    const std::size_t n = objs.size();
    if (std::memcmp(objs.data(), objects, n * sizeof(ObjectRecord)) != 0) return refused + "the objects changed";
    if (std::memcmp(rts.data(), routs, n * sizeof(ObjectRecord)) != 0) return refused + "the rout elements changed";
    if (std::memcmp(links.data(), routed, n) != 0 || std::memcmp(indices.data(), routindex, n * sizeof(int32_t)) != 0)
      return refused + "the links changed";
    if (f->Caption() != caption) return refused + "the caption changed";
    return {};
  }
};

// 32-bit FNV-1a; the unsigned multiplication wraps, as the method intends. It depends on the bytes
// alone, so an input takes the same path on each run. Changing it changes which stored inputs
// reach the commands, and which command they reach.
uint32_t Hash(const uint8_t* data, std::size_t size) {
  uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  return h;
}

// Sends each input through the commands while set. ReplayCorpus turns it on for the past findings
// and off again at the end.
bool commandsforall = false;

// Whether the input also goes through the menu command around the reader. The commands
// start a new drawing by emptying every store whole, which costs a hundred readings:
// the fuzzer takes one input in 32 (chosen by its bytes, so that a finding replays).
bool CommandToo(const uint8_t* data, std::size_t size) { return commandsforall || Hash(data, size) % 32 == 0; }

// The records a reader gave, as the stores must hold them.
template <class Records>
std::string CheckRecords(const char* what, const Records& records) {
  // Comes before the loop so that the index passed on as int32_t fits.
  if (records.size() > std::size_t(MaxObjects)) return std::string(what) + ": more records than the stores hold";
  for (std::size_t i = 0; i < records.size(); ++i)
    if (std::string e = RecordFault(what, int32_t(i), records[i]); !e.empty()) return e;
  return {};
}

// ------------------------------------------------------------------ project files

// The text with the line after its first 9999999 line replaced by the checksum of what
// comes before; empty when the text has no such line or no checksum.
std::string WithChecksumFixed(const std::string& text) {
  // Lets inputs whose checksum is wrong get past the checksum test and reach the code behind it.
  // For a text ending in a 9999999 line and then 123, with a computed sum of 456, the 123 and all
  // after it are dropped and 456 is put there.
  TRACE("fuzzentry::WithChecksumFixed");
  const int32_t sum = ProjectChecksum(text);
  if (sum == -1) return {};
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::size_t end = nl == std::string::npos ? text.size() : nl + 1;
    // Cuts long lines into pieces of at most ProjectLineBuffer - 1 characters, as a reader with a
    // buffer of that size would. With a buffer of 100, a line of 250 characters gives pieces of
    // 99, 99 and 52, and an end marker at the start of any piece counts.
    end = std::min(end, pos + ProjectLineBuffer - 1);
    const std::string piece = text.substr(pos, end - pos);
    if (CAtol(piece.c_str()) == EndMarker) {
      std::string fixed = text.substr(0, end);
      // An end marker on an unfinished last line needs a line end first, or the checksum would run
      // on from it.
      if (fixed.back() != '\n') fixed += "\r\n";
      fixed += std::to_string(sum);
      // The result is used only if the program's own test accepts it, so callers never get a
      // repaired text that still fails.
      return ProjectChecksumVerifies(fixed) ? fixed : std::string();
    }
    pos = end;
  }
  return {};
}

// Count is the number of kinds and serves as the divisor in ProjectFile. The order decides which
// command an input's hash selects, so moving an entry makes stored inputs replay through another
// command.
enum class ProjectCommandKind { Open, MergeFront, MergeEnd, AppendObjects, AppendRouted, AppendInFront, Count };

// Works out beforehand whether the file should be readable, runs the command, then holds the
// outcome against that: an unreadable file or a refused append must leave the drawing as it was,
// and a readable file must open with the contents the parser gave.
std::string RunProjectCommand(const std::string& text, ProjectCommandKind kind) {
  TRACE("fuzzentry::RunProjectCommand");
  ProjectContents expected;
  // A merge judges the file's links by the drawing it makes (and may still refuse it);
  // the other commands by the file alone.
  const bool merge = kind == ProjectCommandKind::MergeFront || kind == ProjectCommandKind::MergeEnd;
  // When the checksum fails the parser is not run, and expected stays empty.
  const bool readable = ProjectChecksumVerifies(text) && ParseProjectText(text, expected, !merge);
  Session session(true);
  // Must follow the Session, whose constructor lowers the bound. It allows for all that the file
  // could add, since a command may write slots and then give them back, which the final counts
  // would not show. A file of 5 objects, 4 routs and 4 links gives 3 + 13 = 16, so the bound
  // becomes 17.
  Session::Touch(BaseObjects + int64_t(expected.objects.size()) + int64_t(expected.routs.size()) +
                 int64_t(expected.links.size()));
  // The preview and the command read the file the dialog chose.
  const String path = WriteInput("input.cad", reinterpret_cast<const uint8_t*>(text.data()), text.size());
  session.services().dialogs->path = path;
  Snapshot before;
  before.Take();
  TForm_Zentova* f = Form_Zentova;
  bool done = true;
  switch (kind) {
    case ProjectCommandKind::Open:
      files::Open1Click(*f, f);
      break;
    case ProjectCommandKind::MergeFront:
    case ProjectCommandKind::MergeEnd:
      // Both merges run the same handler; answering yes to this one message is what makes it the
      // front merge.
      if (kind == ProjectCommandKind::MergeFront) session.services().messages->yesfor = {Attribute->MessageTable[495]};
      files::Merge1Click(*f, f);
      break;
    case ProjectCommandKind::AppendObjects:
      // Only the appends report whether they were done. The open and the merges leave done true,
      // so for them readable alone decides.
      done = files::appendfunc(*f, path, 100.0, 0, true, -1, 1000, -2000, true);
      break;
    case ProjectCommandKind::AppendRouted:
      done = files::appendfunc(*f, path, 37.5, 0, true, -1, 0, 0, false);
      break;
    case ProjectCommandKind::AppendInFront:
      done = files::appendfunc(*f, path, 250.0, 1, true, 2, -500, 700, false);
      break;
    case ProjectCommandKind::Count:
      break;
  }
  if (!readable || !done) {
    if (std::string e = before.Compare("the project file"); !e.empty()) return e;
  } else if (kind == ProjectCommandKind::Open) {
    // A refusal of a readable file shows up here, as the base drawing's 3 objects and 2 routs
    // would still be standing. Where the file happens to have the same counts, the comparison of
    // the objects tells.
    if (f->objnum != static_cast<int32_t>(expected.objects.size()) ||
        f->tracecnt != static_cast<int32_t>(expected.routs.size()))
      return "the opened project's counts differ from the file's";
    for (int32_t i = 0; i < f->objnum; ++i)
      if (!SameRecord(objects[i], expected.objects[static_cast<std::size_t>(i)]))
        return "opened object " + std::to_string(i) + " differs from the file's";
  }
  return CheckDrawing();
}

// ------------------------------------------------------------------ G-code output

// A word letter followed by a number that is not finite, as printf writes one.
bool HasNonFiniteWord(const std::string& text) {
  // For "X-nan" the sign is skipped and the next three characters are compared in lower case, so
  // "XINF" is found as well. A digit after the letter, as in "X1.5", never matches.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (!std::isupper(static_cast<unsigned char>(text[i]))) continue;
    std::size_t j = i + 1;
    if (text[j] == '-' || text[j] == '+') ++j;
    if (j + 3 > text.size()) continue;
    std::string w = text.substr(j, 3);
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (w == "nan" || w == "inf") return true;
  }
  return false;
}

}  // namespace

// Makes the next Session blank the stores whole. Needed when something other than a Session may
// have written to them.
void StoresMayBeDirty() { touchedrecords = MaxObjects; }

// The name is also the subfolder that ReplayCorpus opens, so a changed name needs the folder
// renamed with it.
const char* ReaderName(Reader reader) {
  switch (reader) {
    case Reader::Project: return "project";
    case Reader::Dxf: return "dxf";
    case Reader::Picture: return "picture";
    case Reader::Gcode: return "gcode";
    case Reader::RoutScript: return "routscript";
    case Reader::Config: return "config";
    case Reader::Cost: return "cost";
    case Reader::Profile: return "profile";
    case Reader::Order: return "order";
  }
  return "";
}

// A value outside the enumeration is reported as a failure, so it cannot pass for an input that
// held.
std::string Run(Reader reader, const uint8_t* data, std::size_t size) {
  switch (reader) {
    case Reader::Project: return ProjectFile(data, size);
    case Reader::Dxf: return DxfFile(data, size);
    case Reader::Picture: return PictureFile(data, size);
    case Reader::Gcode: return GcodeFile(data, size);
    case Reader::RoutScript: return RoutScriptFile(data, size);
    case Reader::Config: return ConfigFile(data, size);
    case Reader::Cost: return CostFile(data, size);
    case Reader::Profile: return ProfileFile(data, size);
    case Reader::Order: return OrderReplies(data, size);
  }
  return "no such reader";
}

std::string ProjectFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::ProjectFile");
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string fixed = WithChecksumFixed(text);
  // The reader alone: what it takes must fit the stores and hold together.
  for (const std::string* t : {&text, &fixed}) {
    ProjectContents file;
    // A refusal is a proper answer to any bytes; only what the parser accepts is judged.
    if (!ParseProjectText(*t, file)) continue;
    if (std::string e = CheckRecords("file object", file.objects); !e.empty()) return e;
    if (std::string e = CheckRecords("file rout", file.routs); !e.empty()) return e;
    if (std::string e = CheckRecords("file removed outline", file.removedoutlines); !e.empty()) return e;
    if (file.links.size() > std::size_t(MaxObjects)) return "more link lines than the stores hold";
    // -1 is allowed as a link; any other value must be an index into the file's own routs.
    for (int32_t link : file.links)
      if (link < -1 || link >= int32_t(file.routs.size())) return "a link outside the file's rout elements";
  }
  if (!CommandToo(data, size)) return {};
  // The division by 32 is needed because inputs chosen by CommandToo have a hash that is a
  // multiple of 32, and such numbers modulo 6 give only 0, 2 and 4: half the commands would never
  // run. A hash of 224 gives 7, and 7 modulo 6 is 1, the front merge.
  const auto kind = static_cast<ProjectCommandKind>((Hash(data, size) / 32) % int(ProjectCommandKind::Count));
  if (std::string e = RunProjectCommand(text, kind); !e.empty()) return e;
  // A text that was already right would only repeat the run above.
  if (fixed.empty() || fixed == text) return {};
  return RunProjectCommand(fixed, kind);
}

std::string DxfFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::DxfFile");
  {
    DxfReadSettings settings;
    DxfReadResult result;
    ReadDxf(std::string(reinterpret_cast<const char*>(data), size), settings, result);
    if (std::string e = CheckRecords("DXF record", result.records); !e.empty()) return e;
    for (const ObjectRecord& r : result.records)
      if (r.type != otPoint && r.type != otLine && r.type != otArc) return "the DXF reader made a record of type " + std::to_string(r.type);
  }
  if (!CommandToo(data, size)) return {};
  Session session(true);
  const String path = WriteInput("input.dxf", data, size);
  session.services().dialogs->path = path;
  Snapshot before;
  before.Take();
  TForm_Zentova* f = Form_Zentova;
  files::ImportDXFClickEvent(*f, f);
  // An import names the drawing after the file; a refusal leaves it all as it was.
  if (f->Caption() == before.caption)
    if (std::string e = before.Compare("the DXF file"); !e.empty()) return e;
  return CheckDrawing();
}

std::string PictureFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::PictureFile");
  for (const char* name : {"input.bmp", "input.jpg"}) {
    const String path = WriteInput(name, data, size);
    // The loader alone: a picture, or its refusal.
    try {
      // An exception derived from std::exception is the accepted form of refusal; an empty picture
      // handed back without one is not.
      const QImage picture = LoadPictureFile(path);
      if (picture.isNull()) return "a picture was loaded empty without a refusal";
    } catch (const std::exception&) {
    }
  }
  if (!CommandToo(data, size)) return {};
  for (const char* name : {"input.bmp", "input.jpg"}) {
    Session session(true);
    session.services().dialogs->path = WriteInput(name, data, size);
    Snapshot before;
    before.Take();
    TForm_Zentova* f = Form_Zentova;
    files::ImportBMP1Click(*f, f);
    f->SetBackgroundBitmapState(false, false);
    // Whether the picture is taken or refused, the drawing must stay as it was, so Compare is used
    // for both and its wording altered. The 16 characters replaced are those of " was refused
    // but", giving "loading a picture changed the drawing: the counts changed".
    if (std::string e = before.Compare("loading a picture"); !e.empty())
      return e.replace(e.find(" was refused but"), 16, " changed the drawing:");
  }
  return {};
}

std::string GcodeFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::GcodeFile");
  if (CommandToo(data, size)) {
    Session session(true);
    const String path = WriteInput("input.nc", data, size);
    session.services().dialogs->path = path;
    // The report is written, over the last input's, and opened by the shell's fake.
    session.services().messages->yesfor = {Attribute->MessageTable[561], Attribute->MessageTable[403]};
    session.services().dialogs->savepath = InputFolder().filePath("report.txt");
    // Allows one record per line, and one more for a last line without a line end: two lines with
    // a single line end between them count as 2.
    Session::Touch(int64_t(std::count(data, data + size, uint8_t('\n'))) + 1);
    Snapshot before;
    before.Take();
    TForm_Zentova* f = Form_Zentova;
    gcode::ImportGCode1Click(*f, f);
    if (f->Caption() == before.caption)
      if (std::string e = before.Compare("the G-code file"); !e.empty()) return e;
    if (std::string e = CheckDrawing(); !e.empty()) return e;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The milling defaults of the main window, the lathe's letters, the swapped axes.
  for (int variant = 0; variant < 3; ++variant) {
    ImportSettings s = ImportSettings::FromMainWindow(*Form_Zentova);
    // Variant 0 keeps the main window's settings. Variant 1 is the lathe without depth, variant 2
    // milling with the axes swapped and left-handed.
    if (variant > 0) {
      s.lathe = variant == 1;
      s.milling = !s.lathe;
      s.nodepth = s.lathe;
      s.invertxy = variant == 2;
      s.lefthanded = variant == 2;
    }
    s.originx = 10000;
    s.originy = 20000;
    GcodeImportBuilder builder(s);
    std::size_t pos = 0;
    // The <= gives the builder one empty line for an empty input and after a final line end. For
    // "G1\n", of size 3, pos goes from 0 to 3, an empty line is read there, and pos becomes 4,
    // which ends the loop.
    while (pos <= text.size() && !builder.Overflowed()) {
      std::size_t nl = text.find('\n', pos);
      if (nl == std::string_view::npos) nl = text.size();
      std::string_view line = text.substr(pos, nl - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      builder.Line(line);
      pos = nl + 1;
    }
    // Objects and routs are made in pairs; the loop below uses one index for both and relies on
    // this.
    if (builder.Objects().size() != builder.Routs().size()) return "the reader's objects and rout elements differ in number";
    for (std::size_t i = 0; i < builder.Objects().size(); ++i) {
      if (std::string e = RecordFault("imported object", int32_t(i), builder.Objects()[i]); !e.empty()) return e;
      if (std::string e = RecordFault("imported rout", int32_t(i), builder.Routs()[i]); !e.empty()) return e;
    }
  }
  return {};
}

std::string RoutScriptFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::RoutScriptFile");
  // The translators only read the main window's settings: no state to put back.
  const GcodeSettings settings = GcodeSettings::FromMainWindow(*Form_Zentova);
  for (int lathe = 0; lathe < 2; ++lathe) {
    // Made anew for each translator, because the first one reads its script to the end.
    std::FILE* script = std::tmpfile();
    if (!script) return {};
    std::fwrite(data, 1, size, script);
    // C requires a repositioning between writing to a stream and reading from it, and the reader
    // has to start at the first byte.
    std::rewind(script);
    OutText out;
    routscript::LineReader reader(script);
    std::string line;
    // One generic lambda serves both translator classes and keeps the order they share: header,
    // each line, end. The output is examined only after End.
    auto translate = [&](auto&& translator) {
      translator.Header();
      while (reader.Next(line)) translator.Line(line.c_str());
      translator.End();
    };
    if (lathe) {
      translate(LatheTranslator(settings, out, *Form_Zentova));
    } else {
      translate(MillTranslator(settings, out, *Form_Zentova));
    }
    std::fclose(script);
    if (HasNonFiniteWord(out.text())) return "the G-code written from the script holds a number that is not finite";
  }
  return {};
}

std::string ConfigFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::ConfigFile");
  Session session(false);
  TForm_Zentova* f = Form_Zentova;
  // Any bytes, even none, must be readable as settings; false is a failure here, not a refusal.
  if (!ReadConfigFile(f, WriteInput("config.txt", data, size))) return "the settings file could not be read";
  const double lengths[] = {f->continuousroutingtolerance, f->zholddistance, f->drilldiameter, f->depthofsinglecut,
                            f->depthofcut, f->clearance, f->rapidrate, f->cuttingrate, f->downcutrate,
                            f->ellipsedeltadegree, f->tracewidthcanvas, f->tracewidthpaper, f->workwidth,
                            f->workheight, f->finishsinglecut, f->finishdepth};
  for (double v : lengths)
    if (!std::isfinite(v)) return "a setting read from the file is not a finite number";
  if (ToolWidthPixels(f->drilldiameter) < 1) return "the tool's pen width is below one pixel";
  const std::string saved = ConfigFileText(f);
  // Searches the whole text, names included, so a setting whose name contains "nan" or "inf" in
  // small letters would be reported too.
  if (saved.find("nan") != std::string::npos || saved.find("inf") != std::string::npos)
    return "the settings as saved hold a number that is not finite";
  return {};
}

std::string CostFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::CostFile");
  // Read into a copy of the main window's state, which start-up reads into.
  auto state = std::make_unique<ZentovaMainState>(static_cast<const ZentovaMainState&>(*Form_Zentova));
  ZentovaMainState* f = state.get();
  const CostFileResult result = ReadCostFile(WriteInput("cost.txt", data, size), *f);
  // Holds both ways: no bytes must give Empty, and any byte at all must give something else.
  if ((result == CostFileResult::Empty) != (size == 0)) return "an empty cost file was not taken as empty";
  const double rates[] = {f->costplasticrate, f->costaluminiumrate, f->costwoodrate, f->costpersecond,
                          f->costtapsmall, f->costtapmedium, f->costtaplarge, f->costcolourfactor,
                          f->costburgundyfactor, f->costsmoothedges, f->costfixedcharge, f->costspare};
  for (double v : rates)
    if (!std::isfinite(v)) return "a rate read from the cost file is not a finite number";
  return {};
}

std::string ProfileFile(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::ProfileFile");
  ProfileValues values;
  // A marker in each field, to show below whether a profile that was not read has altered one.
  values.fill("unchanged");
  const bool read = ReadProfile(WriteInput("profile.txt", data, size), values);
  // True in the two wrong cases: an empty file reported as read, and a file with content reported
  // as not read.
  if (read == (size == 0)) return "the profile's emptiness was misread";
  for (const String& v : values) {
    if (!read && v != "unchanged") return "a profile that was not read changed the fields";
    if (v.size() > ProfileLineLimit) return "a profile field is longer than the line limit";
    if (v.contains('\n')) return "a profile field holds a line end";
  }
  return {};
}

std::string OrderReplies(const uint8_t* data, std::size_t size) {
  TRACE("fuzzentry::OrderReplies");
  // The exchange keeps no state of the main window: the socket service is all it needs.
  ServiceGuard session;
  session.Install();
  // The input plays the server's side: its bytes are what the fake connection answers with.
  session.fakes.tcp->Script(data, size);
  OrderSettings settings;
  settings.host = "orders.invalid";
  settings.scramblekey = QByteArray(64, '7');
  settings.timeoutms = 30000;
  FillTransmissionRecord();
  const QByteArray project = "6 0.635 1 58.7 38.4 0 11746 -1\r\n1111111 \r\n7777777 \r\n8888888 \r\n9999999 \r\n";
  // The sum is taken with a "0" in the checksum's place and then written where that "0" stood.
  const QList<QByteArray> files = {project + QByteArray::number(ProjectChecksum(project.toStdString() + "0")),
                                   QByteArray(600, '5') + "\n" + project};
  std::unique_ptr<TcpConnection> connection = ::services().tcp->NewConnection();
  const OrderOutcome o = TransmitOrder(*connection, settings, TransmissionRecord, NameList({"a.cad", "b.cad"}), files);
  const FuzzConnectionLog& log = session.fakes.tcp->log;
  // Done before the checks, so that each failure return leaves the shared record wiped as well.
  WipeTransmissionRecord();
  if (log.sentafterclose) return "the exchange sent after closing the connection";
  if (o.piecessent != log.sends) return "the pieces counted differ from the pieces sent";
  if (o.accepted) {
    if (!o.cause.isEmpty()) return "an accepted order carries a cause of failure";
    if (o.orderid.isEmpty() || o.orderid.size() > 256) return "an accepted order has no readable identifier";
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be negative.
    for (char c : o.orderid)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
        return "the order identifier holds a byte that is not printable";
    if (!log.closed) return "the connection was left open after the order";
  } else {
    if (o.cause.isEmpty()) return "a failed order gives no cause";
    // A connection that was never made has nothing to close, so only one that was connected
    // counts.
    if (!log.closed && log.connected) return "a failed exchange left the connection open";
  }
  return {};
}

}  // namespace fuzzentry

namespace fuzzentry {

// Returns the number of inputs run and one line of text for each failure. A missing folder simply
// adds no inputs, so empty failures mean something only together with the count.
ReplayResult ReplayCorpus(Reader reader) {
  TRACE("fuzzentry::ReplayCorpus");
  ReplayResult result;
  // Whatever ran before may have filled the stores outside a Session, so the first reset must
  // cover them whole.
  StoresMayBeDirty();
  const QDir source(QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")));
  for (const char* kind : {"fuzz/corpus/", "fuzz/crashers/"}) {
    // The corpus takes the commands for the inputs the fuzzer gave them to; every past
    // finding goes through them.
    commandsforall = std::string_view(kind) == "fuzz/crashers/";
    const QDir dir(source.filePath(QString::fromLatin1(kind) + QString::fromLatin1(ReaderName(reader))));
    // Sorted by name, so the inputs follow one another in the same order on each run.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
      QFile file(dir.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable file is a failure but is not counted as an input.
        result.failures += name.toStdString() + ": cannot be read\n";
        continue;
      }
      const QByteArray bytes = file.readAll();
      ++result.inputs;
      const std::string broken = Run(reader, reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
      if (!broken.empty()) result.failures += std::string(kind) + name.toStdString() + ": " + broken + "\n";
    }
  }
  StoresMayBeDirty();
  commandsforall = false;
  return result;
}

}  // namespace fuzzentry
