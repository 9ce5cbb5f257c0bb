// The text wizard's insertion: the advance width of each character, the character files
// of the part library, and "Insert Text", which appends the character files at their
// advances and arms the merge placement.
#include <algorithm>
#include <array>
#include <sys/stat.h>

#include <QFile>

#include "clickengine/TextWizard.h"
#include "core/Zentova1.h"
#include "model/Compute.h"
#include "model/Conv.h"
#include "model/ProjectFormat.h"
#include "platform/Numbers.h"
#include "platform/Trace.h"

namespace {

struct WidthGroup {
  double cm;
  const char* characters;
};

// The advances at 100 %, in cm. The closing bracket is in neither table.
constexpr WidthGroup OutlineWidths[] = {
    {0.46896, ",Iil|"}, {0.5862, "!\".:;j"}, {0.70344, "'ft`"}, {0.76206, "r"}, {0.76235, " "},
    {0.82068, "()[{}"}, {0.93792, "*JTvy"}, {0.99654, "Lksxz"}, {1.05516, "?AFVYce"},
    {1.11378, "Eabdghnopqu"}, {1.1724, "$%/0123456789SXZ\\"}, {1.23102, "#BCDGKPR"},
    {1.28964, "HNOQU^w@"}, {1.40688, "<>MW"}, {1.52412, "&+-=~"}, {1.7586, "_m"},
};

constexpr WidthGroup VerdanaWidths[] = {
    {0.91034, "'"}, {0.93028, "il"}, {1.16575, "j"}, {1.19063, "f"}, {1.23278, ",."}, {1.27247, " "},
    {1.33191, "!"}, {1.33456, "t"}, {1.42628, "I"}, {1.44604, "r"}, {1.53776, "-"},
    {1.53793, "()/:;[\\|"}, {1.5404, "J"}, {1.5554, "\""}, {1.76354, "s"}, {1.76371, "c"}, {1.77853, "z"},
    {1.84556, "?"}, {1.88507, "L"}, {1.94469, "F"}, {2.00413, "vy"}, {2.00431, "kx"}, {2.01665, "e"},
    {2.03394, "a"}, {2.04135, "P"}, {2.05387, "o"}, {2.08351, "Y"}, {2.08598, "T"}, {2.09109, "g"},
    {2.10838, "bdpq"}, {2.14066, "E"}, {2.14313, "hnu"}, {2.14806, "{}"}, {2.153, "$012456789_`"},
    {2.15318, "*3"}, {2.31422, "AS"}, {2.3144, "V"}, {2.31916, "XZ"}, {2.32163, "B"}, {2.3465, "K"},
    {2.35391, "R"}, {2.36379, "C"}, {2.46063, "&"}, {2.47791, "U"}, {2.53242, "N"}, {2.54494, "H"},
    {2.60932, "D"}, {2.62431, "G"}, {2.664, "OQ"}, {2.77054, "=>"}, {2.77072, "#+<^w~"}, {2.85256, "M"},
    {3.29406, "m"}, {3.34874, "W"}, {3.38596, "@"}, {3.64384, "%"},
};

using WidthTable = std::array<double, 127>;

template <size_t N>
WidthTable MakeTable(const WidthGroup (&groups)[N]) {
  WidthTable t;
  t.fill(UnknownCharacterWidth);
  for (const WidthGroup& g : groups)
    for (const char* c = g.characters; *c; ++c) t[static_cast<unsigned char>(*c)] = g.cm;
  return t;
}

const WidthTable& Outline() {
  static const WidthTable t = MakeTable(OutlineWidths);
  return t;
}

const WidthTable& Verdana() {
  static const WidthTable t = MakeTable(VerdanaWidths);
  return t;
}

bool IsRegularFile(const String& path) {
  struct stat info;
  return stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

double TForm_Text::txtchrwidthcmfunc(char32_t c, uint8_t fontcode) {
  TRACE("TForm_Text::txtchrwidthcmfunc");
  if (c < 32 || c > 126) return UnknownCharacterWidth;
  switch (fontcode) {
    case 0:
    case 64:
    case 128: return Outline()[c];
    case 1:
    case 65:
    case 129: return Verdana()[c];
    default: return UnknownCharacterWidth;
  }
}

String TForm_Text::txtchrfilenmefunc(char32_t c, uint8_t fontcode) {
  TRACE("TForm_Text::txtchrfilenmefunc");
  const String& folder = Form_Zentova->programfolder;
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
  TForm_Zentova* f = Form_Zentova;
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
  f->appendfunc(txtchrfilenmefunc(textbuffer[0], TextFontCode), textscale, 0, true, f->mergefrontrouts, 0, 0,
                notrouted);
  // Each further character at the sum of the rounded advances before it.
  int64_t x = 0;
  for (int32_t i = 1; i < textlength; ++i) {
    x += RoundHalfAway(0.01 * textscale * fontbasewidth * Conv->machineunitspercm);
    const int32_t at = static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
    f->appendfunc(txtchrfilenmefunc(textbuffer[i], TextFontCode), textscale, 0, false, f->mergefrontrouts, at, 0,
                  notrouted);
    fontbasewidth = txtchrwidthcmfunc(textbuffer[i], TextFontCode);
  }
  f->mergefunc();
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
