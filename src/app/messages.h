// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/message.h"

#include <QString>
#include <QWidget>
#include <deque>
#include <vector>

namespace talvero {

// The answer to a question.
enum class Antwort { Ja, Nein, Abbrechen };

// Every message box and question of the program goes through this interface, so that
// tests can record them instead of blocking on a modal box.
class Meldungsdienst {
public:
    virtual ~Meldungsdienst() = default;
    // Information ("Informationen"), error ("Fehler") or plain box (application title).
    virtual void zeigen(const Meldung& meldung) = 0;
    // A confirmation ("Bestätigen") with Ja and Nein, and Abbrechen if asked for;
    // `vorgabe` is the default button, the answer that Return gives.
    virtual Antwort fragen(const QString& text, bool mitAbbrechen,
                           Antwort vorgabe = Antwort::Ja) = 0;
};

// The service in use: the message boxes unless another one is installed.
Meldungsdienst& meldungsdienst();

// Installs a service (not owned); nullptr goes back to the message boxes.
void meldungsdienst_installieren(Meldungsdienst* dienst);

// Installs a service for its lifetime and goes back to the message boxes at its end.
class Meldungsdienst_Einsatz {
public:
    explicit Meldungsdienst_Einsatz(Meldungsdienst& dienst) {
        meldungsdienst_installieren(&dienst);
    }
    ~Meldungsdienst_Einsatz() { meldungsdienst_installieren(nullptr); }
    Meldungsdienst_Einsatz(const Meldungsdienst_Einsatz&) = delete;
    Meldungsdienst_Einsatz& operator=(const Meldungsdienst_Einsatz&) = delete;
};

// The width a window needs so that the title bar shows its caption whole: the text in
// a bold title font, the window icon and the title bar's buttons.
int Titelbreite(const QString& titel);

// Shows modal message boxes over the window or dialog that caused them, each at least as
// wide as its caption.
class Meldungsfenster : public Meldungsdienst {
public:
    // The window a message stands over: the open modal dialog, else the window that
    // holds the focus or is active, else the program's main window.
    static QWidget* Elternfenster();

    void zeigen(const Meldung& meldung) override;
    Antwort fragen(const QString& text, bool mitAbbrechen, Antwort vorgabe = Antwort::Ja) override;
};

// Records what would be shown and answers questions from a queue (Ja when empty).
class Meldungsrekorder : public Meldungsdienst {
public:
    struct Frage {
        QString text;
        bool mitAbbrechen;
        Antwort vorgabe = Antwort::Ja;
    };

    void zeigen(const Meldung& meldung) override { gezeigt.push_back(meldung); }
    Antwort fragen(const QString& text, bool mitAbbrechen, Antwort vorgabe = Antwort::Ja) override;

    std::vector<Meldung> gezeigt;
    std::vector<Frage> gefragt;
    std::deque<Antwort> antworten;
};

} // namespace talvero
