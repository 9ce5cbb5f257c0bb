// The owner of a modal window: the window it belongs to and stays in front of.
#pragma once

class QWidget;

// The window a dialog or message box shown now belongs to: the program's active window,
// otherwise the main window (null before there is one).
QWidget* ModalOwner();
