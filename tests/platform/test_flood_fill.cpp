// Flood fill on an image canvas: the 4-connected area of the seed's colour, stopped by
// outlines drawn with LineTo (which leaves out its last pixel), and the border form.
#include <gtest/gtest.h>

#include "platform/Vcl.h"

namespace {

struct FloodFill : public ::testing::Test {
  void SetUp() override {
    bmp.SetSize(40, 30);
    c = bmp.Canvas();
    c->Brush->Color = clRed;
    c->FillRect(Rect(0, 0, 40, 30));
    // A closed outline: four LineTo calls and the last pixel set by hand.
    c->Pen->Color = clBlack;
    c->MoveTo(5, 5);
    c->LineTo(30, 5);
    c->LineTo(30, 20);
    c->LineTo(5, 20);
    c->LineTo(5, 5);
    c->SetPixel(5, 5, clBlack);
  }
  int Count(TColor col) {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) n += c->GetPixel(x, y) == col;
    return n;
  }
  TBitmap bmp;
  TCanvas* c = nullptr;
};

TEST_F(FloodFill, FillsTheConnectedAreaOfTheSeedsColour) {
  c->Brush->Color = clWhite;
  c->FloodFill(10, 10, c->GetPixel(10, 10), fsSurface);
  EXPECT_EQ(Count(clWhite), 24 * 14);  // the inside of the outline only
  EXPECT_EQ(c->GetPixel(2, 2), clRed);
  // Outside the outline, the rest of the red area: everything but the box.
  c->Brush->Color = clBlue;
  c->FloodFill(0, 0, clRed, fsSurface);
  EXPECT_EQ(Count(clRed), 0);
  EXPECT_EQ(Count(clBlue), 40 * 30 - 26 * 16);
  // A seed of another colour, or outside the image, fills nothing.
  c->Brush->Color = clLime;
  c->FloodFill(10, 10, clRed, fsSurface);
  c->FloodFill(-1, 50, clWhite, fsSurface);
  EXPECT_EQ(Count(clLime), 0);
}

TEST_F(FloodFill, BorderFormFillsUpToTheBorderColour) {
  c->Brush->Color = clWhite;
  c->FloodFill(10, 10, clBlack, fsBorder);
  EXPECT_EQ(Count(clWhite), 24 * 14);
}

}  // namespace
