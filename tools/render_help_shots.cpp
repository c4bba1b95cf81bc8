// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures of the help pages from the program itself: the main window and every
// dialog the help describes, offscreen, in German, with the shipped database in a
// folder of its own. The build runs it, so the pictures always show the program as built.
#include "app/application.h"
#include "app/calendar_dialog.h"
#include "app/charmap_dialog.h"
#include "app/figure_dialog.h"
#include "app/mainwindow.h"
#include "app/messages.h"
#include "app/molar_mass_dialog.h"
#include "app/prefixes_dialog.h"
#include "app/search_dialog.h"
#include "app/solid_dialog.h"
#include "app/spelling_dialog.h"
#include "database/countries.h"
#include "database/seed.h"
#include "editing/password.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

using namespace talvero;

namespace {

bool Speichern(QWidget& w, const QDir& aus, const QString& name, QString& qrc) {
    w.show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QString datei = QStringLiteral("bilder/") + name + QStringLiteral(".png");
    if (!w.grab().save(aus.filePath(datei), "PNG")) {
        std::fprintf(stderr, "render_help_shots: cannot write %s\n", qPrintable(datei));
        return false;
    }
    qrc += QStringLiteral("  <file>") + datei + QStringLiteral("</file>\n");
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: talvero-render-help-shots PROGRAM_DIR OUTPUT_DIR\n");
        return 2;
    }
    // A data folder and settings of their own, the shipped files, no display.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TALVERO_DATA_ROOT", QFile::encodeName(ordner.filePath(QStringLiteral("daten"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.filePath(QStringLiteral("einstellungen"))));
    qputenv("TALVERO_PROGRAM_DIR", argv[1]);
    QApplication app(argc, argv);
    Anwendung_einrichten(app);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The pictures need no questions: nothing is asked or shown in a box.
    Meldungsrekorder rekorder;
    Meldungsdienst_Einsatz einsatz(rekorder);
    if (const auto r = Datenordner_einrichten(); !r) {
        std::fprintf(stderr, "render_help_shots: %s\n", qPrintable(r.error()));
        return 1;
    }
    // An empty editing password: no first-start question covers the window.
    if (const auto r = Passwort_anlegen(QString()); !r) {
        std::fprintf(stderr, "render_help_shots: %s\n", qPrintable(r.error()));
        return 1;
    }
    Laenderdatei_vorab_lesen();

    const QDir aus(QString::fromLocal8Bit(argv[2]));
    aus.mkpath(QStringLiteral("bilder"));
    QString qrc = QStringLiteral("<RCC>\n<qresource prefix=\"/help\">\n");

    TMyWindow w;
    w.Starten();
    // "Länge", the area every user knows, after a computation.
    auto* gebiete = w.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    if (const int i = gebiete->findText(QStringLiteral("Länge")); i >= 0) {
        gebiete->setCurrentIndex(i);
        w.Gebiet_wechseln();
    }
    w.resize(w.width(), 560);
    w.findChild<QLineEdit*>(QStringLiteral("Edit_Eingabe"))->setText(QStringLiteral("1"));
    w.show();
    QCoreApplication::processEvents();
    w.Umrechnen();
    bool gut = Speichern(w, aus, QStringLiteral("hauptfenster"), qrc);

    const std::vector<std::pair<const char*, std::function<QWidget&()>>> dialoge = {
        {"molmasse", [&]() -> QWidget& { return w.Molmassedialog(); }},
        {"flaechen", [&]() -> QWidget& { return w.Flaechendialog(); }},
        {"koerper", [&]() -> QWidget& { return w.Koerperdialog(); }},
        {"suchen", [&]() -> QWidget& { return w.Suchdialog(); }},
        {"kalender", [&]() -> QWidget& { return w.Kalenderdialog(); }},
        {"vorsatzzeichen", [&]() -> QWidget& { return w.Vorsatzdialog(); }},
        {"zeichentabellen", [&]() -> QWidget& { return w.Zeichentabellendialog(); }},
        {"buchstabiertafel", [&]() -> QWidget& { return w.Buchstabiertafeldialog(); }},
    };
    for (const auto& [name, dialog] : dialoge) {
        QWidget& d = dialog();
        gut = Speichern(d, aus, QString::fromLatin1(name), qrc) && gut;
        d.hide();
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile f(aus.filePath(QStringLiteral("hilfebilder.qrc")));
    if (!f.open(QIODevice::WriteOnly) || f.write(qrc.toUtf8()) < 0)
        return 1;
    return gut ? 0 : 1;
}
