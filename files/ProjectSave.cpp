// Saving the project: the writer and its checksum, Save As, Save, New, the modified
// test and the save prompt that the replacing commands and the exit run.
//
// A project is never written over in place: the text goes to a temporary file in the
// target's folder, gets its checksum, and only a complete file is renamed over the
// target. A failure at any point leaves the previous file as it was and the drawing
// counted as modified.
#include "files/Files.h"
#include "input/ParabolicParameters.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Globals.h"
#include "files/ProjectCommand.h"
#include "model/ProjectFormat.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/DesignAttributes.h"
#include "model/DrawObject.h"
#include "model/Stores.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

using namespace projectcommand;

namespace {

enum class Written { Saved, NotWritten, NoChecksum };

// Writes the live project to path through a temporary file.
Written WriteProjectSafely(TForm_Zentova* f, const String& path) {
  TRACE("WriteProjectSafely");
  if (path.isEmpty()) return Written::NotWritten;
  if (!MayReplace(path)) return Written::NotWritten;
  const QByteArray target = QFile::encodeName(path);
  FILE* stream = nullptr;
  const String temporary = CreateTemporaryBeside(path, stream);
  if (temporary.isEmpty()) return Written::NotWritten;
  const QByteArray tempname = QFile::encodeName(temporary);
  const bool written = files::writecadfilefunc(*f, stream);
  if (std::fclose(stream) != 0 || !written) {
    unlink(tempname.constData());
    return Written::NotWritten;
  }
  if (!files::writeCheckSumDouble(temporary)) {
    unlink(tempname.constData());
    return Written::NoChecksum;
  }
  if (std::rename(tempname.constData(), target.constData()) != 0) {
    unlink(tempname.constData());
    return Written::NotWritten;
  }
  return Written::Saved;
}

void ChecksumNotAppended(TForm_Zentova* f) {
  Beep();
  ShowMessage(Text(92));
  f->refreshrequest = true;
}

void ShowProjectPath(TForm_Zentova* f) { f->SetCaption("Zentova : " + f->projectpath); }

// The texts of the save prompt for each calling command.
struct PromptTexts {
  int question, questioncaption, notsaved, notsavedcaption;
  bool namesproject;  // the saved file becomes the project's path
};

PromptTexts TextsFor(TForm_Zentova::SavePromptCaller caller) {
  switch (caller) {
    case TForm_Zentova::spNew:
      return {220, 221, 222, 223, true};
    case TForm_Zentova::spExit:
      return {214, 215, 210, 211, false};
    case TForm_Zentova::spCloseWindow:
      return {224, 225, 210, 211, false};
    default:
      return {208, 209, 210, 211, true};
  }
}

}  // namespace

