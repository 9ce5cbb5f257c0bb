// The full repaint of the drawing area, as the model asks for it after changing the
// stores behind the user's back (undo, routing wiped by the link check). The rendering
// installs the painter; until then a repaint does nothing.
#pragma once

using FullRepaintHook = void (*)();

// Installs the painter the model calls; null removes it.
void SetFullRepaintHook(FullRepaintHook hook);

// Clears and repaints the whole drawing area (fullrefresh is set around the painter).
void FullRepaint();
