// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace talvero {

// `rahmen` moved into `platz`, and made smaller first where it is larger.
QRect In_Bereich(const QRect& rahmen, const QRect& platz);

// The top left corner for a window of outer size `groesse` beside `haupt` within `platz`:
// right of it where there is room, else left of it, else as far from it as `platz` allows.
QPoint Daneben(const QRect& haupt, const QSize& groesse, const QRect& platz);

// The available area of the screen `w` stands on; for a window off every screen (a saved
// position of a monitor since removed) the screen nearest to it.
QRect Verfuegbarer_Platz(const QWidget* w);

// Keeps every window and dialog of the program within the available area of its screen
// whenever it is shown: a dialog whose content is taller or wider than the screen gets
// scroll bars instead of losing its buttons. Installed once for the application.
void Fenster_auf_Bildschirm_halten();

// Moves `fenster` onto the available area of its screen (or the nearest one), made
// smaller where it is larger; what `Fenster_auf_Bildschirm_halten` does at every showing.
void Auf_Bildschirm_bringen(QWidget* fenster);

// Lays the content of `dialog` into a scroll area; false if its layout cannot be moved.
bool In_Rollbereich_legen(QDialog* dialog);

// Places `fenster` beside `haupt` the first time it is shown, so that it does not cover
// the main window; later it opens where the user left it.
void Neben_Fenster_stellen(QWidget* fenster, const QWidget* haupt);

} // namespace talvero
