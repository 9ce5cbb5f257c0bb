// Adding a project file to the drawing: File > Merge, the library insertion of the text
// and symbol wizards (appendfunc), and the arming of the merge placement that both end
// with. The added objects are left marked in `selected`; the placement moves them and
// the hand-over range of rout elements (routs 0 to mergefrontrouts - 1 when records went
// in front, else mergebasetracecnt to tracecnt - 1).
//
// Records go either in front of the existing ones, so that their rout elements are cut
// first, or after them. In front, the existing records and links move up once by the
// number inserted and the existing links are raised by the number of rout elements
// inserted in front of theirs.
#include "input/Input.h"
#include "files/Files.h"
#include <algorithm>
#include <cstring>

#include "core/Globals.h"
#include "files/ProjectCommand.h"
#include "model/ProjectFormat.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace projectcommand;

namespace {

// Room for the file's records and link lines beside those in the stores; otherwise the
// capacity message, and nothing is added.
bool RoomFor(const ProjectContents& file, bool withrouts) {
  const size_t objs = std::max(file.objects.size(), withrouts ? file.links.size() : 0);
  return Compute->RoomInStores(static_cast<int32_t>(objs), withrouts ? static_cast<int32_t>(file.routs.size()) : 0);
}

// Moves the first `count` entries of an array of MaxObjects up by `by` places and drops
// what is pushed past the end.
template <typename T>
void MoveUp(T* array, size_t count, size_t by) {
  count = std::min<size_t>(count, MaxObjects - std::min<size_t>(by, MaxObjects));
  std::memmove(array + by, array, sizeof(T) * count);
}

void Place(ObjectRecord* to, const std::vector<ObjectRecord>& from) {
  if (!from.empty()) std::memcpy(to, from.data(), sizeof(ObjectRecord) * from.size());
}

// The file's records in front of the existing ones. Returns the rout elements inserted.
int32_t InsertInFront(TForm_Zentova* f, const ProjectContents& file) {
  const size_t n = file.objects.size(), routcount = file.routs.size(), linkcount = file.links.size();
  MoveUp(objects, f->objnum, n);
  Place(objects, file.objects);
  // Marks move with the records, so the objects of earlier insertions stay marked.
  MoveUp(selected, f->objnum, n);
  std::fill(selected, selected + n, 1);
  f->objnum += static_cast<int32_t>(n);

  MoveUp(routs, f->tracecnt, routcount);
  Place(routs, file.routs);
  f->tracecnt += static_cast<int32_t>(routcount);

  // The links move with the objects: a file with fewer link lines than objects leaves
  // the rest of its objects unrouted, link lines beyond its objects route nothing.
  MoveUp(routed, MaxObjects, n);
  MoveUp(routindex, MaxObjects, n);
  for (size_t k = 0; k < n; ++k) {
    routed[k] = k < linkcount && file.links[k] >= 0;
    routindex[k] = routed[k] ? file.links[k] : -1;
  }
  for (size_t j = n; j < MaxObjects; ++j)
    if (routed[j]) routindex[j] += static_cast<int32_t>(routcount);
  return static_cast<int32_t>(routcount);
}

// The file's records after the existing ones; without rout elements and links when
// objectsonly is set.
void AppendAtEnd(TForm_Zentova* f, const ProjectContents& file, bool objectsonly) {
  const int32_t n0 = f->objnum, nr0 = f->tracecnt;
  Place(objects + n0, file.objects);
  std::fill(selected + n0, selected + n0 + file.objects.size(), 1);
  f->objnum += static_cast<int32_t>(file.objects.size());
  if (objectsonly) return;
  Place(routs + nr0, file.routs);
  f->tracecnt += static_cast<int32_t>(file.routs.size());
  for (size_t k = 0; k < std::min(file.links.size(), file.objects.size()); ++k) {
    routed[n0 + k] = file.links[k] >= 0;
    if (routed[n0 + k]) routindex[n0 + k] = file.links[k] + nr0;
  }
}

void ClearMarks(TForm_Zentova* f) { std::fill(selected, selected + f->objnum, 0); }

// Whether the drawing that merging the file would make keeps its routing sound, as the
// integrity check asks: each routed object of the file routed by an element of its own
// type, neither a keep-out; no more elements than objects; the links numbering the
// elements up to the last one. The file's own links need not reach its last element
// when the drawing's, raised above the file's in front, do.
bool MergedRoutingHolds(const TForm_Zentova* f, const ProjectContents& file, bool infront) {
  TRACE("MergedRoutingHolds");
  const ProjectLinks own = OwnLinks(file);
  if (!own.sound) return false;
  const int64_t objectcount = int64_t(f->objnum) + int64_t(file.objects.size());
  const int64_t routcount = int64_t(f->tracecnt) + int64_t(file.routs.size());
  if (routcount > objectcount) return false;
  int64_t largest = -1;
  for (int32_t i = 0; i < f->objnum; ++i)
    if (routed[i]) largest = std::max<int64_t>(largest, routindex[i] + (infront ? int64_t(file.routs.size()) : 0));
  if (own.largest >= 0) largest = std::max<int64_t>(largest, own.largest + (infront ? 0 : int64_t(f->tracecnt)));
  return largest == routcount - 1;
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t s = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

// A library part's records at the given scale and offset, with the current tool.
class LibraryTransform {
 public:
  LibraryTransform(double percent, int32_t dx, int32_t dy) : percent_(percent), dx_(dx), dy_(dy) {}
  void Apply(ObjectRecord& r, double tooldiameter, double depth) const {
    switch (r.type) {
      case otPoint:
        r.x1 = r.x2 = X(r.x1);
        r.y1 = r.y2 = Y(r.y1);
        break;
      case otLine:
        r.x1 = X(r.x1), r.y1 = Y(r.y1), r.x2 = X(r.x2), r.y2 = Y(r.y2);
        break;
      case otArc:
        r.r = Scaled(r.r);
        r.xc = X(r.xc), r.yc = Y(r.yc), r.x1 = X(r.x1), r.y1 = Y(r.y1), r.x2 = X(r.x2), r.y2 = Y(r.y2);
        break;
    }
    r.tooldiameter = tooldiameter;
    r.depth = depth;
  }

 private:
  // The product is formed in extended precision and stored as a double before rounding.
  int32_t Scaled(int32_t v) const {
    const double product = static_cast<double>(static_cast<long double>(0.01) * percent_ * v);
    return RoundHalfAway(product);
  }
  int32_t X(int32_t v) const { return SaturatingAdd(Scaled(v), dx_); }
  int32_t Y(int32_t v) const { return SaturatingAdd(Scaled(v), dy_); }
  double percent_;
  int32_t dx_, dy_;
};

}  // namespace

namespace files {
void mergefunc(TForm_Zentova& f) {
  TRACE("files::mergefunc");
  DrawObject->NotInDrawingMode();
  f.mergesel = true;
  for (bool* flag : {&f.copyseg, &f.copysegsel, &f.pasteseg, &f.eraseseg, &f.breakseg, &f.breaksegsel, &f.mirrorseg,
                     &f.mirrorsegsel, &f.drawpoint, &f.drawline, &f.drawcircle, &f.drawarc, &f.drawspline, &f.rotateseg,
                     &f.routprof, &f.routprofsemiauto, &f.scalesel, &f.zoomwin, &f.winoriset, &f.modify, &f.eraserout,
                     &f.protrusion, &f.offsetauto})
    *flag = false;
  FullRepaint();
  if (f.inputtrans) {
    f.StaticText4->SetCaption(Text(150));
    f.pasteseg = true;
    input::ShowInputParameterWindow();
    f.SetEnabled(false);
  } else {
    f.StaticText4->SetCaption(Text(151));
    f.oriset = true;
    f.drawline = true;
  }
  f.copyseg = true;
}

void Merge1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::Merge1Click");
  StepBack(&f);
  f.mergefrontrouts = -1;
  ClearMarks(&f);
  BackUpStores(&f);
  DrawObject->NotInDrawingMode();
  const bool chosen = f.OpenDialog2->Execute();
  RestoreStores(&f);
  if (!chosen) {
    FullRepaint();
    return;
  }
  f.refreshrequest = true;
  const String path = f.OpenDialog2->FileName;
  ProjectContents& file = ProjectReadBuffer();
  // The file is judged by the drawing the merge makes, not by its own links alone.
  if (!LoadProjectOrWarn(&f, path, file, 216, 217, false)) return;
  if (!RoomFor(file, true)) return;
  const int answer = MessageBox(Text(495), Text(496), MB_YESNOCANCEL);
  f.refreshrequest = true;
  if (answer != IDYES && answer != IDNO) return;
  if (!MergedRoutingHolds(&f, file, answer == IDYES)) {
    WarnCorrupted(&f, path);
    return;
  }
  f.mergebaseobjnum = f.objnum;
  f.mergebasetracecnt = f.tracecnt;
  if (answer == IDYES) {
    const int32_t infront = InsertInFront(&f, file);
    if (infront > 0) f.mergefrontrouts = infront;
  } else {
    AppendAtEnd(&f, file, false);
  }
  handoverfilesent = false;
  files::mergefunc(f);
}

bool appendfunc(TForm_Zentova& f, const String& path, double percent, int32_t mode, bool first, int32_t frontrouts, int32_t dx, int32_t dy, bool notrouted) {
  TRACE("files::appendfunc");
  StepBack(&f);
  const bool keepoutobjects = f.keepout && notrouted && mode == 0;
  if (first) {
    f.mergefrontrouts = -1;
    ClearMarks(&f);
  }
  DrawObject->NotInDrawingMode();
  f.refreshrequest = true;
  ProjectContents& file = ProjectReadBuffer();
  if (!LoadProjectOrWarn(&f, path, file, 216, 217)) return false;
  if (mode != 0 && mode != 1) return false;
  const bool objectsonly = mode == 0 && notrouted;
  if (!RoomFor(file, !objectsonly)) return false;
  if (first) {
    f.mergebaseobjnum = f.objnum;
    f.mergebasetracecnt = f.tracecnt;
  }
  const LibraryTransform transform(percent, dx, dy);
  for (ObjectRecord& r : file.objects) transform.Apply(r, f.drilldiameter, keepoutobjects ? KeepOutDepth : f.depthofcut);
  for (ObjectRecord& r : file.routs) transform.Apply(r, f.drilldiameter, f.depthofcut);
  if (mode == 1) {
    const int32_t infront = InsertInFront(&f, file);
    if (infront > 0) f.mergefrontrouts = std::max(frontrouts, 0) + infront;
  } else {
    AppendAtEnd(&f, file, objectsonly);
  }
  f.refreshrequest = true;
  return true;
}
}  // namespace files
