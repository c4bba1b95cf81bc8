// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commands.h"
#include "app/unitlist.h"
#include "app_env.h"
#include "database/settings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

using namespace talvero;
using namespace talvero::test;

namespace {

template <typename T> T* Kind(const QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

void Gebiet_waehlen(TMyWindow& w, int index) {
    Kind<QComboBox>(w, "ComboBox2")->setCurrentIndex(index);
    w.Gebiet_wechseln();
}

// The areas of the window fixture.
enum Gebiet { Laenge_ = 0, Brueche = 2, Weltzeit = 3 };

enum class Anlass { Taste, Dezimaltaste, Einfuegen, Klick, Einschalten };

struct Automatikfall {
    const char* name;
    Gebiet gebiet;
    Anlass anlass;
    bool automatisch;
    const char16_t* wert; // the value field before the event
    bool rechnet;
};

class AutomaticComputingTest : public testing::TestWithParam<Automatikfall> {};

TEST_P(AutomaticComputingTest, ComputesOnlyWhereItShould) {
    const Automatikfall& c = GetParam();
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    Gebiet_waehlen(*w, c.gebiet);
    auto* feld = Kind<QLineEdit>(*w, "Edit_Eingabe");
    feld->setText(QString::fromUtf16(c.wert));
    if (c.automatisch != w->sitzung().Automatisch())
        w->sitzung().Automatisch_setzen(c.automatisch);
    if (c.anlass == Anlass::Einschalten)
        w->sitzung().Automatisch_setzen(false);
    const int vorher = fake.aufrufe;
    f.Meldungstexte();

    switch (c.anlass) {
    case Anlass::Taste:
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_2);
        break;
    case Anlass::Dezimaltaste:
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_Comma, Qt::KeypadModifier);
        break;
    case Anlass::Einfuegen:
        QApplication::clipboard()->setText(QString::fromUtf16(c.wert));
        w->Wert_einfuegen();
        break;
    case Anlass::Klick:
        w->Zeile_waehlen(w->sitzung().Objekte().size() - 1);
        w->Einheit_gewaehlt();
        break;
    case Anlass::Einschalten:
        w->Automatisches_Rechnen_umschalten();
        break;
    }
    EXPECT_EQ(fake.aufrufe - vorher, c.rechnet ? 1 : 0);
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ereignisse, AutomaticComputingTest,
    testing::Values(
        Automatikfall{"keyInLength", Laenge_, Anlass::Taste, true, u"1", true},
        Automatikfall{"keyWhenOff", Laenge_, Anlass::Taste, false, u"1", false},
        Automatikfall{"keyInFractions", Brueche, Anlass::Taste, true, u"1", false},
        Automatikfall{"keyInWorldTime", Weltzeit, Anlass::Taste, true, u"1", false},
        Automatikfall{"keypadDecimalKey", Laenge_, Anlass::Dezimaltaste, true, u"1", false},
        Automatikfall{"pasteInFractions", Brueche, Anlass::Einfuegen, true, u"3", true},
        Automatikfall{"pasteInWorldTime", Weltzeit, Anlass::Einfuegen, true, u"3", false},
        Automatikfall{"pasteNothing", Laenge_, Anlass::Einfuegen, true, u"", false},
        Automatikfall{"clickInLength", Laenge_, Anlass::Klick, true, u"1", true},
        Automatikfall{"clickInWorldTime", Weltzeit, Anlass::Klick, true, u"1", false},
        Automatikfall{"clickWithEmptyField", Laenge_, Anlass::Klick, true, u"", false},
        Automatikfall{"switchOnInLength", Laenge_, Anlass::Einschalten, true, u"1", true},
        Automatikfall{"switchOnInFractions", Brueche, Anlass::Einschalten, true, u"1", false}),
    [](const testing::TestParamInfo<Automatikfall>& i) { return std::string(i.param.name); });

