// The screen's drawing order, object by object, for the painters that draw only some
// objects of the drawing.
#pragma once

#include <cstdint>
#include <functional>

// Hands every object to visit in the order the full repaint draws them (the depth levels
// must be computed first).
void VisitInDrawingOrder(const std::function<void(int32_t)>& visit);

// Draws object i on the screen with its own pen, as the full repaint does.
void DrawOneObject(int32_t i);