namespace files {
bool writecadfilefunc(TForm_Zentova& f, FILE* stream) {
  TRACE("files::writecadfilefunc");
  ProjectHeader h;
  h.materialkind = f.currentdesign.materialkind;
  h.materialthickness = f.currentdesign.materialthickness;
  h.materialcolour = f.currentdesign.materialcolour;
  const double tocm = Conv->unitmetric ? 1.0 : 2.54;
  h.workwidthcm = f.workwidth * tocm;
  h.workheightcm = f.workheight * tocm;
  h.smoothedges = f.smoothedges ? 1 : 0;
  h.costsetting = f.costsetting;
  // Kept between saves, so that saving a large project again touches no fresh memory.
  static std::string text;
  ProjectText(text, h, objects, f.objnum, routs, f.tracecnt, routed, routindex, f.offsetchain.removedoutlines);
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int32_t checkSumDouble(const String& path) {
  TRACE("files::checkSumDouble");
  std::string& text = ProjectTextBuffer();
  if (!ReadWholeFile(path, text)) return -1;
  return ProjectChecksum(text);
}

bool writeCheckSumDouble(const String& path) {
  TRACE("files::writeCheckSumDouble");
  const int32_t sum = files::checkSumDouble(path);
  if (sum == -1) return false;
  FILE* stream = std::fopen(QFile::encodeName(path).constData(), "ab");
  if (!stream) return false;
  const std::string trailer = CFormat("%d", sum);
  const bool written = std::fwrite(trailer.data(), 1, trailer.size(), stream) == trailer.size();
  return std::fclose(stream) == 0 && written;
}

bool verifyCheckSum(const String& path) {
  TRACE("files::verifyCheckSum");
  std::string& text = ProjectTextBuffer();
  return ReadWholeFile(path, text) && ProjectChecksumVerifies(text);
}
}  // namespace files

// Compares the drawing and the toolpath with the copies taken when the project was last
// saved, opened or cleared, over every slot of both stores: free slots hold the blank
// record, so a change of a count shows as a changed slot.
namespace files {
bool saveworkspacepromptfunc(TForm_Zentova& f, TForm_Zentova::SavePromptCaller caller) {
  TRACE("files::saveworkspacepromptfunc");
  const PromptTexts t = TextsFor(caller);
  if (RoutingRefused(&f)) return false;
  const int answer = MessageBox(Text(t.question), Text(t.questioncaption), MB_YESNOCANCEL);
  f.refreshrequest = true;
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  if (!f.SaveDialog1->Execute()) {
    f.refreshrequest = true;
    return false;
  }
  f.refreshrequest = true;
  const String path = f.SaveDialog1->FileName;
  if (!MayOverwrite(&f, path)) return false;
  switch (WriteProjectSafely(&f, path)) {
    case Written::NotWritten:
      Warn(&f, t.notsaved, t.notsavedcaption);
      return false;
    case Written::NoChecksum:
      ChecksumNotAppended(&f);
      return false;
    case Written::Saved:
      break;
  }
  if (t.namesproject) {
    f.projectpath = path;
    ShowProjectPath(&f);
  }
  return true;
}

void FileSaveAsClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::FileSaveAsClickEvent");
  StepBack(&f);
  DrawObject->NotInDrawingMode();
  if (RoutingRefused(&f)) return;
  const bool chosen = f.SaveDialog1->Execute();
  f.refreshrequest = true;
  if (!chosen) {
    Warn(&f, 218, 219);
    return;
  }
  const String path = f.SaveDialog1->FileName;
  if (!MayOverwrite(&f, path)) return;
  switch (WriteProjectSafely(&f, path)) {
    case Written::NotWritten:
      Warn(&f, 206, 207);
      Warn(&f, 218, 219);
      return;
    case Written::NoChecksum:
      ChecksumNotAppended(&f);
      return;
    case Written::Saved:
      break;
  }
  TakeSavedSnapshot();
  f.projectpath = path;
  ShowProjectPath(&f);
  handoverfilesent = false;
}

void FileSaveClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::FileSaveClickEvent");
  StepBack(&f);
  DrawObject->NotInDrawingMode();
  if (RoutingRefused(&f)) return;
  if (f.projectpath.isEmpty()) {
    const bool chosen = f.SaveDialog1->Execute();
    f.refreshrequest = true;
    if (!chosen) {
      Warn(&f, 218, 219);
      return;
    }
    if (!MayOverwrite(&f, f.SaveDialog1->FileName)) return;
    f.projectpath = f.SaveDialog1->FileName;
  }
  switch (WriteProjectSafely(&f, f.projectpath)) {
    case Written::NotWritten:
      Warn(&f, 218, 219);
      return;
    case Written::NoChecksum:
      ChecksumNotAppended(&f);
      return;
    case Written::Saved:
      break;
  }
  TakeSavedSnapshot();
  ShowProjectPath(&f);
  handoverfilesent = false;
}

void FileNewClickEvent(TForm_Zentova& f, TObject* Sender) {
  TRACE("files::FileNewClickEvent");
  StepBack(&f);
  DrawObject->NotInDrawingMode();
  FullRepaint();
  if (f.cadmodifiedfunc() && !saveworkspacepromptfunc(f, TForm_Zentova::spNew)) return;
  handoverfilesent = false;
  f.varinitnewcadobjects();

  f.StaticText3->SetCaption(Text(266) + String(34, ' '));
  f.StaticText2->SetWidth(216);
  f.SnapMenu->SetChecked(false);
  f.Grid1->SetChecked(false);
  f.Grid1->SetCaption(f.language == 1 ? "Grille" : "Grid");
  for (TControl* c : std::initializer_list<TControl*>{f.StaticText2, f.StaticText3, f.StaticText4, f.StaticText5, f.Shape1,
                                                      f.Shape2})
    c->Show();
  f.statuslineshown = true;
  f.SetCaption("Zentova");
  f.StaticText4->SetCaption(Text(81));
  // The parabola entry window's "Horizontal Parabola" box is unchecked; its handler
  // then clears the flag.
  if (Form_ParabolicParameters) Form_ParabolicParameters->CheckBox1HoriPara->SetChecked(false);
  f.horizontalparabola = false;
  f.ScrollBar1->SetPosition(0);
  f.ScrollBar2->SetPosition(0);
  FullRepaint();
}
}  // namespace files