TEST(AutomaticComputingTest, NeverOverrulesWhatIsTyped) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    Testumrechner fake;
    bool korrigieren = false;
    w->sitzung().Umrechner_setzen([&](const Umrechnungsauftrag& a) {
        Umrechnungsergebnis r = fake(a);
        if (korrigieren && r.Berechnet) {
            r.Neue_Eingabe = u"10"_qs;
            r.Meldungen.push_back({Meldungsart::Schlicht, u"korrigiert"_qs, {}});
        }
        return r;
    });
    auto* feld = Kind<QLineEdit>(*w, "Edit_Eingabe");
    feld->setText(u"2"_qs);
    w->Umrechnen();
    const QString ergebnis = w->sitzung().Objekte()[1].Rechenergebnis_wiss.text();
    w->Automatisches_Rechnen_umschalten();
    f.Meldungstexte();

    // Typing a minus: not yet a number, no box, nothing selected, results as they were.
    feld->clear();
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Minus);
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
    EXPECT_EQ(feld->text(), u"-"_qs);
    EXPECT_FALSE(feld->hasSelectedText());
    EXPECT_EQ(w->sitzung().Objekte()[1].Rechenergebnis_wiss.text(), ergebnis);
    QTest::keyClick(feld, Qt::Key_3);
    EXPECT_EQ(feld->text(), u"-3"_qs);

    // A conversion that would rewrite the value waits for Enter.
    korrigieren = true;
    QTest::keyClick(feld, Qt::Key_4);
    EXPECT_EQ(feld->text(), u"-34"_qs);
    EXPECT_TRUE(f.Meldungstexte().isEmpty());

    // Enter shows every message.
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(feld->text(), u"10"_qs);
    EXPECT_EQ(f.Meldungstexte(), QStringList{u"korrigiert"_qs});
    korrigieren = false;
    feld->setText(u"1e"_qs);
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(f.Meldungstexte(),
              QStringList{u"Falsche Eingabe im Werteingabefeld! Bitte ändern! "_qs});
}

TEST(AutomaticComputingTest, StartUpInWorldTimeComputesNothing) {
    Fensterumgebung f;
    Einstellungen e;
    e.Gebietsnummer = Weltzeit + 1;
    e.Automatisches_Rechnen = true;
    e.HF_Left = e.HF_Top = 0;
    e.HF_Height = 500;
    ASSERT_FALSE(Registry_schreiben(e).has_value());
    auto w = std::make_unique<TMyWindow>();
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->sitzung().Gebietname(), u"Weltzeit"_qs);
    EXPECT_EQ(fake.aufrufe, 0);
}

TEST(ClipboardTest, KeysInTheValueFieldCopyTheResultAndReplaceTheValue) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    auto* feld = Kind<QLineEdit>(*w, "Edit_Eingabe");
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_Return);
    QClipboard* ablage = QApplication::clipboard();

    ablage->setText(u"x"_qs);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), u"1,000000E+0000"_qs) << "the result of Meter";
    w->Festkomma_anzeigen();
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), u"1,0000000000"_qs);
    // A selection in the field is the field's to copy.
    feld->setText(u"12,5"_qs);
    feld->setSelection(0, 2);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), u"12"_qs);

    // Pasting replaces the whole value, wherever the cursor stands.
    feld->setText(u"1"_qs);
    feld->setCursorPosition(1);
    ablage->setText(u"2,5"_qs);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), u"2,5"_qs);
    ablage->setText(u"1234567890,1234567"_qs);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld->text(), u"1234567890,1234"_qs) << "at most 15 characters";

    // The list's popup entry copies too.
    Kind<QListView>(*w, "ListBoxEinheit")->setFocus();
    ablage->setText(u"x"_qs);
    w->befehle().kopieren->trigger();
    EXPECT_EQ(ablage->text(), u"1,0000000000"_qs);
}

