// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_env.h"

#include <QApplication>
#include <QCoreApplication>

namespace talvero::test {

void Anwendung_sicherstellen() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvero"));
}

Fensterumgebung::Fensterumgebung() {
    Anwendung_sicherstellen();
    Beispieldaten_schreiben(env);
}

std::unique_ptr<TMyWindow> Fensterumgebung::Fenster_starten() {
    auto w = std::make_unique<TMyWindow>();
    w->show();
    QCoreApplication::processEvents();
    return w;
}

QStringList Fensterumgebung::Meldungstexte() {
    QStringList out;
    for (const Meldung& m : rekorder.gezeigt)
        out << m.text;
    rekorder.gezeigt.clear();
    return out;
}

Fensterliste Alle_Dialoge(TMyWindow& w) {
    return {
        {"calendar", [&w]() -> QWidget& { return w.Kalenderdialog(); }},
        {"about", [&w]() -> QWidget& { return w.Ueberdialog(); }},
        {"molar mass", [&w]() -> QWidget& { return w.Molmassedialog(); }},
        {"figures", [&w]() -> QWidget& { return w.Flaechendialog(); }},
        {"solids", [&w]() -> QWidget& { return w.Koerperdialog(); }},
        {"substances", [&w]() -> QWidget& { return w.Stoffdatendialog(); }},
        {"elements", [&w]() -> QWidget& { return w.Elementedialog(); }},
        {"misc", [&w]() -> QWidget& { return w.Diverse_Daten_Dialog(); }},
        {"nutrition", [&w]() -> QWidget& { return w.Naehrwertdialog(); }},
        {"dialling", [&w]() -> QWidget& { return w.Vorwahldialog(); }},
        {"prefixes", [&w]() -> QWidget& { return w.Vorsatzdialog(); }},
        {"constants", [&w]() -> QWidget& { return w.Konstantendialog(); }},
        {"character table", [&w]() -> QWidget& { return w.Zeichentabellendialog(); }},
        {"spelling", [&w]() -> QWidget& { return w.Buchstabiertafeldialog(); }},
        {"clothing", [&w]() -> QWidget& { return w.Konfektionsdialog(); }},
        {"password", [&w]() -> QWidget& { return w.Passwortdialog(); }},
        {"new password", [&w]() -> QWidget& { return w.Passworterzeugungsdialog(); }},
        {"own unit", [&w]() -> QWidget& { return w.Eigene_Einheit_Dialog(); }},
        {"own world time", [&w]() -> QWidget& { return w.Eigene_Weltzeit_Dialog(); }},
        {"factor", [&w]() -> QWidget& { return w.Faktordialog(); }},
        {"world time factor", [&w]() -> QWidget& { return w.Weltzeit_Faktordialog(); }},
        {"new area", [&w]() -> QWidget& { return w.Gebiet_neu_Dialog(); }},
        {"delete area", [&w]() -> QWidget& { return w.Gebiet_loeschen_Dialog(); }},
        {"show units", [&w]() -> QWidget& { return w.Einblendedialog(); }},
        {"countries", [&w]() -> QWidget& { return w.Laenderdialog(); }},
        {"search", [&w]() -> QWidget& { return w.Suchdialog(); }},
        {"help", [&w]() -> QWidget& { return w.Hilfe(); }},
    };
}

} // namespace talvero::test
