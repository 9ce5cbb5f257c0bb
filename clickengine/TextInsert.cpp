// The text wizard's insertion: the advance width of each character, the character files
// of the part library, and "Insert Text", which appends the character files at their
// advances and arms the merge placement.
#include <algorithm>
#include <sys/stat.h>

#include <QFile>

#include "files/Files.h"
#include "clickengine/TextWidths.h"
#include "clickengine/TextWizard.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/ProjectFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

bool IsRegularFile(const String& path) {
  struct stat info;
  return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

double TForm_Text::txtchrwidthcmfunc(char32_t c, uint8_t fontcode) {
  TRACE("TForm_Text::txtchrwidthcmfunc");
  switch (fontcode) {
    case 0:
    case 64:
    case 128: return CharacterWidthTable(c, StrokeFont::Outline);
    case 1:
    case 65:
    case 129: return CharacterWidthTable(c, StrokeFont::Verdana);
    default: return UnknownCharacterWidth;
  }
}

String TForm_Text::txtchrfilenmefunc(char32_t c, uint8_t fontcode) {
  TRACE("TForm_Text::txtchrfilenmefunc");
  const String& folder = main_.programfolder;
  String name = folder.isEmpty() ? String(".") : folder;
  if (name.endsWith('/')) name.chop(1);
  switch (fontcode) {
    case 0: name += "/library/Outline"; break;
    case 1: name += "/library/Verdana"; break;
    case 2:
    case 66: name += "/library/Arial"; break;
    case 3:
    case 4:
    case 64:
    case 65:
    case 67:
    case 68:
    case 128:
    case 129:
    case 130:
    case 131:
    case 132: name += "/library"; break;
    default: break;
  }
  // The backslash has no file of its own: its name is the folder, which cannot be opened.
  if (c >= 32 && c <= 126 && c != 92) name += "/chr" + QString::number(static_cast<int>(c)) + ".cad";
  return name;
}

bool TForm_Text::TakeText() {
  TRACE("TForm_Text::TakeText");
  const QList<uint> codes = Edit1->Text().toUcs4();
  textlength = static_cast<int32_t>(std::min<qsizetype>(codes.size(), TextBufferLength));
  std::fill(std::begin(textbuffer), std::end(textbuffer), 0);
  for (int32_t i = 0; i < textlength; ++i) textbuffer[i] = static_cast<char32_t>(codes[i]);
  return RoomForText();
}

bool TForm_Text::RoomForText() {
  TRACE("TForm_Text::RoomForText");
  // Every file is read as the insertion will read it; those that cannot be read add
  // nothing (the insertion reports them).
  static ProjectContents file;
  int64_t needed = 0;
  for (int32_t i = 0; i < std::max(textlength, 1); ++i) {
    const String path = txtchrfilenmefunc(textbuffer[i], TextFontCode);
    if (IsRegularFile(path) && LoadProjectFile(path, file) == ProjectRead::Ok)
      needed += static_cast<int64_t>(file.objects.size());
  }
  return Compute->RoomInStores(static_cast<int32_t>(std::min<int64_t>(needed, MaxObjects + 1)));
}

void TForm_Text::InsertTextOnClickEvent(TObject* Sender) {
  TRACE("TForm_Text::InsertTextOnClickEvent");
  TForm_Zentova* f = &main_;
  if (textscale < 1 || textscale > 10000 || textheight < fontbaseheight * 0.01 || textheight > fontbaseheight * 100 ||
      textwidth < fontbasewidth * 0.01 || textwidth > fontbasewidth * 100) {
    ShowMessage(
        "You've entered an invalid : Scale Factor, Text Width, or Text Height.\n Please enter a scale factor between "
        "1% and 10000%.");
    return;
  }
  const bool notrouted = RadioButton6->Checked();
  // A text the stores cannot take whole is refused with one message, the drawing as it was.
  if (!TakeText()) return;

  // The first character (the terminating NUL of an empty text) at the origin.
  fontbasewidth = txtchrwidthcmfunc(textbuffer[0], TextFontCode);
  files::appendfunc(*f, txtchrfilenmefunc(textbuffer[0], TextFontCode), textscale, 0, true, f->mergefrontrouts, 0, 0,
                notrouted);
  // Each further character at the sum of the rounded advances before it.
  int64_t x = 0;
  for (int32_t i = 1; i < textlength; ++i) {
    x += RoundHalfAway(0.01 * textscale * fontbasewidth * Conv->machineunitspercm);
    const int32_t at = static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
    files::appendfunc(*f, txtchrfilenmefunc(textbuffer[i], TextFontCode), textscale, 0, false, f->mergefrontrouts, at, 0,
                  notrouted);
    fontbasewidth = txtchrwidthcmfunc(textbuffer[i], TextFontCode);
  }
  files::mergefunc(*f);
  if (textlength == 0) return;
  f->refreshrequest = true;
  Hide();
  // With a typed translation the merge has opened the Input Parameters window, which
  // keeps the main window disabled until the offset is entered.
  if (f->inputtrans) return;
  f->SetEnabled(true);
  f->BringToFront();
  f->SetFocus();
}