TEST(AreaBoxTest, OpensWithAtMost27RowsAndItsReturnComputesNothing) {
    Fensterumgebung f;
    QStringList tabelle, info;
    QList<std::pair<QString, QStringList>> dateien;
    for (int i = 0; i < 46; ++i) {
        const QString datei = u"G%1"_qs.arg(i);
        tabelle << u"Gebiet %1\t%2\tEinheit"_qs.arg(i, 2, 10, QChar(u'0')).arg(datei);
        info << u"Text"_qs << u"*"_qs;
        dateien.append({datei, {Einheitenzeile(u"Einheit"_qs, u"1"_qs)}});
    }
    f.env.Datenordner_schreiben(tabelle, info, dateien);
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    auto* box = Kind<QComboBox>(*w, "ComboBox2");
    ASSERT_EQ(box->count(), 46);

    box->showPopup();
    QAbstractItemView* liste = box->view();
    ASSERT_TRUE(liste->isVisible());
    const int zeile = liste->sizeHintForRow(0);
    ASSERT_GT(zeile, 0);
    EXPECT_LE(liste->viewport()->height(), 27 * zeile + 2);
    EXPECT_GE(liste->viewport()->height(), 20 * zeile);

    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_FALSE(liste->isVisible());
    EXPECT_EQ(w->sitzung().Gebietname(), u"Gebiet 02"_qs);
    EXPECT_EQ(fake.aufrufe, 0) << "automatic computing is off";
    EXPECT_FALSE(w->sitzung().Rechenmodus());
}

TEST(LayoutTest, WidthStaysAlsoWhenTheWindowSystemWidensIt) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    ASSERT_EQ(w->width(), 597);
    // As a window system that ignores the size limits would: past the widget.
    w->windowHandle()->resize(900, 700);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->width(), 597);
    EXPECT_EQ(w->height(), 700);
}

TEST(UnitListTest, RowKeepsTheWholeResultApartFromTheName) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    Testumrechner fake;
    w->sitzung().Umrechner_setzen(std::ref(fake));
    auto* liste = Kind<QListView>(*w, "ListBoxEinheit");
    // A bigger font: one third of the row is too little for a result of 15 characters.
    QFont gross = liste->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    liste->setFont(gross);
    Kind<QLineEdit>(*w, "Edit_Eingabe")->setText(u"-123456"_qs);
    w->Umrechnen();
    const QString ergebnis = w->sitzung().Objekte()[1].Rechenergebnis_wiss.text();
    ASSERT_EQ(ergebnis.size(), 15) << ergebnis.toStdString();
    liste->clearFocus();
    liste->selectionModel()->clearSelection();

    const QRect r = liste->visualRect(liste->model()->index(1, 0));
    const QImage bild = liste->viewport()->grab().toImage();
    const auto tinte = [&](int x) {
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            if (qGray(bild.pixel(x, y)) < 100)
                return true;
        return false;
    };
    const int ergebnisEnde = r.left() + 5 + QFontMetrics(gross).horizontalAdvance(ergebnis);
    ASSERT_LT(ergebnisEnde, r.right());
    EXPECT_TRUE(tinte(ergebnisEnde - 3) || tinte(ergebnisEnde - 2)) << "the whole result";
    // Then a gap before the name starts.
    int name = ergebnisEnde;
    while (name < r.right() && !tinte(name))
        ++name;
    EXPECT_GE(name - ergebnisEnde, 4);
    EXPECT_LT(name, r.right() - 2 * r.height()) << "the name is drawn";
}

TEST(UnitListTest, HintShowsANameThatDoesNotFitWhole) {
    Fensterumgebung f;
    const QString lang = u"Sehr lange Einheit mit einem Namen"_qs;
    f.env.Datenordner_schreiben({u"Länge\tLAENGE\tMeter"_qs}, {u"Längen"_qs, u"*"_qs},
                                {{u"LAENGE"_qs,
                                  {Einheitenzeile(u"Meter"_qs, u"1"_qs, u"SI-Einheit"_qs, u"m"_qs),
                                   Einheitenzeile(lang, u"1"_qs, u"USA"_qs, u"sl"_qs)}}});
    auto w = f.Fenster_starten();
    auto* liste = Kind<QListView>(*w, "ListBoxEinheit");
    QFont gross = liste->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    liste->setFont(gross);
    const auto hinweis = [&](int zeile) {
        const QRect r = liste->visualRect(liste->model()->index(zeile, 0));
        QHelpEvent e(QEvent::ToolTip, r.center(), liste->viewport()->mapToGlobal(r.center()));
        QCoreApplication::sendEvent(liste->viewport(), &e);
        return QToolTip::text();
    };
    EXPECT_EQ(hinweis(0), u"m - SI-Einheit"_qs);
    EXPECT_EQ(hinweis(1), lang + u"\nsl - USA"_qs);
    QToolTip::hideText();
}

