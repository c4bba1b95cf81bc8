// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "common/areas.h"
#include "database/areatable.h"
#include "database/countries.h"
#include "database/tokens.h"
#include "editing/areas.h"
#include "editing/deletion.h"
#include "editing/factor.h"
#include "editing/password.h"
#include "editing/precheck.h"
#include "editing/units.h"

#include <optional>

namespace talvero::cli {
namespace {

int Melden(Ausgabe& io, const std::vector<Meldung>& meldungen) {
    for (const Meldung& m : meldungen)
        io.err << m.text << '\n';
    return Fehler;
}

int Melden(Ausgabe& io, const QString& text) {
    io.err << text << '\n';
    return Fehler;
}

std::expected<Typ_GruppenInfo, QString> Gebiet_finden(const QString& name) {
    const auto gebiete = Gebiete_laden();
    if (!gebiete)
        return std::unexpected(gebiete.error());
    const auto g = std::ranges::find(*gebiete, name, &Typ_GruppenInfo::Gebietname);
    if (g == gebiete->end())
        return std::unexpected(QStringLiteral("Das Gebiet \"%1\" gibt es nicht.").arg(name));
    return *g;
}

// The country of the dialogs' country box: one of the non-empty entries of the country
// file; without --country its first one.
std::expected<QString, QString> Land_waehlen(const std::optional<QString>& gegeben) {
    const auto listen = Laenderdatei_lesen();
    if (!listen)
        return std::unexpected(listen.error());
    QStringList laender = listen->Alle_Laender;
    laender.removeAll(QString());
    if (!gegeben)
        return laender.value(0);
    if (!laender.contains(*gegeben))
        return std::unexpected(
            QStringLiteral("Das Land \"%1\" steht nicht in der Länderliste.").arg(*gegeben));
    return *gegeben;
}

// The first line of the area with that name (and country), as the loaded list holds it.
std::expected<TAusgabetextobject, QString> Einheit_finden(const Typ_GruppenInfo& gebiet,
                                                          const QString& name,
                                                          const std::optional<QString>& land) {
    const auto zeilen = Datendatei_lesen(gebiet.Dateiname);
    if (!zeilen)
        return std::unexpected(zeilen.error());
    for (qsizetype i = 0; i < zeilen->size(); ++i) {
        const Typ_Ausgabetext t = Ausgabetext_aus_Zeile(zeilen->at(i));
        if (t.Einheit == name && (!land || t.Land_Name == *land))
            return TAusgabetextobject{t, qint32(i), {}, {}};
    }
    return std::unexpected(
        land ? QStringLiteral("Die Einheit \"%1\" (%2) gibt es im Gebiet \"%3\" nicht.")
                   .arg(name, *land, gebiet.Gebietname)
             : QStringLiteral("Die Einheit \"%1\" gibt es im Gebiet \"%2\" nicht.")
                   .arg(name, gebiet.Gebietname));
}

// The checks of the editing command in the core's order: the password as the command
// line gives it, the area by its name. Returns the area, or the exit code after the
// message.
std::expected<std::optional<Typ_GruppenInfo>, int>
Vorpruefen(Bearbeitungsbefehl befehl, const std::optional<QString>& passwort,
           const std::optional<QString>& gebietname, Ausgabe& io) {
    std::optional<Typ_GruppenInfo> gefunden;
    const Vorpruefung v = Befehl_vorpruefen(
        befehl, {[&] { return Passwort_richtig(passwort, io); },
                 [&]() -> std::expected<Sondergebiet, Meldung> {
                     const auto g = Gebiet_finden(gebietname.value_or(QString()));
                     if (!g)
                         return std::unexpected(
                             Meldung{Meldungsart::Fehler, g.error(), Eingabefeld::Keines});
                     gefunden = *g;
                     return Sondergebiet_von(g->Gebietname);
                 }});
    if (v.Weiter())
        return gefunden;
    if (v.Meldung)
        io.err << v.Meldung->text << '\n';
    return std::unexpected(Fehler);
}

// An edit of a unit found by its name: when another program changed the file between
// finding the unit and the locked write, the unit is found anew and the edit runs once
// more under the lock; the window's request to choose again means nothing here.
template <class F>
auto Mit_Wiederholung(const Typ_GruppenInfo& gebiet, const QString& name,
                      const std::optional<QString>& land, F&& bearbeiten)
    -> std::expected<std::invoke_result_t<F, const TAusgabetextobject&>, QString> {
    for (int versuch = 0;; ++versuch) {
        const auto eintrag = Einheit_finden(gebiet, name, land);
        if (!eintrag)
            return std::unexpected(eintrag.error());
        auto r = bearbeiten(*eintrag);
        if (r || !r.error().Liste_veraltet)
            return r;
        if (versuch == 1)
            return std::unexpected(
                QStringLiteral("Die Datei %1 wurde während der Änderung zweimal von einem "
                               "anderen Programm geändert. Bitte versuchen Sie es noch einmal.")
                    .arg(gebiet.Dateiname));
    }
}

// Every field of the unit's line with its German caption, one per line; the factor as
// the file holds it, a flag as "ja" or "nein".
int Einheit_zeigen(QStringList args, Ausgabe& io) {
    bool ok = true;
    const auto land = Wert_nehmen(args, QStringLiteral("--country"), ok);
    if (!ok || args.size() != 2)
        return Falscher_Aufruf;
    const auto gebiet = Gebiet_finden(args.at(0));
    if (!gebiet)
        return Melden(io, gebiet.error());
    const auto eintrag = Einheit_finden(*gebiet, args.at(1), land);
    if (!eintrag)
        return Melden(io, eintrag.error());
    const auto zeilen = Datendatei_lesen(gebiet->Dateiname);
    if (!zeilen)
        return Melden(io, zeilen.error());
    const QString faktor =
        GetToken(zeilen->value(eintrag->Position_in_Datei), QStringLiteral("\t"), 9);
    const Typ_Ausgabetext& t = eintrag->Ausgabetext;
    const auto ja_nein = [](bool b) { return b ? QStringLiteral("ja") : QStringLiteral("nein"); };
    const std::pair<const char16_t*, QString> felder[] = {
        {u"Gebiet", gebiet->Gebietname},
        {u"Einheit", t.Einheit},
        {u"Kurzzeichen", t.Kurzzeichen},
        {u"Land", t.Land_Name},
        {u"Umrechnungsfaktor", faktor},
        {u"Bezugseinheit", gebiet->Grundeinheit},
        {u"Eigene Einheit", ja_nein(t.Eigene_Einheit == u'j')},
        {u"Sonstiges", t.Sonstiges},
        {u"Sonstige Namen", t.Einheit_auch},
        {u"Übersetzung", t.Uebersetzung},
        {u"Einsatzgebiet", t.Einsatzgebiet},
        {u"entspricht", t.entspricht},
        {u"Wert bzw. ca. Wert", t.ca_Wert},
        {u"Ort", t.Ort},
        {u"Zeitraum", t.gueltig_Zeit},
        {u"Regionale Unterschiede", ja_nein(t.reg_Unterschiede)},
        {u"Zeitliche Unterschiede", ja_nein(t.zeitliche_Unterschiede)},
        {u"Information",
         QString(t.freier_Infotext).replace(QStringLiteral("****"), QStringLiteral(" "))},
        {u"Quelle", t.Quelle},
        {u"Art des Faktors", t.Art},
        {u"Herleitung", t.Herleitung},
    };
    for (const auto& [caption, wert] : felder)
        io.out << QString::fromUtf16(caption) << '\t' << wert << '\n';
    return Erfolg;
}

int Passwort_setzen(const QStringList& args, Ausgabe& io) {
    if (args.size() > 1)
        return Falscher_Aufruf;
    const QString passwort = args.value(0);
    if (Passwortdatei_vorhanden())
        return Melden(io, Passwort_vorhanden_Meldung());
    if (const auto m = Passwort_pruefen(passwort))
        return Melden(io, m->text);
    if (const auto r = Passwort_anlegen(passwort); !r)
        return Melden(io, r.error());
    return Erfolg;
}

int Einheit_hinzufuegen(QStringList args, Ausgabe& io) {
    bool ok = true;
    const auto symbol = Wert_nehmen(args, QStringLiteral("--symbol"), ok);
    const auto anderer = Wert_nehmen(args, QStringLiteral("--other-name"), ok);
    const auto einsatz = Wert_nehmen(args, QStringLiteral("--field"), ok);
    const auto land = Wert_nehmen(args, QStringLiteral("--country"), ok);
    const auto sommer = Wert_nehmen(args, QStringLiteral("--summer"), ok);
    const auto passwort = Wert_nehmen(args, QStringLiteral("--password"), ok);
    if (!ok || args.size() != 3)
        return Falscher_Aufruf;
    const auto geprueft = Vorpruefen(Bearbeitungsbefehl::Eigene_Einheit, passwort, args.at(0), io);
    if (!geprueft)
        return geprueft.error();
    const Typ_GruppenInfo* gebiet = &**geprueft;
    const bool weltzeit = Sondergebiet_von(gebiet->Gebietname) == Sondergebiet::Weltzeit;
    // Each dialog has its own entries.
    if (weltzeit ? (anderer || einsatz) : sommer.has_value())
        return Falscher_Aufruf;
    const auto gewaehlt = Land_waehlen(land);
    if (!gewaehlt)
        return Melden(io, gewaehlt.error());
    // The user's hidden list of the area follows under the lock (Versteckliste_nachfuehren).
    Ausblendungen versteckt;
    const auto r =
        weltzeit ? Eigene_Weltzeit_einfuegen(*gebiet,
                                             {args.at(1), symbol.value_or(QString()), *gewaehlt,
                                              sommer.value_or(QString()), args.at(2)},
                                             versteckt)
                 : Eigene_Einheit_einfuegen(*gebiet,
                                            {args.at(1), symbol.value_or(QString()),
                                             anderer.value_or(QString()),
                                             einsatz.value_or(QString()), *gewaehlt, args.at(2)},
                                            versteckt);
    return r ? Erfolg : Melden(io, r.error().Meldungen);
}

int Faktor_setzen(QStringList args, Ausgabe& io) {
    bool ok = true;
    const auto land = Wert_nehmen(args, QStringLiteral("--country"), ok);
    const auto sommer = Wert_nehmen(args, QStringLiteral("--summer"), ok);
    const auto passwort = Wert_nehmen(args, QStringLiteral("--password"), ok);
    if (!ok || args.size() != 3)
        return Falscher_Aufruf;
    // A --summer outside "Weltzeit" is a wrong call, told before any check.
    if (sommer) {
        const auto g = Gebiet_finden(args.at(0));
        if (g && Sondergebiet_von(g->Gebietname) != Sondergebiet::Weltzeit &&
            Mit_einfachem_Faktor(Sondergebiet_von(g->Gebietname)))
            return Falscher_Aufruf;
    }
    const auto geprueft = Vorpruefen(Bearbeitungsbefehl::Faktor_aendern, passwort, args.at(0), io);
    if (!geprueft)
        return geprueft.error();
    const Typ_GruppenInfo& gebiet = **geprueft;
    const bool weltzeit = Sondergebiet_von(gebiet.Gebietname) == Sondergebiet::Weltzeit;
    const auto r = Mit_Wiederholung(gebiet, args.at(1), land, [&](const TAusgabetextobject& e) {
        // Without --summer the world-time unit keeps its summer-time period.
        return weltzeit ? Weltzeit_aendern(gebiet, e, args.at(2),
                                           sommer.value_or(e.Ausgabetext.Uebersetzung))
                        : Umrechnungsfaktor_aendern(gebiet, e, args.at(2));
    });
    if (!r)
        return Melden(io, r.error());
    return *r ? Erfolg : Melden(io, r->error().Meldungen);
}

int Einheit_loeschen(QStringList args, Ausgabe& io) {
    bool ok = true;
    const auto land = Wert_nehmen(args, QStringLiteral("--country"), ok);
    const auto passwort = Wert_nehmen(args, QStringLiteral("--password"), ok);
    if (!ok || args.size() != 2)
        return Falscher_Aufruf;
    const auto geprueft =
        Vorpruefen(Bearbeitungsbefehl::Einheiten_loeschen, passwort, args.at(0), io);
    if (!geprueft)
        return geprueft.error();
    const Typ_GruppenInfo& gebiet = **geprueft;
    // The user's hidden list of the area follows under the lock (Versteckliste_nachfuehren).
    Ausblendungen versteckt;
    const auto r = Mit_Wiederholung(gebiet, args.at(1), land, [&](const TAusgabetextobject& e) {
        return Einheiten_Loeschen(gebiet, {e}, versteckt);
    });
    if (!r)
        return Melden(io, r.error());
    return *r ? Erfolg : Melden(io, r->error().Meldungen);
}

int Gebiet_hinzufuegen(QStringList args, Ausgabe& io) {
    bool ok = true;
    const auto datei = Wert_nehmen(args, QStringLiteral("--file"), ok);
    const auto symbol = Wert_nehmen(args, QStringLiteral("--symbol"), ok);
    const auto anderer = Wert_nehmen(args, QStringLiteral("--other-name"), ok);
    const auto einsatz = Wert_nehmen(args, QStringLiteral("--field"), ok);
    const auto land = Wert_nehmen(args, QStringLiteral("--country"), ok);
    const auto info = Wert_nehmen(args, QStringLiteral("--info"), ok);
    const auto passwort = Wert_nehmen(args, QStringLiteral("--password"), ok);
    if (!ok || args.size() != 2)
        return Falscher_Aufruf;
    if (const auto geprueft =
            Vorpruefen(Bearbeitungsbefehl::Gebiet_einfuegen, passwort, std::nullopt, io);
        !geprueft)
        return geprueft.error();
    const auto gewaehlt = Land_waehlen(land);
    if (!gewaehlt)
        return Melden(io, gewaehlt.error());
    const Neues_Gebiet neu{args.at(0),
                           args.at(1),
                           symbol.value_or(QString()),
                           anderer.value_or(QString()),
                           einsatz.value_or(QString()),
                           *gewaehlt,
                           info.value_or(QString()),
                           datei.value_or(Dateiname_vorschlagen(args.at(0)))};
    const auto r = Gebiet_einfuegen(neu);
    return r ? Erfolg : Melden(io, r.error().Meldungen);
}

int Gebiet_entfernen(QStringList args, Ausgabe& io) {
    bool ok = true;
    const auto passwort = Wert_nehmen(args, QStringLiteral("--password"), ok);
    if (!ok || args.size() != 1)
        return Falscher_Aufruf;
    const auto geprueft = Vorpruefen(Bearbeitungsbefehl::Gebiet_loeschen, passwort, args.at(0), io);
    if (!geprueft)
        return geprueft.error();
    const auto r = Gebiet_loeschen(**geprueft);
    return r ? Erfolg : Melden(io, r.error().Meldungen);
}

} // namespace

std::optional<QString> Wert_nehmen(QStringList& args, const QString& name, bool& ok) {
    if (!args.contains(name))
        return std::nullopt;
    const QString wert = Option_nehmen(args, name, ok);
    return ok ? std::optional<QString>(wert) : std::nullopt;
}

bool Passwort_richtig(const std::optional<QString>& passwort, Ausgabe& io) {
    if (!Passwortdatei_vorhanden()) {
        Melden(io, Keine_Passwortdatei_Meldung().text);
        return false;
    }
    const Passwortergebnis r = Passwort_vergleichen(passwort);
    if (r.Passwort_richtig)
        return true;
    // A broken file says why before the refusal.
    for (const Meldung& m : r.Meldungen)
        if (m.text != Falsches_Passwort())
            io.err << m.text << '\n';
    Melden(io, Falsches_Passwort());
    return false;
}

int Befehl_password(const QStringList& args, Ausgabe& io) {
    if (args.value(0) == u"set")
        return Passwort_setzen(args.mid(1), io);
    return Falscher_Aufruf;
}

int Befehl_unit(const QStringList& args, Ausgabe& io) {
    const QString verb = args.value(0);
    if (verb == u"add")
        return Einheit_hinzufuegen(args.mid(1), io);
    if (verb == u"factor")
        return Faktor_setzen(args.mid(1), io);
    if (verb == u"delete")
        return Einheit_loeschen(args.mid(1), io);
    if (verb == u"info")
        return Einheit_zeigen(args.mid(1), io);
    return Falscher_Aufruf;
}

int Befehl_area(const QStringList& args, Ausgabe& io) {
    const QString verb = args.value(0);
    if (verb == u"add")
        return Gebiet_hinzufuegen(args.mid(1), io);
    if (verb == u"delete")
        return Gebiet_entfernen(args.mid(1), io);
    return Falscher_Aufruf;
}

} // namespace talvero::cli
