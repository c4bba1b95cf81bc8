// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/area_dialog.h"
#include "app/calendar_dialog.h"
#include "app/charmap_dialog.h"
#include "app/clothing_dialog.h"
#include "app/constants_dialog.h"
#include "app/countries_dialog.h"
#include "app/dialling_dialog.h"
#include "app/dialogs.h"
#include "app/elements_dialog.h"
#include "app/factor_dialog.h"
#include "app/figure_dialog.h"
#include "app/help_window.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/misc_dialog.h"
#include "app/molar_mass_dialog.h"
#include "app/nutrition_dialog.h"
#include "app/own_unit_dialog.h"
#include "app/password_dialog.h"
#include "app/prefixes_dialog.h"
#include "app/search_dialog.h"
#include "app/show_units_dialog.h"
#include "app/solid_dialog.h"
#include "app/spelling_dialog.h"
#include "app/substances_dialog.h"
#include "session_env.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace talvero::test {

// The application on the offscreen platform, created once for the test program.
void Anwendung_sicherstellen();

// A data folder with "Länge" (five units), "Temperatur", "Brüche" and "Weltzeit", the
// country file, and the recording message service installed for the test's lifetime.
class Fensterumgebung {
public:
    Fensterumgebung();

    // Creates the window, shows it and runs the start-up.
    std::unique_ptr<TMyWindow> Fenster_starten();

    // Texts recorded since the last call.
    QStringList Meldungstexte();

    Testumgebung env;
    Meldungsrekorder rekorder;
    Meldungsdienst_Einsatz einsatz{rekorder};
};

// Every dialog of the window and the help window, each with a name for messages.
using Fensterliste = std::vector<std::pair<const char*, std::function<QWidget&()>>>;
Fensterliste Alle_Dialoge(TMyWindow& w);

// Areas the fixture writes.
inline const QString Laenge = QStringLiteral("Länge");

} // namespace talvero::test
