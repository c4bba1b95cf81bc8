// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "calculators/molar_mass.h"
#include "calculators/shapes.h"

namespace talvero::cli {
namespace {

// A message box of the dialog: its text on err (without the trailing blank), exit 1.
int melden(const QString& text, Ausgabe& io) {
    QString t = text;
    while (t.endsWith(u' '))
        t.chop(1);
    io.err << t << '\n';
    return Fehler;
}

// The names a figure or body command knows, with the values each takes.
void Namen_auflisten(const QString& titel, const std::vector<Formdaten>& formen, Ausgabe& io) {
    io.err << titel << '\n';
    for (const Formdaten& f : formen)
        io.err << "  " << f.Name << ": " << f.Eingaben.join(QStringLiteral(", ")) << '\n';
}

int Form_berechnen(const QStringList& args, const std::vector<Formdaten>& formen,
                   const QString& titel, Ausgabe& io) {
    const Formdaten* form = args.isEmpty() ? nullptr : Form_suchen(formen, args.first());
    if (!form || args.size() - 1 != form->Eingaben.size()) {
        Falsch_aufgerufen(io, form ? QStringLiteral("falsche Zahl von Werten für »%1«: %2 statt %3")
                                         .arg(form->Name)
                                         .arg(args.size() - 1)
                                         .arg(form->Eingaben.size())
                                   : Namensfehler(args, false));
        Namen_auflisten(titel, formen, io);
        return Falscher_Aufruf;
    }
    const Formergebnis r = Berechnen(*form, args.mid(1));
    if (r.Meldung)
        return melden(r.Meldung->Text, io);
    // A value of 0 computes nothing, silently, as in the dialog.
    if (!r.Berechnet)
        return Erfolg;
    for (std::size_t k = 0; k < r.Werte.size(); ++k)
        if (!form->Ergebnisse[k].isEmpty())
            io.out << form->Ergebnisse[k] << '\t' << r.Werte[k] << '\n';
    return Erfolg;
}

} // namespace

int Befehl_molar_mass(const QStringList& args, Ausgabe& io) {
    // An empty formula would do nothing at all; on the command line it is a wrong call.
    if (args.size() != 1 || args.first().isEmpty())
        return Falscher_Aufruf;
    const auto elemente = Elemente_laden();
    if (!elemente)
        return melden(elemente.error(), io);
    const auto r = Auswertung(args.first(), *elemente);
    // The dialog shows the value with the failed parts counted as 0; here a formula
    // with an unknown symbol gives no number at all.
    if (!r->Meldungen.empty())
        return melden(r->Meldungen.front().Text, io);
    if (!r->Gelesen_als.isEmpty())
        io.err << QStringLiteral("Gelesen als: ") << r->Gelesen_als << '\n';
    io.out << r->Text << '\n';
    return Erfolg;
}

int Befehl_figure(const QStringList& args, Ausgabe& io) {
    return Form_berechnen(args, Flaechenformen(), QStringLiteral("Flächen und ihre Werte:"), io);
}

int Befehl_solid(const QStringList& args, Ausgabe& io) {
    return Form_berechnen(args, Koerperformen(), QStringLiteral("Körper und ihre Werte:"), io);
}

} // namespace talvero::cli
