// The message boxes on screen: a text with line breaks of its own keeps each line whole
// where the screen has room for it; a text without breaks wraps as Qt lays it out.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "platform/Services.h"

namespace {

struct Shown {
  int labelwidth = 0;
  int lines = 0;  // the lines the label shows
};

// Shows the box, reads its text label once it is up, and answers it with its button.
Shown ShowBox(const QString& text) {
  Shown shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    shown.labelwidth = label->width();
    shown.lines = label->height() / QFontMetrics(label->font()).lineSpacing();
    box->buttons().first()->click();
  });
  EXPECT_EQ(MakeQtMessages()->MessageBox(text, "Warning", 0), 1);
  return shown;
}

TEST(MessageBoxes, HardLineBreaksAreTheOnlyBreaks) {
  const QString first = "Prior to creating your rout script and g-code files, you must rout your objects and select the DOC.";
  const QString second = "Then go to Menu | Machine and choose the depth of cut per machine pass that you want to cut.";
  const QString text = first + "\n\n" + second + "\n\nnote : Cancel at the prompt.";
  QLabel probe;
  const int widest = std::max(QFontMetrics(probe.font()).horizontalAdvance(first),
                              QFontMetrics(probe.font()).horizontalAdvance(second));
  const int screenwidth = QGuiApplication::primaryScreen()->availableGeometry().width();
  ASSERT_LE(widest + 120, screenwidth) << "the screen of the test is too narrow for the text";
  ASSERT_GT(widest, std::min(screenwidth / 2, 500)) << "the text must be wider than Qt's usual wrapping width";
  const Shown shown = ShowBox(text);
  EXPECT_GE(shown.labelwidth, widest);
  EXPECT_EQ(shown.lines, 5);
}

TEST(MessageBoxes, OneLongLineStillWraps) {
  const QString text = QString("A warning without line breaks of its own. ").repeated(12);
  const Shown shown = ShowBox(text);
  EXPECT_GT(shown.lines, 1);
  EXPECT_LE(shown.labelwidth, QGuiApplication::primaryScreen()->availableGeometry().width());
}

}  // namespace