TEST(ApplicationTest, CaptionsAreExactlyTheProgramsOwn) {
    Anwendung_sicherstellen();
    Anwendung_einrichten(*qApp);
    EXPECT_EQ(QApplication::applicationName(), u"Talvero"_qs);
    // No display name of its own: it follows the application name, so that no window
    // system appends it to a caption.
    QApplication::setApplicationName(u"Anderer Name"_qs);
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Anderer Name"_qs);
    QApplication::setApplicationName(u"Talvero"_qs);

    Fensterumgebung f;
    auto w = f.Fenster_starten();
    EXPECT_EQ(w->windowTitle(), u"Talvero 7.01"_qs);
    EXPECT_EQ(w->windowHandle()->title(), u"Talvero 7.01"_qs);
    for (QWidget* d : std::initializer_list<QWidget*>{&w->Suchdialog(), &w->Laenderdialog(),
                                                      &w->Einblendedialog(), &w->Ueberdialog()}) {
        d->show();
        EXPECT_EQ(d->windowHandle()->title(), d->windowTitle());
        d->close();
    }
    EXPECT_EQ(w->Suchdialog().windowTitle(), u"Einheiten suchen"_qs);
    EXPECT_EQ(w->Laenderdialog().windowTitle(), u"Länder ein-/ausblenden"_qs);
    EXPECT_EQ(w->Einblendedialog().windowTitle(), u"Ausgeblendete Einheiten wieder einblenden"_qs);
}

TEST(ApplicationTest, AboutBoxNamesTheProgramAndTheSystem) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QStringList texte;
    for (const QLabel* l : w->Ueberdialog().findChildren<QLabel*>())
        texte << l->text();
    EXPECT_EQ(w->Ueberdialog().windowTitle(), u"Über Talvero"_qs);
    EXPECT_TRUE(texte.contains(u"Talvero 7.0"_qs));
    EXPECT_TRUE(texte.contains(u"für Linux"_qs)) << texte.join(u'|').toStdString();
    EXPECT_TRUE(texte.contains(u"7.01_17.07.2011"_qs));
    EXPECT_FALSE(texte.join(u' ').contains(u"Windows"_qs));
}

TEST(HelpTest, F1ShowsTheContentsAndClosingTheWindowClosesTheHelp) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    QTest::keyClick(w.get(), Qt::Key_F1);
    Hilfefenster& h = w->Hilfe();
    ASSERT_TRUE(h.isVisible());
    EXPECT_EQ(h.Browser()->source(), QUrl(u"qrc:/help/index.html"_qs));
    EXPECT_EQ(h.windowTitle(), u"Talvero-Hilfe"_qs);
    EXPECT_TRUE(h.Browser()->toPlainText().contains(u"Inhalt"_qs));
    w->close();
    EXPECT_FALSE(h.isVisible());
}

TEST(HelpTest, EveryPageLoadsAndEveryLinkLeadsToAPage) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QTextBrowser* b = w->Hilfe().Browser();
    int seiten = 0;
    const QRegularExpression link(u"href=\"([^\"#:]+)(#[^\"]*)?\""_qs);
    for (QDirIterator it(u":/help"_qs, {u"*.html"_qs}); it.hasNext();) {
        const QString pfad = it.next();
        ++seiten;
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(datei.readAll());
        EXPECT_TRUE(html.contains(u"<h1>"_qs)) << pfad.toStdString();
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const QString ziel = u":/help/"_qs + m.next().captured(1);
            EXPECT_TRUE(QFile::exists(ziel)) << pfad.toStdString() << " -> " << ziel.toStdString();
        }
        b->setSource(QUrl(u"qrc"_qs + pfad));
        EXPECT_FALSE(b->toPlainText().trimmed().isEmpty()) << pfad.toStdString();
    }
    EXPECT_GE(seiten, 10);
}

