// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/mainwindow.h"
#include "common/version.h"
#include "database/countries.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr auto kHilfe =
    "Aufruf: talvero [--help | --version | --screenshot DATEI]\n"
    "Einheitenumrechner für Maßeinheiten, Kalender und Währungen.\n"
    "\n"
    "  --help              diese Hilfe ausgeben\n"
    "  --version           die Version ausgeben\n"
    "  --screenshot DATEI  das Hauptfenster nach dem Start als PNG-Bild speichern\n"
    "                      und beenden\n"
    "\n"
    "Umgebung:\n"
    "  TALVERO_DATA_ROOT    Ordner, unter dem der Datenordner TVR7/ liegt\n"
    "                       (sonst ~/.local/share)\n"
    "  TALVERO_PROGRAM_DIR  Ordner der mitgelieferten Dateien\n"
    "\n"
    "Die Befehlszeile: talvero-cli --help. Mehr dazu: man talvero\n";

// Text for the terminal; a failed write is a failure (talvero --help > /dev/full).
int Ausgeben(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fputs("talvero: Die Ausgabe konnte nicht geschrieben werden.\n", stderr);
        return 1;
    }
    return 0;
}

// The words before the window opens: --help and --version answer without a display.
// nullopt when the window is wanted.
std::optional<int> Ohne_Fenster(int argc, char* argv[]) {
    if (argc != 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)
        return Ausgeben(kHilfe);
    if (std::strcmp(argv[1], "--screenshot") == 0) {
        std::fputs("talvero: fehlender Wert für --screenshot\nAlle Optionen: talvero --help\n",
                   stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--version") == 0)
        return Ausgeben("talvero " + QString::fromUtf16(talvero::Versionstext).toStdString() +
                        '\n');
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto code = Ohne_Fenster(argc, argv))
        return *code;
    // The pictures of the help pages, taken by the build.
    Q_INIT_RESOURCE(hilfebilder);
    QApplication app(argc, argv);
    talvero::Anwendung_einrichten(app);
    talvero::Laenderdatei_vorab_lesen();

    // "--screenshot FILE": the main window as it stands after the start, for the README.
    QString bild;
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == u"--screenshot")
        bild = args.at(2);

    talvero::TMyWindow window;
    window.Starten();
    window.show();
    if (!bild.isEmpty()) {
        // The queued start-up work and the first paint run before the picture is taken.
        QTimer::singleShot(500, &window, [&] {
            if (!window.grab().save(bild, "PNG")) {
                std::fprintf(stderr, "talvero: Das Bild \"%s\" konnte nicht gespeichert werden.\n",
                             QFile::encodeName(bild).constData());
                QApplication::exit(1);
                return;
            }
            QApplication::exit(0);
        });
    }
    return app.exec();
}
