// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/messages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

namespace talvero {
namespace {

Meldungsdienst* installiert = nullptr;

// A message box takes its width from its text; a short text would cut the caption.
void Titel_ganz_zeigen(QMessageBox& box) {
    if (auto* raster = qobject_cast<QGridLayout*>(box.layout()))
        raster->addItem(new QSpacerItem(Titelbreite(box.windowTitle()), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Minimum),
                        raster->rowCount(), 0, 1, raster->columnCount());
}

} // namespace

int Titelbreite(const QString& titel) {
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    const int zeile = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The icon and three buttons, each about as wide as the bar is high, and margins.
    return QFontMetrics(schrift).horizontalAdvance(titel) + 4 * std::max(zeile, 24) + 32;
}

Meldungsdienst& meldungsdienst() {
    static Meldungsfenster fenster;
    return installiert ? *installiert : fenster;
}

void meldungsdienst_installieren(Meldungsdienst* dienst) {
    installiert = dienst;
}

QWidget* Meldungsfenster::Elternfenster() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* fokus = QApplication::focusWidget())
        return fokus->window();
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    // Messages of the start come before the window manager activated the window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    return nullptr;
}

void Meldungsfenster::zeigen(const Meldung& meldung) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString titel = QApplication::applicationName();
    switch (meldung.art) {
    case Meldungsart::Information:
        icon = QMessageBox::Information;
        titel = QStringLiteral("Informationen");
        break;
    case Meldungsart::Fehler:
        icon = QMessageBox::Critical;
        titel = QStringLiteral("Fehler");
        break;
    case Meldungsart::Bestaetigung:
        icon = QMessageBox::Question;
        titel = QStringLiteral("Bestätigen");
        break;
    case Meldungsart::Schlicht:
        break;
    }
    // The texts keep the CR LF line ends of the files; the box wants plain line feeds.
    QString text = meldung.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, titel, text, QMessageBox::Ok, Elternfenster());
    Titel_ganz_zeigen(box);
    box.exec();
}

Antwort Meldungsfenster::fragen(const QString& text, bool mitAbbrechen, Antwort vorgabe) {
    QMessageBox::StandardButtons knoepfe = QMessageBox::Yes | QMessageBox::No;
    if (mitAbbrechen)
        knoepfe |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, knoepfe,
                    Elternfenster());
    box.setEscapeButton(mitAbbrechen ? QMessageBox::Cancel : QMessageBox::No);
    Titel_ganz_zeigen(box);
    box.setDefaultButton(vorgabe == Antwort::Nein                        ? QMessageBox::No
                         : vorgabe == Antwort::Abbrechen && mitAbbrechen ? QMessageBox::Cancel
                                                                         : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return mitAbbrechen ? Antwort::Abbrechen : Antwort::Nein;
    }
}

Antwort Meldungsrekorder::fragen(const QString& text, bool mitAbbrechen, Antwort vorgabe) {
    gefragt.push_back({text, mitAbbrechen, vorgabe});
    if (antworten.empty())
        return Antwort::Ja;
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

} // namespace talvero
