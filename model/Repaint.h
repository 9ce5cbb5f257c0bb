// The full repaint of the drawing area, as the model asks for it after changing the
// stores behind the user's back (undo, routing wiped by the link check). The rendering
// installs the painter; until then a repaint does nothing.
#pragma once

using FullRepaintHook = void (*)();

// Installs the painter the model calls; null removes it.
void SetFullRepaintHook(FullRepaintHook hook);

// Clears and repaints the whole drawing area (fullrefresh is set around the painter).
void FullRepaint();

// One record drawn with the canvas pen the caller has set, by the rendering's primitive of
// its kind, as the model shows or erases a record it changed (a break, a three-point arc,
// the objects a store check removes). The rendering installs the painter with the full
// repaint; until then nothing is drawn.
struct ObjectRecord;
using RecordPaintHook = void (*)(const ObjectRecord&);
void SetRecordPaintHook(RecordPaintHook hook);
void PaintRecord(const ObjectRecord& rec);
