// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"

#include "app/naming.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help pages are resources of the static UI library; this pulls them in.
static void Hilfeseiten_registrieren() {
    Q_INIT_RESOURCE(help);
}

namespace talvero {
namespace {

const QUrl Inhaltsseite(QStringLiteral("qrc:/help/index.html"));

struct Seitenangabe {
    const char* fenster;
    const char* seite;
};

// Every window with the page and section that describes it.
constexpr Seitenangabe Seiten[] = {
    {"MyWindow", "umrechnen.html"},
    {"TueberBox", "index.html"},
    {"TKalenderDlg", "tabellen.html#kalender"},
    {"TMolmasseDlg", "rechner.html#molmasse"},
    {"TFlaechen_Berechnung_Dlg", "rechner.html#flaechen"},
    {"TKoerper_Berechnung_DlgN", "rechner.html#koerper"},
    {"TStoffdatenDlg", "tabellen.html#stoffdaten"},
    {"TElementeDlg", "tabellen.html#elemente"},
    {"TDivDatenDlg", "tabellen.html#diverse"},
    {"TNaehrwertDlg", "tabellen.html#naehrwerte"},
    {"TAuslandsvorwahlDlg", "tabellen.html#vorwahlen"},
    {"TVorsatzzeichen", "tabellen.html#vorsatzzeichen"},
    {"TPhysKonstDlg", "tabellen.html#konstanten"},
    {"TANSIASCII_TabelleDlg", "tabellen.html#zeichentabellen"},
    {"TBuchstabiertafelDlg", "tabellen.html#buchstabiertafel"},
    {"TKonfektionDlg", "tabellen.html#konfektion"},
    {"TPasswordDlg", "bearbeiten.html#passwort"},
    {"TPasswortErzeugungDlg", "bearbeiten.html#passwort"},
    {"TDlg_eigene_einfuegen", "bearbeiten.html#eigene"},
    {"TDlg_eigene_einfuegen_WZ", "bearbeiten.html#eigene"},
    {"TFaktor_aendern", "bearbeiten.html#faktor"},
    {"TFaktor_aendern_Weltzeit", "bearbeiten.html#faktor"},
    {"TGebietNeuDlg", "bearbeiten.html#gebiete"},
    {"TGebietLoeschenDlg", "bearbeiten.html#gebiete"},
    {"TDlg_Einheit_einblenden", "ausblenden.html#einblenden"},
    {"TLand_neu_Dlg", "ausblenden.html#laender"},
    {"TSuch_Dialog", "suchen.html"},
};

QPushButton* Knopf(QWidget* parent, const QString& text, const char* name) {
    auto* b = Benennen(new QPushButton(text, parent), QString::fromLatin1(name),
                       QString(text).remove(u'&'));
    b->setAutoDefault(false);
    return b;
}

} // namespace

Hilfefenster::Hilfefenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    Hilfeseiten_registrieren();
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(QStringLiteral("Talvero-Hilfe"));
    auto* layout = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    auto* inhalt = Knopf(this, QStringLiteral("&Inhalt"), "Button_Inhalt");
    auto* zurueck = Knopf(this, QStringLiteral("&Zurück"), "Button_Zurueck");
    auto* vor = Knopf(this, QStringLiteral("&Vor"), "Button_Vor");
    leiste->addWidget(inhalt);
    leiste->addWidget(zurueck);
    leiste->addWidget(vor);
    leiste->addStretch(1);
    layout->addLayout(leiste);

    browser_ =
        Benennen(new QTextBrowser(this), QStringLiteral("Hilfetext"), QStringLiteral("Hilfetext"));
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_, 1);

    zurueck->setEnabled(false);
    vor->setEnabled(false);
    connect(inhalt, &QPushButton::clicked, this, &Hilfefenster::Inhalt_zeigen);
    connect(zurueck, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor, &QWidget::setEnabled);
    // Escape and Ctrl+W close the help, as in other viewers.
    for (const QKeySequence& taste :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(taste, this), &QShortcut::activated, this, &QWidget::close);
    resize(640, 600);
}

void Hilfefenster::Inhalt_zeigen() {
    Seite_zeigen(QStringLiteral("index.html"));
}

void Hilfefenster::Seite_zeigen(const QString& seite) {
    const QUrl ziel = Inhaltsseite.resolved(QUrl(seite));
    if (browser_->source() != ziel)
        browser_->setSource(ziel);
    const bool neu = !isVisible();
    show();
    if (neu && parentWidget()) {
        // Beside the main window where the screen has room for it.
        const QRect haupt = parentWidget()->frameGeometry();
        const QScreen* bildschirm = parentWidget()->screen();
        const QPoint rechts = haupt.topRight() + QPoint(8, 0);
        if (bildschirm &&
            bildschirm->availableGeometry().contains(QRect(rechts, frameGeometry().size()), true))
            move(rechts);
    }
    raise();
    activateWindow();
}

QString Hilfeseite(const QString& fenstername) {
    for (const Seitenangabe& s : Seiten)
        if (fenstername == QLatin1String(s.fenster))
            return QString::fromLatin1(s.seite);
    return QStringLiteral("index.html");
}

void Hilfetaste_setzen(QWidget* fenster, const std::function<Hilfefenster&()>& hilfe) {
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F1), fenster);
    taste->setObjectName(QStringLiteral("Hilfetaste"));
    QObject::connect(taste, &QShortcut::activated, fenster,
                     [fenster, hilfe] { hilfe().Seite_zeigen(Hilfeseite(fenster->objectName())); });
}

} // namespace talvero
