// The documents shipped in the program folder: a page per tutorial, links that lead
// somewhere, menu paths that name real menu items, and a PDF manual per language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <iterator>

#include "core/Globals.h"
#include "core/Zentova1.h"
#include "model/MachineKind.h"
#include "settings/InstallationKind.h"
#include "settings/Settings.h"
#include "support/FakeServices.h"
#include "support/ProgramFixture.h"
#include "lang/Lang.h"
#include "help/Help.h"

namespace {

QString Folder() { return QString::fromLocal8Bit(qgetenv("ZENTOVA_PROGRAMFOLDER")); }

QString ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

// Captions compared as a page shows them: without accelerators, blanks collapsed.
QString PlainCaption(const String& caption) { return QString(caption).remove('&').simplified(); }

// Follows "Top > Item > Sub" through the main menu; returns the unmatched step or empty.
QString UnmatchedStep(const QStringList& path) {
  TMainMenu* menu = Form_Zentova->MainMenu1;
  TMenuItem* item = nullptr;
  for (const QString& step : path) {
    TMenuItem* next = nullptr;
    const int n = item ? item->Count() : menu->Count();
    for (int i = 0; i < n && !next; ++i) {
      TMenuItem* m = item ? item->Items(i) : menu->Items(i);
      if (PlainCaption(m->Caption()) == step.simplified()) next = m;
    }
    if (!next) return step;
    item = next;
  }
  return QString();
}

// The menu paths a page marks for one kind: those without a kind, and those whose
// data-kind names it ("lathe", or "milling plasma design" for the others).
QStringList MenuPathsFor(const QString& html, const char* kind) {
  QStringList out;
  static const QRegularExpression span(R"re(<span class="menu"(?: data-kind="([^"]*)")?>(.*?)</span>)re");
  for (auto it = span.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (!m.captured(1).isEmpty() && !m.captured(1).split(' ').contains(kind)) continue;
    out << QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText();
  }
  return out;
}

using ShippedDocuments = ProgramTest;

// The manuals, one per language of the menus.
const char* const Manuals[3] = {"usermanual_english", "usermanual_french", "usermanual_spanish"};

// The tutorials' menu paths are followed in each kind that offers them (below); each
// manual's here, in the milling kind's menus in the manual's language.
TEST_F(ShippedDocuments, EveryPageHasATitleLinksThatResolveAndRealMenuPaths) {
  machinekind = 5;
  millingmode = 1;
  lathemode = 0;
  const QDir folder(Folder());
  const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
  ASSERT_EQ(pages.size(), 41);
  QStringList sources;
  for (const QString& p : pages) sources << folder.filePath(p);
  for (const char* manual : Manuals)
    sources << QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/tools/manualpdf/" + manual + ".html";
  static const QRegularExpression link(R"re(href="([^"#]+)")re");
  int paths = 0;
  for (const QString& source : sources) {
    SCOPED_TRACE(source.toStdString());
    const QString html = ReadAll(source);
    ASSERT_GT(html.size(), 300);
    EXPECT_TRUE(html.contains("<h1>"));
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(QFileInfo(QFileInfo(source).dir().filePath(target)).isFile()) << target.toStdString();
    }
    if (source.endsWith(".html") && QFileInfo(source).dir() == folder) continue;
    const int language = static_cast<int>(std::find(std::begin(Manuals), std::end(Manuals), QFileInfo(source).baseName()) -
                                          std::begin(Manuals));
    lang::languagefunc(*Form_Zentova, language);
    for (const QString& path : MenuPathsFor(html, "milling")) {
      ++paths;
      EXPECT_EQ(UnmatchedStep(path.split(" > ")).toStdString(), "") << path.toStdString();
    }
  }
  EXPECT_GT(paths, 90);
}

TEST_F(ShippedDocuments, ManualsArePdfsAndNoVideosAreShipped) {
  for (const char* manual : Manuals) {
    QFile pdf(Folder() + "/" + manual + ".pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << manual;
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << manual;
    EXPECT_GT(bytes.size(), 5000) << manual;
  }
  EXPECT_TRUE(QDir(Folder()).entryList({"*.wmv"}).isEmpty());
}

// Follows a menu path as the user sees it in the running kind: every step a shown,
// enabled item. Returns the first step that is not, or empty.
QString UnreachableStep(const QStringList& path) {
  TMainMenu* menu = Form_Zentova->MainMenu1;
  TMenuItem* item = nullptr;
  for (const QString& step : path) {
    TMenuItem* next = nullptr;
    const int n = item ? item->Count() : menu->Count();
    for (int i = 0; i < n && !next; ++i) {
      TMenuItem* m = item ? item->Items(i) : menu->Items(i);
      if (m->Visible() && m->Enabled() && PlainCaption(m->Caption()) == step.simplified()) next = m;
    }
    if (!next) return step;
    item = next;
  }
  return QString();
}

// In each kind, every tutorial its Help menu offers names only menu items that kind
// shows and enables, under the captions it gives them.
TEST_F(ShippedDocuments, EveryTutorialNamesTheMenusOfTheKindsThatOfferIt) {
  TForm_Zentova* f = Form_Zentova;
  int checked = 0;
  for (const InstallationKind& kind : InstallationKinds) {
    SCOPED_TRACE(kind.name);
    ResetProgramState();
    f->programfolder = Folder();
    machinekind = kind.code;
    torchmode = kind.torch;
    settings::programversionsetfunc(*f);
    help::SetHelpMenuForMachineKind(*f);
    // The start sets the language after the kind; the menus take the kind's captions then.
    lang::languagefunc(*f, 0);
    for (int g = 0; g < f->QuickStartVideo1->Count(); ++g) {
      TMenuItem* group = f->QuickStartVideo1->Items(g);
      if (!group->Visible() || !group->Enabled()) continue;
      for (int i = 0; i < group->Count(); ++i) {
        TMenuItem* item = group->Items(i);
        if (!item->Visible() || !item->Enabled()) continue;
        Fakes().shell->opened.clear();
        item->Click();
        ASSERT_EQ(Fakes().shell->opened.size(), 1u) << PlainCaption(item->Caption()).toStdString();
        const QString page = Fakes().shell->opened.front();
        for (const QString& path : MenuPathsFor(ReadAll(page), kind.name)) {
          ++checked;
          EXPECT_EQ(UnreachableStep(path.split(" > ")).toStdString(), "")
              << QFileInfo(page).fileName().toStdString() << ": " << path.toStdString();
        }
      }
    }
  }
  EXPECT_GT(checked, 200);
}

}  // namespace
