// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage.h"

#include <algorithm>
#include <vector>

namespace talvero::cli {
namespace {

// One form of a command: its words up to the first argument, how many arguments it takes
// (-1: any number), the options with a value, the switches and the line of the usage.
struct Form {
    QString befehl;
    QString verb;
    int mindestens;
    int hoechstens;
    QStringList werte;
    QStringList schalter;
    QStringList ausschliessend; // two options of which only one may be given
    QString text;
};

const QStringList kPasswort = {u"--password"_qs, u"--password-file"_qs};

const std::vector<Form>& Formen() {
    static const std::vector<Form> formen = {
        {u"areas"_qs, {}, 0, 0, {}, {}, {}, u"areas"_qs},
        {u"units"_qs, {}, 1, 1, {}, {}, {}, u"units GEBIET"_qs},
        {u"convert"_qs,
         {},
         3,
         3,
         {u"--country"_qs, u"--date"_qs, u"--format"_qs},
         {u"--scientific"_qs, u"--lighter"_qs, u"--heavier"_qs},
         {u"--lighter"_qs, u"--heavier"_qs},
         u"convert GEBIET EINHEIT WERT [--country LAND] [--date JJJJ-MM-TT] [--scientific] "
         u"[--lighter|--heavier] [--format tsv|csv|csv-de|json|html]"_qs},
        {u"data"_qs,
         u"decrypt"_qs,
         1,
         1,
         {u"--key"_qs},
         {},
         {},
         u"data decrypt DATEI [--key SCHLUESSEL]"_qs},
        {u"data"_qs,
         u"encrypt"_qs,
         2,
         2,
         {u"--key"_qs},
         {},
         {},
         u"data encrypt EINGABE AUSGABE [--key SCHLUESSEL]"_qs},
        {u"weekday"_qs, {}, 1, 1, {}, {}, {}, u"weekday DATUM"_qs},
        {u"feasts"_qs, {}, 1, 1, {}, {u"--julian"_qs}, {}, u"feasts JAHR [--julian]"_qs},
        {u"molar-mass"_qs, {}, 1, 1, {}, {}, {}, u"molar-mass FORMEL"_qs},
        {u"figure"_qs, {}, 1, -1, {}, {}, {}, u"figure FLAECHE WERTE..."_qs},
        {u"solid"_qs, {}, 1, -1, {}, {}, {}, u"solid KOERPER WERTE..."_qs},
        {u"table"_qs, {}, 1, -1, {}, {u"--kj"_qs, u"--hex"_qs}, {}, u"table TABELLE ..."_qs},
        {u"search"_qs,
         {},
         1,
         1,
         {u"--kind"_qs},
         {u"--symbol"_qs, u"--exact"_qs},
         {u"--symbol"_qs, u"--exact"_qs},
         u"search BEGRIFF [--symbol] [--exact] [--kind exakt|abgeleitet|gemessen|historisch]"_qs},
        {u"password"_qs,
         u"set"_qs,
         0,
         1,
         {u"--password-file"_qs},
         {},
         {},
         u"password set [PASSWORT | --password-file DATEI]"_qs},
        {u"unit"_qs,
         u"add"_qs,
         3,
         3,
         QStringList{u"--symbol"_qs, u"--other-name"_qs, u"--field"_qs, u"--country"_qs,
                     u"--summer"_qs} +
             kPasswort,
         {},
         kPasswort,
         u"unit add GEBIET NAME FAKTOR [--symbol S] [--other-name N] [--field F]\n"
         "           [--country LAND] [--summer TEXT] [--password P]"_qs},
        {u"unit"_qs,
         u"factor"_qs,
         3,
         3,
         QStringList{u"--country"_qs, u"--summer"_qs} + kPasswort,
         {},
         kPasswort,
         u"unit factor GEBIET NAME FAKTOR [--country LAND] [--summer TEXT] [--password P]"_qs},
        {u"unit"_qs,
         u"delete"_qs,
         2,
         2,
         QStringList{u"--country"_qs} + kPasswort,
         {},
         kPasswort,
         u"unit delete GEBIET NAME [--country LAND] [--password P]"_qs},
        {u"unit"_qs,
         u"info"_qs,
         2,
         2,
         {u"--country"_qs},
         {},
         {},
         u"unit info GEBIET NAME [--country LAND]"_qs},
        {u"area"_qs,
         u"add"_qs,
         2,
         2,
         QStringList{u"--file"_qs, u"--symbol"_qs, u"--other-name"_qs, u"--field"_qs,
                     u"--country"_qs, u"--info"_qs} +
             kPasswort,
         {},
         kPasswort,
         u"area add NAME GRUNDEINHEIT [--file DATEINAME] [--symbol S] [--other-name N]\n"
         "           [--field F] [--country LAND] [--info TEXT] [--password P]"_qs},
        {u"area"_qs,
         u"delete"_qs,
         1,
         1,
         kPasswort,
         {},
         kPasswort,
         u"area delete NAME [--password P]"_qs},
        {u"rates"_qs,
         u"import"_qs,
         1,
         1,
         kPasswort,
         {},
         kPasswort,
         u"rates import DATEI [--password P]"_qs},
    };
    return formen;
}

std::vector<const Form*> Formen_von(const QString& befehl) {
    std::vector<const Form*> r;
    for (const Form& f : Formen())
        if (f.befehl == befehl)
            r.push_back(&f);
    return r;
}

QString Zitat(const QString& s) {
    return u"»"_qs + s + u"«"_qs;
}

bool Ist_Option(const QString& wort) {
    return wort.size() > 2 && wort.startsWith(u"--"_qs);
}

} // namespace

QString Gesamte_Hilfe() {
    QString text = u"Aufruf: talvero-cli [--data-root ORDNER] [--program-dir ORDNER] BEFEHL ...\n"
                   "Befehle:\n"_qs;
    for (const Form& f : Formen())
        text += u"  "_qs + f.text + u'\n';
    text += u"Statt --password P nimmt --password-file DATEI das Passwort aus der ersten Zeile\n"
            "der Datei (- für die Standardeingabe), damit es nicht in der Befehlszeile steht.\n"
            "Exit-Status: 0 Erfolg, 1 Fehler (Meldung auf der Standardfehlerausgabe),\n"
            "2 falscher Aufruf. Mehr dazu: man talvero-cli\n"_qs;
    return text;
}

bool Befehl_bekannt(const QString& befehl) {
    return !Formen_von(befehl).empty();
}

QString Aufruf_von(const QString& befehl, const QStringList& worte) {
    auto formen = Formen_von(befehl);
    const auto passt = std::ranges::find_if(
        formen, [&](const Form* f) { return !f->verb.isEmpty() && worte.contains(f->verb); });
    if (passt != formen.end())
        formen = {*passt};
    QString text;
    for (const Form* f : formen)
        text += (text.isEmpty() ? u"Aufruf: talvero-cli "_qs : u"        talvero-cli "_qs) +
                QString(f->text).replace(u"\n"_qs, u"\n"_qs + QString(18, u' ')) + u'\n';
    return text;
}

std::optional<QString> Aufruffehler_finden(const QString& befehl, const QStringList& worte) {
    const auto formen = Formen_von(befehl);
    if (formen.empty())
        return u"unbekannter Befehl "_qs + Zitat(befehl);

    // The options of any form of the command first, so that the verb may stand after
    // them ("data --key K decrypt F"), as the commands take them.
    QStringList werte, schalter;
    for (const Form* f : formen) {
        werte += f->werte;
        schalter += f->schalter;
    }
    QStringList woerter; // the words that are no options
    QStringList gegeben; // the options given
    for (qsizetype i = 0; i < worte.size(); ++i) {
        const QString& w = worte.at(i);
        if (werte.contains(w)) {
            if (i + 1 >= worte.size())
                return u"fehlender Wert für "_qs + w;
            gegeben << w;
            ++i;
        } else if (schalter.contains(w)) {
            gegeben << w;
        } else if (Ist_Option(w)) {
            return u"unbekannte Option "_qs + Zitat(w);
        } else {
            woerter << w;
        }
    }

    const Form* form = formen.front();
    QString name = befehl;
    if (!form->verb.isEmpty()) {
        QStringList verben;
        for (const Form* f : formen)
            verben << f->verb;
        if (woerter.isEmpty())
            return u"fehlender Befehl nach "_qs + Zitat(befehl) + u" ("_qs + verben.join(u", "_qs) +
                   u')';
        const QString verb = woerter.takeFirst();
        const auto f = std::ranges::find(formen, verb, &Form::verb);
        if (f == formen.end())
            return u"unbekannter Befehl "_qs + Zitat(befehl + u' ' + verb);
        form = *f;
        name = befehl + u' ' + verb;
    }
    for (const QString& o : gegeben)
        if (!form->werte.contains(o) && !form->schalter.contains(o))
            return u"die Option "_qs + o + u" gibt es für "_qs + Zitat(name) + u" nicht"_qs;
    if (form->ausschliessend.size() == 2 && gegeben.contains(form->ausschliessend.at(0)) &&
        gegeben.contains(form->ausschliessend.at(1)))
        return form->ausschliessend.at(0) + u" und "_qs + form->ausschliessend.at(1) +
               u" schließen einander aus"_qs;
    if (woerter.size() < form->mindestens)
        return u"zu wenige Angaben für "_qs + Zitat(name);
    if (form->hoechstens >= 0 && woerter.size() > form->hoechstens)
        return u"zu viele Angaben für "_qs + Zitat(name) + u": "_qs +
               Zitat(woerter.at(form->hoechstens));
    return std::nullopt;
}

QString Aufruffehler_nennen(const QString& befehl, const QStringList& worte) {
    if (const auto grund = Aufruffehler_finden(befehl, worte))
        return *grund;
    QStringList woerter;
    for (const QString& w : worte)
        if (!w.startsWith(u"--"_qs))
            woerter << w;
    const auto formen = Formen_von(befehl);
    const auto form = std::ranges::find_if(
        formen, [&](const Form* f) { return !f->verb.isEmpty() && woerter.value(0) == f->verb; });
    const QString name = form == formen.end() ? befehl : befehl + u' ' + (*form)->verb;
    if (woerter.contains(QString()))
        return u"leere Angabe für "_qs + Zitat(name);
    return u"falscher Aufruf von "_qs + Zitat(name);
}

} // namespace talvero::cli
