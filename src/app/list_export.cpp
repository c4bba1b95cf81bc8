// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"
#include "app/messages.h"
#include "database/atomicfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <algorithm>
#include <array>

namespace talvero {
namespace {

struct Exportart {
    const char16_t* filter;
    const char16_t* endung;
    Listenformat format;
};

// The forms of the export dialog; the first is the one a German spreadsheet opens.
constexpr std::array<Exportart, 4> Exportarten{{
    {u"CSV, deutsch: Semikolon und Dezimalkomma (*.csv)", u"csv", Listenformat::CSV_deutsch},
    {u"CSV, international: Komma und Dezimalpunkt (*.csv)", u"csv",
     Listenformat::CSV_international},
    {u"Text mit Tabulatoren (*.tsv *.txt)", u"tsv", Listenformat::Tabulatoren},
    {u"HTML-Tabelle (*.html *.htm)", u"html", Listenformat::HTML},
}};

} // namespace

void TMyWindow::Ergebnis_mit_Einheit_kopieren() {
    const TAusgabetextobject* e = Aktueller_Eintrag();
    if (!e || !sitzung_.Rechenmodus())
        return;
    const QString& text = sitzung_.Wissenschaftlich() ? e->Rechenergebnis_wiss.text()
                                                      : e->Rechenergebnis_Fliesskomma.text();
    QApplication::clipboard()->setText(text + u' ' + e->Ausgabetext.Einheit);
}

void TMyWindow::Liste_kopieren() {
    if (!sitzung_.Rechenmodus())
        return;
    QApplication::clipboard()->setText(Liste_als_Text(
        sitzung_.Rechenkopf(),
        Listenzeilen(sitzung_.Objekte(), sitzung_.Gebietsart(), sitzung_.Wissenschaftlich()),
        Listenformat::Tabulatoren));
}

std::optional<TMyWindow::Exportziel> TMyWindow::Exportdatei_waehlen() {
    if (exportwahl_)
        return exportwahl_();
    QStringList filter;
    for (const Exportart& a : Exportarten)
        filter << QString::fromUtf16(a.filter);
    QFileDialog d(this, QStringLiteral("Liste exportieren"),
                  QDir::home().filePath(sitzung_.Gebietname() + QStringLiteral(".csv")),
                  filter.join(QStringLiteral(";;")));
    d.setObjectName(QStringLiteral("Exportdialog"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("csv"));
    connect(&d, &QFileDialog::filterSelected, &d, [&d, filter](const QString& f) {
        const qsizetype i = filter.indexOf(f);
        if (i >= 0)
            d.setDefaultSuffix(QString::fromUtf16(Exportarten[static_cast<std::size_t>(i)].endung));
    });
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype i = std::max<qsizetype>(0, filter.indexOf(d.selectedNameFilter()));
    return Exportziel{d.selectedFiles().constFirst(),
                      Exportarten[static_cast<std::size_t>(i)].format};
}

void TMyWindow::Liste_exportieren() {
    if (!sitzung_.Rechenmodus())
        return;
    const std::optional<Exportziel> ziel = Exportdatei_waehlen();
    if (!ziel || ziel->Datei.isEmpty())
        return;
    const QString text = Liste_als_Text(
        sitzung_.Rechenkopf(),
        Listenzeilen(sitzung_.Objekte(), sitzung_.Gebietsart(), sitzung_.Wissenschaftlich()),
        ziel->Format);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto geschrieben = Datei_atomar_schreiben(ziel->Datei, text.toUtf8());
    QApplication::restoreOverrideCursor();
    if (!geschrieben)
        meldungsdienst().zeigen(
            {Meldungsart::Fehler,
             QStringLiteral("Die Liste wurde nicht exportiert. ") + geschrieben.error(),
             Eingabefeld::Keines});
}

} // namespace talvero