// The fixture's lengths at 2 Meter, with 17 significant digits.
const std::map<QString, QString> kZweiMeter = {{u"Meter"_qs, u"2"_qs},
                                               {u"Zoll"_qs, u"78,740157480314961"_qs},
                                               {u"Rute"_qs, u"0,68493150684931507"_qs},
                                               {u"Fuß"_qs, u"6,5616797900262467"_qs},
                                               {u"Ärmel"_qs, u"3,3333333333333333"_qs}};

// The list as the window shows it, one line per unit in its order.
QString Erwartete_Liste(const TMyWindow& w, QChar trenner, const QString& ende) {
    QString text =
        u"2 Meter (SI-Einheit)"_qs + trenner + u"Einheit"_qs + trenner + u"Land"_qs + ende;
    for (const TAusgabetextobject& e : w.sitzung().Objekte())
        text += kZweiMeter.at(e.Ausgabetext.Einheit) + trenner + e.Ausgabetext.Einheit + trenner +
                e.Ausgabetext.Land_Name + ende;
    return text;
}

TEST(ClipboardTest, CopyWithTheUnitAndTheWholeList) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    auto* feld = Kind<QLineEdit>(*w, "Edit_Eingabe");
    QClipboard* ablage = QApplication::clipboard();
    feld->setFocus();

    // Nothing computed: nothing to copy.
    ablage->setText(u"x"_qs);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ablage->text(), u"x"_qs);
    EXPECT_FALSE(w->befehle().liste_exportieren->isEnabled());

    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_2);
    QTest::keyClick(feld, Qt::Key_Return);
    ASSERT_TRUE(w->sitzung().Rechenmodus());
    EXPECT_TRUE(w->befehle().liste_exportieren->isEnabled());

    w->befehle().wissenschaftlich->trigger();
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ablage->text(), u"2,000000E+0000 Meter"_qs);
    w->befehle().festkomma->trigger();
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(ablage->text(), u"2,0000000000 Meter"_qs);
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), u"2,0000000000"_qs) << "Ctrl+C still copies the number alone";

    // The whole list in full precision, whatever the display form.
    w->befehle().wissenschaftlich->trigger();
    QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ablage->text(), Erwartete_Liste(*w, u'\t', u"\n"_qs));
}

TEST(ExportTest, TheListGoesIntoTheChosenFileOrAMessageSaysWhyNot) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    QApplication::setActiveWindow(w.get());
    auto* feld = Kind<QLineEdit>(*w, "Edit_Eingabe");
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_2);
    QTest::keyClick(feld, Qt::Key_Return);
    f.Meldungstexte();

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"länge.csv"_qs);
    w->Exportwahl_setzen([&] {
        return std::optional(TMyWindow::Exportziel{pfad, Listenformat::CSV_deutsch});
    });
    w->befehle().liste_exportieren->trigger();
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(datei.readAll()), Erwartete_Liste(*w, u';', u"\r\n"_qs));

    // A folder that does not exist: a message, and no file anywhere.
    const QString fehlt = ordner.filePath(u"fehlt/liste.csv"_qs);
    w->Exportwahl_setzen([&] {
        return std::optional(TMyWindow::Exportziel{fehlt, Listenformat::CSV_deutsch});
    });
    w->befehle().liste_exportieren->trigger();
    const QStringList texte = f.Meldungstexte();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].startsWith(u"Die Liste wurde nicht exportiert."_qs))
        << texte[0].toStdString();
    EXPECT_FALSE(QFile::exists(fehlt));

    // Cancelling the choice writes nothing and says nothing.
    w->Exportwahl_setzen([] { return std::optional<TMyWindow::Exportziel>(); });
    w->befehle().liste_exportieren->trigger();
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
}

} // namespace
