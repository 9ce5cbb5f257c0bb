// Every text of every window fits its control in the interface font, in the three
// languages, the four machine kinds and both units: a caption is never cut off and never
// runs into the control beside it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <set>

#include "LanguageKit.h"
#include "clickengine/LeaderWizard.h"
#include "clickengine/TextWizard.h"
#include "core/Globals.h"
#include "input/CircleParameters.h"
#include "input/ElecSymb.h"
#include "input/HatchWizard.h"
#include "input/InputParameter.h"
#include "input/LineParameters.h"
#include "input/ParabolicParameters.h"
#include "input/PointParameters.h"
#include "model/Conv.h"
#include "model/MachineKind.h"
#include "model/MainState.h"
#include "platform/FloatFormat.h"
#include "order/AdditionalInfo.h"
#include "order/InfoReview.h"
#include "order/PersoInfo.h"
#include "order/VisaSend.h"
#include "preview3d/Rendering3d.h"
#include "render/ManualPageSetup.h"
#include "render/ZentovaAttribute.h"
#include "settings/ColourSelect.h"
#include "settings/ConfigPanel.h"
#include "settings/DesignSelect.h"
#include "settings/InstallationKind.h"
#include "settings/Settings.h"
#include "toolpath/Pocket.h"
#include "lang/Lang.h"
#include "toolpath/Toolpath.h"

namespace {

std::vector<std::pair<TForm*, const char*>> Windows() {
  return {{Form_Zentova, "main"},
          {Form_CircleParameters, "circle"},
          {Form_LineParameters, "line"},
          {Form_ParabolicParameters, "parabola"},
          {Form_PointParameters, "point"},
          {Form_InputParameter, "input parameters"},
          {Form_DesignSelect, "material"},
          {Form_ColourSelect, "colour"},
          {Form_ManualPageSetup, "page setup"},
          {Form_PersoInfo, "order 1"},
          {Form_AdditionalInfo, "order 2"},
          {Form_VisaSend, "order 3"},
          {Form_InfoReview, "order 4"},
          {Form_ConfigPanel, "configuration"},
          {Form_Pocket, "pocket wizard"},
          {Form_3DRendering, "3D"},
          {Form_Text, "text wizard"},
          {Form_ElecSymb, "symbols"},
          {Form_Leader, "leader wizard"},
          {Form_Hatch, "hatch"}};
}

String Path(TControl* c) {
  String path = c->Name;
  for (TWinControl* p = c->Parent(); p; p = p->Parent())
    if (!p->Name.isEmpty()) path = p->Name + "/" + path;
  return path;
}

// The width a text takes in the control's font, line by line; trailing blanks show
// nothing.
int TextWidth(const QWidget* w, const String& text) {
  const QFontMetrics fm(w->font());
  int widest = 0;
  for (String line : text.split('\n')) {
    while (line.endsWith(' ')) line.chop(1);
    line.remove('&');
    widest = std::max(widest, fm.horizontalAdvance(line));
  }
  return widest;
}

// Shown whenever its window is: the control and the containers up to its window are
// visible, on the page a page control shows when that page is active.
bool Shown(TControl* c) {
  for (TControl* p = c; p && !dynamic_cast<TForm*>(p); p = p->Parent()) {
    if (!p->Visible()) return false;
    if (auto* page = dynamic_cast<TTabSheet*>(p); page && !page->TabVisible()) return false;
  }
  return true;
}

class TextsFit : public LanguageTest {
 protected:
  std::vector<std::string> failures;
  std::string where;

  void Fail(TControl* c, const String& text, int needed, int has) {
    failures.push_back(where + " " + Path(c).toStdString() + " \"" + text.toStdString() + "\" needs " +
                       std::to_string(needed) + " px, has " + std::to_string(has));
  }

  // The space the text of a control needs besides the text itself.
  static int Decoration(TControl* c) {
    QWidget* w = c->Widget();
    QStyle* style = w->style();
    if (dynamic_cast<TCheckBox*>(c))
      return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (dynamic_cast<TRadioButton*>(c))
      return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (dynamic_cast<TButton*>(c)) {
      auto* b = static_cast<QAbstractButton*>(w);
      const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
      return 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) + icon;
    }
    return 0;
  }

  void CheckControl(TControl* c) {
    QWidget* w = c->Widget();
    if (!w) return;
    String text;
    bool fixedwidth = true;
    if (auto* l = dynamic_cast<TLabel*>(c)) {
      text = l->Caption();
      if (l->WordWrap()) {
        auto* ql = static_cast<QLabel*>(w);
        const int needed = ql->heightForWidth(w->width());
        if (needed > w->height() && !text.isEmpty()) Fail(c, text, needed, w->height());
        return;
      }
      fixedwidth = !l->AutoSize();
    } else if (auto* b = dynamic_cast<TButton*>(c)) {
      text = b->Caption();
    } else if (auto* t = dynamic_cast<TTwoStateButton*>(c)) {
      text = t->Caption();
    } else if (auto* g = dynamic_cast<TGroupBox*>(c)) {
      text = g->Caption();
      // A title of several lines needs its lines above the box's controls.
      if (text.isEmpty()) return;
      const int title = static_cast<int>(text.count('\n') + 1) * QFontMetrics(w->font()).lineSpacing();
      for (int i = 0; i < g->ControlCount(); ++i) {
        TControl* inside = g->Controls(i);
        if (inside->Visible() && inside->Top() < title) Fail(c, text, title, inside->Top());
      }
    } else if (auto* pc = dynamic_cast<TPageControl*>(c)) {
      auto* tabs = static_cast<QTabWidget*>(w);
      const int needed = tabs->tabBar()->sizeHint().width();
      if (needed > w->width()) Fail(c, "(tabs)", needed, w->width());
      (void)pc;
      return;
    } else {
      return;
    }
    if (text.isEmpty()) return;
    const int needed = TextWidth(w, text) + Decoration(c);
    if (fixedwidth && needed > w->width()) Fail(c, text, needed, w->width());
    const int lines = static_cast<int>(text.count('\n'));
    if (lines > 0 && !dynamic_cast<TGroupBox*>(c)) {
      const int height = (lines + 1) * QFontMetrics(w->font()).lineSpacing();
      if (height > w->height()) Fail(c, text, height, w->height());
    }
    CheckBeside(c, text);
  }

