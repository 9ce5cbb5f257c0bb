// Saving the project: the writer and its checksum, Save As, Save, New, the modified
// test and the save prompt that the replacing commands and the exit run.
//
// A project is never written over in place: the text goes to a temporary file in the
// target's folder, gets its checksum, and only a complete file is renamed over the
// target. A failure at any point leaves the previous file as it was and the drawing
// counted as modified.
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
  const bool written = f->writecadfilefunc(stream);
  if (std::fclose(stream) != 0 || !written) {
    unlink(tempname.constData());
    return Written::NotWritten;
  }
  if (!f->writeCheckSumDouble(temporary)) {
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

bool TForm_Zentova::writecadfilefunc(FILE* stream) {
  TRACE("TForm_Zentova::writecadfilefunc");
  ProjectHeader h;
  h.materialkind = currentdesign.materialkind;
  h.materialthickness = currentdesign.materialthickness;
  h.materialcolour = currentdesign.materialcolour;
  const double tocm = Conv->unitmetric ? 1.0 : 2.54;
  h.workwidthcm = workwidth * tocm;
  h.workheightcm = workheight * tocm;
  h.smoothedges = smoothedges ? 1 : 0;
  h.costsetting = costsetting;
  // Kept between saves, so that saving a large project again touches no fresh memory.
  static std::string text;
  ProjectText(text, h, objects, objnum, routs, tracecnt, routed, routindex);
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int32_t TForm_Zentova::checkSumDouble(const String& path) {
  TRACE("TForm_Zentova::checkSumDouble");
  std::string& text = ProjectTextBuffer();
  if (!ReadWholeFile(path, text)) return -1;
  return ProjectChecksum(text);
}

bool TForm_Zentova::writeCheckSumDouble(const String& path) {
  TRACE("TForm_Zentova::writeCheckSumDouble");
  const int32_t sum = checkSumDouble(path);
  if (sum == -1) return false;
  FILE* stream = std::fopen(QFile::encodeName(path).constData(), "ab");
  if (!stream) return false;
  const std::string trailer = CFormat("%d", sum);
  const bool written = std::fwrite(trailer.data(), 1, trailer.size(), stream) == trailer.size();
  return std::fclose(stream) == 0 && written;
}

bool TForm_Zentova::verifyCheckSum(const String& path) {
  TRACE("TForm_Zentova::verifyCheckSum");
  std::string& text = ProjectTextBuffer();
  return ReadWholeFile(path, text) && ProjectChecksumVerifies(text);
}

// Compares the drawing and the toolpath with the copies taken when the project was last
// saved, opened or cleared, over every slot of both stores: free slots hold the blank
// record, so a change of a count shows as a changed slot.
bool TForm_Zentova::cadmodifiedfunc() {
  TRACE("TForm_Zentova::cadmodifiedfunc");
  const size_t bytes = sizeof(ObjectRecord) * MaxObjects;
  return std::memcmp(objects, savedobjects, bytes) != 0 || std::memcmp(routs, savedrouts, bytes) != 0;
}

bool TForm_Zentova::saveworkspacepromptfunc(SavePromptCaller caller) {
  TRACE("TForm_Zentova::saveworkspacepromptfunc");
  const PromptTexts t = TextsFor(caller);
  if (RoutingRefused(this)) return false;
  const int answer = MessageBox(Text(t.question), Text(t.questioncaption), MB_YESNOCANCEL);
  refreshrequest = true;
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  if (!SaveDialog1->Execute()) {
    refreshrequest = true;
    return false;
  }
  refreshrequest = true;
  const String path = SaveDialog1->FileName;
  if (!MayOverwrite(this, path)) return false;
  switch (WriteProjectSafely(this, path)) {
    case Written::NotWritten:
      Warn(this, t.notsaved, t.notsavedcaption);
      return false;
    case Written::NoChecksum:
      ChecksumNotAppended(this);
      return false;
    case Written::Saved:
      break;
  }
  if (t.namesproject) {
    projectpath = path;
    ShowProjectPath(this);
  }
  return true;
}

void TForm_Zentova::FileSaveAsClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::FileSaveAsClickEvent");
  StepBack(this);
  DrawObject->NotInDrawingMode();
  if (RoutingRefused(this)) return;
  const bool chosen = SaveDialog1->Execute();
  refreshrequest = true;
  if (!chosen) {
    Warn(this, 218, 219);
    return;
  }
  const String path = SaveDialog1->FileName;
  if (!MayOverwrite(this, path)) return;
  switch (WriteProjectSafely(this, path)) {
    case Written::NotWritten:
      Warn(this, 206, 207);
      Warn(this, 218, 219);
      return;
    case Written::NoChecksum:
      ChecksumNotAppended(this);
      return;
    case Written::Saved:
      break;
  }
  TakeSavedSnapshot();
  projectpath = path;
  ShowProjectPath(this);
  handoverfilesent = false;
}

void TForm_Zentova::FileSaveClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::FileSaveClickEvent");
  StepBack(this);
  DrawObject->NotInDrawingMode();
  if (RoutingRefused(this)) return;
  if (projectpath.isEmpty()) {
    const bool chosen = SaveDialog1->Execute();
    refreshrequest = true;
    if (!chosen) {
      Warn(this, 218, 219);
      return;
    }
    if (!MayOverwrite(this, SaveDialog1->FileName)) return;
    projectpath = SaveDialog1->FileName;
  }
  switch (WriteProjectSafely(this, projectpath)) {
    case Written::NotWritten:
      Warn(this, 218, 219);
      return;
    case Written::NoChecksum:
      ChecksumNotAppended(this);
      return;
    case Written::Saved:
      break;
  }
  TakeSavedSnapshot();
  ShowProjectPath(this);
  handoverfilesent = false;
}

void TForm_Zentova::FileNewClickEvent(TObject* Sender) {
  TRACE("TForm_Zentova::FileNewClickEvent");
  StepBack(this);
  DrawObject->NotInDrawingMode();
  FullRepaint();
  if (cadmodifiedfunc() && !saveworkspacepromptfunc(spNew)) return;
  handoverfilesent = false;
  varinitnewcadobjects();

  StaticText3->SetCaption(Text(266) + String(34, ' '));
  StaticText2->SetWidth(216);
  SnapMenu->SetChecked(false);
  Grid1->SetChecked(false);
  Grid1->SetCaption(language == 1 ? "Grille" : "Grid");
  for (TControl* c : std::initializer_list<TControl*>{StaticText2, StaticText3, StaticText4, StaticText5, Shape1,
                                                      Shape2})
    c->Show();
  statuslineshown = true;
  SetCaption("Zentova");
  StaticText4->SetCaption(Text(81));
  RunNewProjectHook();
  horizontalparabola = false;
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  FullRepaint();
}
