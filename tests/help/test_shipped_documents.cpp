// The documents shipped in the program folder: a page per tutorial, links that lead
// somewhere, menu paths that name real menu items, and a PDF manual.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "core/Zentova1.h"
#include "support/ProgramFixture.h"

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

// The menu paths marked in a page, with the HTML entities decoded.
QStringList MenuPaths(const QString& html) {
  QStringList out;
  static const QRegularExpression span(R"(<span class="menu">(.*?)</span>)");
  for (auto it = span.globalMatch(html); it.hasNext();)
    out << QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText();
  return out;
}

using ShippedDocuments = ProgramTest;

TEST_F(ShippedDocuments, EveryPageHasATitleLinksThatResolveAndRealMenuPaths) {
  const QDir folder(Folder());
  const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
  ASSERT_EQ(pages.size(), 41);
  QStringList sources;
  for (const QString& p : pages) sources << folder.filePath(p);
  sources << QString::fromLocal8Bit(qgetenv("ZENTOVA_SOURCE_DIR")) + "/tools/manualpdf/usermanual_english.html";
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
    for (const QString& path : MenuPaths(html)) {
      ++paths;
      EXPECT_EQ(UnmatchedStep(path.split(" > ")).toStdString(), "") << path.toStdString();
    }
  }
  EXPECT_GT(paths, 80);
}

TEST_F(ShippedDocuments, ManualIsAPdfAndNoVideosAreShipped) {
  QFile pdf(Folder() + "/usermanual_english.pdf");
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_GT(bytes.size(), 5000);
  EXPECT_TRUE(QDir(Folder()).entryList({"*.wmv"}).isEmpty());
}

}  // namespace
