// The application's title names the program; X11 would append a display name to every
// window caption ("Zentova — Zentova Orvanel CNC Lathe" on a milling machine).
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/Vcl.h"

namespace {

TEST(ApplicationTitle, LeavesWindowCaptionsAlone) {
  TApplication app;
  app.SetTitle("Zentova Orvanel CNC Lathe");
  EXPECT_EQ(app.Title(), "Zentova Orvanel CNC Lathe");
  EXPECT_NE(QGuiApplication::applicationDisplayName(), "Zentova Orvanel CNC Lathe");
  TForm form;
  form.SetCaption("Zentova");
  EXPECT_EQ(form.Caption(), "Zentova");
}

}  // namespace
