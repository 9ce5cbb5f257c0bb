// Writes the user manual as a PDF from its HTML source. Run at build time:
//   manualpdf <source.html> <output.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

// Loads the HTML into a text document and prints it to Letter pages; a wrong argument count
// returns 2, an unreadable source 1.
int main(int argc, char** argv) {
  // Laying out text needs the font database, which exists only once the application object does.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: manualpdf <source.html> <output.pdf>\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "manualpdf: cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument doc;
  // Must precede setHtml: a default style sheet applies only to HTML set after it.
  doc.setDefaultStyleSheet(".menu { font-weight: bold; }");
  doc.setHtml(QString::fromUtf8(source.readAll()));

  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
  pdf.setCreator("Zentova");
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  doc.print(&pdf);
  return 0;
}
