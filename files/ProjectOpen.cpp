// Opening a project: the reader that applies a project file to the live state, the one
// entry that opens a path as the project (File > Open and the file named at start-up),
// File > Open itself, and the live preview of the open and merge dialogs.
#include "files/Files.h"
#include "core/Globals.h"
#include "files/ProjectCommand.h"
#include "model/ProjectFormat.h"
#include "model/Conv.h"
#include "model/DesignAttributes.h"
#include "model/DrawObject.h"
#include "model/MachineKind.h"
#include "model/Stores.h"
#include "model/WorkPreset.h"
#include "platform/FloatFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"
#include "toolpath/ToolChange.h"

using namespace projectcommand;

namespace {

// The stock's texts in the current language.
void NameTheStock(DesignAttributes& d) {
  switch (d.materialkind) {
    case 1:
      d.materialname = Text(327);
      if (d.materialcolour >= 1 && d.materialcolour <= 12) d.colourname = Text(338 + d.materialcolour);
      return;
    case 2:
      d.materialname = Text(490);
      break;
    case 3:
      d.materialname = Text(371);
      break;
    case 5:
      d.materialname = Text(491);
      break;
    default:
      d.materialname = "Other";
      break;
  }
  d.colourname = "N/A";
}

// The header: stock, work size with its menu items, and the smoothing option.
void ApplyHeader(TForm_Zentova* f, const ProjectHeader& h) {
  DesignAttributes& d = f->currentdesign;
  d.materialkind = h.materialkind;
  d.materialthickness = h.materialthickness;
  d.materialcolour = h.materialcolour;
  NameTheStock(d);
  d.thicknesstextcm = FloatToStrF(d.materialthickness, ffFixed, 4, 3) + "cm";
  d.thicknesstextin = FloatToStrF(d.materialthickness / 2.54, ffFixed, 5, 4) + "\"";

  f->workwidth = h.workwidthcm;
  f->workheight = h.workheightcm;
  f->workwidthpixels = TruncSat(h.workwidthcm * f->pixelspercm * f->zoom);
  f->workheightpixels = TruncSat(h.workheightcm * f->pixelspercm * f->zoom);
  if (Conv->unitimperial) {
    f->workwidth *= 0.3937007874015748;
    f->workheight *= 0.3937007874015748;
  }
  const WorkPreset* preset = MatchingWorkPreset(f->workwidth, f->workheight, !Conv->unitimperial);
  const bool small = preset == &WorkPresetSmall;
  const bool large = preset == &WorkPresetLarge;
  f->Work12x16->SetChecked(small);
  f->Work24x32->SetChecked(large);
  f->WorkCustom2->SetChecked(!small && !large);
  // A custom size is named after the prefix; beside a preset the item shows its base.
  String caption = Text(small || large ? 463 : 462);
  if (!small && !large) {
    if (Conv->unitimperial)
      caption += FloatToStrF(f->workwidth, ffFixed, 4, 2) + "\"x" + FloatToStrF(f->workheight, ffFixed, 4, 2) + "\"";
    else
      caption += FloatToStrF(f->workwidth, ffFixed, 3, 1) + "cmx" + FloatToStrF(f->workheight, ffFixed, 3, 1) + "cm";
  }
  f->WorkCustom2->SetCaption(caption);

  if (smoothedgesmode) {
    f->smoothedges = h.smoothedges == 1;
    f->SmoothEdges1->SetChecked(f->smoothedges);
  }
}

void CopyRecords(ObjectRecord* to, const std::vector<ObjectRecord>& from) {
  if (!from.empty()) std::memcpy(to, from.data(), sizeof(ObjectRecord) * from.size());
}

}  // namespace

// Applies a verified project file to a drawing that varinitnewcadproject has emptied.
namespace files {
void readcadfilefunc(TForm_Zentova& f, const ProjectContents& file) {
  TRACE("files::readcadfilefunc");
  if (file.hasheader) ApplyHeader(&f, file.header);
  CopyRecords(objects, file.objects);
  CopyRecords(routs, file.routs);
  f.objnum = static_cast<int32_t>(file.objects.size());
  f.tracecnt = static_cast<int32_t>(file.routs.size());
  for (size_t k = 0; k < file.links.size(); ++k) {
    routed[k] = file.links[k] >= 0;
    if (routed[k]) routindex[k] = file.links[k];
  }
  // What the offsets removed from the part, for the program's links at depth.
  f.offsetchain.removedoutlines = file.removedoutlines;
}
}  // namespace files

// Opens the file at path as the project. A file that cannot be read or does not verify
// is reported and leaves the current project exactly as it was.
namespace files {
bool openprojectfilefunc(TForm_Zentova& f, const String& path, bool atstartup) {
  TRACE("files::openprojectfilefunc");
  ProjectContents& file = ProjectReadBuffer();
  if (!LoadProjectOrWarn(&f, path, file, 212, 213)) return false;
  if (atstartup) f.startupresetfunc();
  else f.varinitnewcadproject();
  f.objnum = 0;
  f.projectpath = path;
  f.SetCaption("Zentova : " + path);
  files::readcadfilefunc(f, file);
  TakeSavedSnapshot();
  FillUndoLevels(&f);
  // The file holds no tool, but its routed paths record the one they were made for.
  toolpath::openedtoolfunc(f);
  return true;
}

void Open1Click(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::Open1Click");
  StepBack(&f);
  DrawObject->NotInDrawingMode();
  FullRepaint();
  if (f.cadmodifiedfunc() && !saveworkspacepromptfunc(f, TForm_Zentova::spOpen)) return;
  handoverfilesent = false;
  BackUpStores(&f);
  const bool chosen = f.OpenDialog1->Execute();
  f.refreshrequest = true;
  RestoreStores(&f);
  if (chosen) files::openprojectfilefunc(f, f.OpenDialog1->FileName);
  FullRepaint();
  f.StaticText4->SetCaption(Text(81));
}
}  // namespace files

// Shows the file selected in the dialog in the drawing area, straight from the file into
// the live stores; Open and Merge put the stores back when the dialog closes. Settings,
// links, the path and the undo ring stay as they are.
namespace files {
void previewprojectfunc(TForm_Zentova& f, TOpenDialog* dialog) {
  TRACE("files::previewprojectfunc");
  const String path = dialog->SelectedFileName();
  std::string& text = ProjectTextBuffer();
  if (!ReadWholeFile(path, text)) return;
  ProjectContents& file = ProjectReadBuffer();
  // The merge judges a file's links by the drawing it makes, after the dialog.
  const bool checklinks = dialog != f.OpenDialog2;
  if (!ProjectChecksumVerifies(text) || !ParseProjectText(text, file, checklinks)) {
    WarnCorrupted(&f, path);
    return;
  }
  FullRepaint();
  CopyRecords(objects, file.objects);
  CopyRecords(routs, file.routs);
  f.objnum = static_cast<int32_t>(file.objects.size());
  f.tracecnt = static_cast<int32_t>(file.routs.size());
  for (const ObjectRecord& r : file.routs) DrawRecord(r);
  for (const ObjectRecord& r : file.objects) DrawRecord(r);
  FullRepaint();
}

void OpenDialog1OnSelectionChange(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::OpenDialog1OnSelectionChange");
  files::previewprojectfunc(f, f.OpenDialog1);
}

void OpenDialog2OnSelectionChange(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::OpenDialog2OnSelectionChange");
  files::previewprojectfunc(f, f.OpenDialog2);
}
}  // namespace files