  // What a control shows: the extent of its text for a caption, else all of it.
  static QRect Content(TControl* c) {
    QWidget* w = c->Widget();
    String text;
    if (auto* l = dynamic_cast<TLabel*>(c); l && !dynamic_cast<TStaticText*>(c) && !l->WordWrap())
      text = l->Caption();
    else if (auto* t = dynamic_cast<TTwoStateButton*>(c))
      text = t->Caption();
    else
      return w->geometry();
    const int width = text.isEmpty() ? 0 : std::min(w->width(), TextWidth(w, text) + Decoration(c));
    return QRect(w->x(), w->y(), width, w->height());
  }

  // A text must not run into a control beside it, nor past the edge of its window.
  void CheckBeside(TControl* c, const String& text) {
    if (!Shown(c)) return;
    const QRect mine = Content(c);
    TWinControl* parent = c->Parent();
    if (!parent) return;
    // A page is as wide as its page control, less its frame.
    const int room = dynamic_cast<TTabSheet*>(parent) ? parent->Parent()->Width() - 4 : parent->ClientWidth();
    if (mine.right() >= room) Fail(c, text, mine.right() + 1, room);
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* o = parent->Controls(i);
      if (o == c || !Shown(o) || !o->Widget()) continue;
      if (dynamic_cast<TShape*>(o) || dynamic_cast<TBevel*>(o)) continue;
      const QRect other = Content(o);
      if (other.isEmpty() || other.contains(mine) || mine.contains(other)) continue;  // on it, or holding it
      if (mine.intersects(other)) {
        failures.push_back(where + " " + Path(c).toStdString() + " \"" + text.toStdString() + "\" runs into " +
                           Path(o).toStdString());
      }
    }
  }

  void Walk(TWinControl* parent) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
      TControl* c = parent->Controls(i);
      CheckControl(c);
      if (auto* w = dynamic_cast<TWinControl*>(c)) Walk(w);
    }
  }

  void WalkAll() {
    for (const auto& [form, name] : Windows()) {
      const std::string at = where;
      where += std::string(" ") + name + ":";
      Walk(form);
      where = at;
    }
  }
};

TEST_F(TextsFit, TheInterfaceFontIsInstalled) {
  QFont f = TFont().ToQFont();
  EXPECT_EQ(QFontInfo(f).family(), InterfaceFontFamily)
      << "install fonts-dejavu-extra: the windows are measured in " << InterfaceFontFamily;
}

TEST_F(TextsFit, EveryCaptionFitsInEveryLanguageKindAndUnit) {
  ASSERT_EQ(QFontInfo(TFont().ToQFont()).family(), InterfaceFontFamily);
  TForm_Zentova* f = Form_Zentova;
  for (const InstallationKind& kind : InstallationKinds) {
    machinekind = kind.code;
    torchmode = kind.torch;
    for (int i = 0; i < Form_Pocket->PocketPageControl->PageCount(); ++i)
      Form_Pocket->PocketPageControl->Pages(i)->SetTabVisible(true);
    settings::programversionsetfunc(*f);
    for (bool metric : {true, false}) {
      if (metric)
        settings::UnitMetricClickEvent(*f, f->Metric1);
      else
        settings::UnitImperialClickEvent(*f, f->Imperial1);
      for (int language : {0, 1, 2}) {
        lang::languagefunc(*f, language);
        // The status line takes its width from the window, as every timer tick sets it.
        f->TimerEvent(f);
        toolpath::Pocket1Click(*f, f);
        Form_Pocket->Hide();
        f->SetEnabled(true);
        where = std::string(kind.name) + (metric ? " cm " : " in ") + std::to_string(language);
        WalkAll();
      }
    }
  }
  for (const std::string& s : failures) ADD_FAILURE() << s;
}

// The readout of the cursor position keeps to its side of the status line: with the
// widest coordinates the drawing can give (the far side of the largest custom work area,
// 10,000 cm or 4,000 in), its prefix and both values end before the TIP begins.
TEST_F(TextsFit, ReadoutEndsBeforeTheTip) {
  TForm_Zentova* f = Form_Zentova;
  f->TimerEvent(f);
  ASSERT_EQ(FloatToStrF(-10000, ffFixed, 5, 4), "-10000.0000");
  for (int language : {0, 1, 2}) {
    lang::languagefunc(*f, language);
    const std::pair<String, double> units[] = {{MainState->metricprefix, -10000}, {MainState->imperialprefix, -4000}};
    for (const auto& [prefix, far] : units) {
      const String widest = FloatToStrF(far, ffFixed, 5, 4);
      const String text = prefix + "X: " + widest + "  Y: " + widest;
      const int room = f->StaticText4->Left() - f->StaticText2->Left();
      EXPECT_LE(TextWidth(f->StaticText2->Widget(), text), room) << text.toStdString();
    }
  }
}

}  // namespace
