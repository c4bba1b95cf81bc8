// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a new user meets it, driven with key events on the shipped database.
#include "app/tab_list.h"
#include "app_env.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::test;

namespace {

template <typename T> T* Kind(const QObject& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Runs `schritt` on the next modal window once it is shown (a dialog or a message box);
// waits for it a while.
void Im_naechsten_Fenster(std::function<void(QWidget*)> schritt, int versuche = 500) {
    QTimer::singleShot(versuche == 500 ? 0 : 10, [schritt = std::move(schritt), versuche] {
        QWidget* d = QApplication::activeModalWidget();
        if (d && d->isVisible())
            schritt(d);
        else if (versuche > 0)
            Im_naechsten_Fenster(schritt, versuche - 1);
        else
            ADD_FAILURE() << "no modal window";
    });
}

// What a title bar needs at least for the caption: the text in bold and room for a
// close button.
int Titel_mindestens(const QString& titel) {
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    return QFontMetrics(schrift).horizontalAdvance(titel) + 60;
}

QString Aktuelle_Einheit(const TMyWindow& w) {
    const int z = w.Aktuelle_Zeile();
    return z < 0 ? QString()
                 : w.sitzung().Objekte()[static_cast<std::size_t>(z)].Ausgabetext.Einheit;
}

// Types the text key by key; letters beyond ASCII come as keys that carry their text.
void Tasten(QWidget* w, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Replaces the text of an entry as a user does: select all, type.
void Tippen(QLineEdit* feld, const QString& text) {
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete);
    Tasten(feld, text);
}

// Runs the steps while the modal dialog that the action opens is shown, then closes it
// if the steps left it open.
void Im_Dialog(QAction* aktion, QDialog& dialog, const std::function<void()>& schritte) {
    QTimer::singleShot(0, &dialog, [&] {
        schritte();
        if (dialog.isVisible())
            dialog.reject();
    });
    aktion->trigger();
}

// The window on the shipped database: the data folder starts empty and is seeded from
// the build's default database.
class ShippedPolishTest : public testing::Test {
protected:
    void SetUp() override {
        Anwendung_sicherstellen();
        einsatz = std::make_unique<Meldungsdienst_Einsatz>(rekorder);
        qputenv("TALVERO_PROGRAM_DIR", TALVERO_BUILD_PROGRAM_DIR);
        env.Ohne_Passwort();
        w = std::make_unique<TMyWindow>();
        w->show();
        QApplication::setActiveWindow(w.get());
        QCoreApplication::processEvents();
        rekorder.gezeigt.clear();
    }
    void TearDown() override {
        w.reset();
        einsatz.reset();
    }

    // Types the term into the search dialog's entry and presses Return.
    QStringList Suchen(const QString& begriff) {
        QStringList out;
        TSuch_Dialog& d = w->Suchdialog();
        Im_Dialog(Kind<QAction>(*w, "Einheitensuchen1"), d, [&] {
            auto* feld = Kind<QLineEdit>(d, "Edit1");
            Tippen(feld, begriff);
            QTest::keyClick(feld, Qt::Key_Return);
            const auto* liste = Kind<QListWidget>(d, "ListBox1");
            for (int i = 0; i < liste->count(); ++i)
                out << liste->item(i)->text();
            EXPECT_EQ(Kind<QLabel>(d, "Label_Anzahl")->text(), QString::number(out.size()));
        });
        return out;
    }

    Testumgebung env;
    Meldungsrekorder rekorder;
    std::unique_ptr<Meldungsdienst_Einsatz> einsatz;
    std::unique_ptr<TMyWindow> w;
};

TEST_F(ShippedPolishTest, SearchFindsSsAsSharpSAndSpelledOutUmlauts) {
    const QStringList fuss = Suchen(u"fuß"_qs);
    ASSERT_GT(fuss.size(), 10);
    EXPECT_TRUE(fuss.contains(u"Fuß - Englisches System  (Länge)"_qs))
        << fuss.join(u'|').toStdString();
    EXPECT_EQ(Suchen(u"FUSS"_qs), fuss);
    EXPECT_EQ(Suchen(u"fuss"_qs), fuss);

    const QStringList aequivalent = Suchen(u"Aequivalent"_qs);
    EXPECT_TRUE(aequivalent.contains(u"Barrel Öläquivalent - USA  (Energie)"_qs))
        << aequivalent.join(u'|').toStdString();
    EXPECT_EQ(Suchen(u"äquivalent"_qs), aequivalent);
    EXPECT_TRUE(rekorder.gezeigt.empty());
}

// The molar mass calculator reads small letters where they can mean one formula only,
// says how it read them, and asks for capitals where they could mean two.
TEST_F(ShippedPolishTest, MolarMassReadsSmallLettersOnlyWhereUnambiguous) {
    TMolmasseDlg& d = w->Molmassedialog();
    QString gross, klein, gelesen, fokus_nach_meldung;
    Im_Dialog(Kind<QAction>(*w, "MolmassenRechner1"), d, [&] {
        auto* formel = Kind<QLineEdit>(d, "Edit1");
        const auto berechnen = [&](const QString& text) {
            Tippen(formel, text);
            QTest::keyClick(formel, Qt::Key_Return);
            return Kind<QLabel>(d, "Label3")->text();
        };
        gross = berechnen(u"Na2SO4"_qs);
        EXPECT_TRUE(Kind<QLabel>(d, "Label_gelesen_als")->text().isEmpty());
        klein = berechnen(u"na2so4"_qs);
        gelesen = Kind<QLabel>(d, "Label_gelesen_als")->text();
        EXPECT_TRUE(rekorder.gezeigt.empty());
        EXPECT_TRUE(berechnen(u"co"_qs).isEmpty()) << "no result for a formula read two ways";
        EXPECT_TRUE(Kind<QLabel>(d, "Label_gelesen_als")->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), formel);
        EXPECT_EQ(formel->selectedText(), u"co"_qs);
    });
    EXPECT_TRUE(gross.startsWith(u"142,0"_qs)) << gross.toStdString();
    EXPECT_EQ(klein, gross);
    EXPECT_EQ(gelesen, u"Gelesen als: Na2SO4"_qs);
    ASSERT_EQ(rekorder.gezeigt.size(), 1u);
    EXPECT_TRUE(rekorder.gezeigt[0].text.contains(u"\"Co\" oder als \"CO\""_qs))
        << rekorder.gezeigt[0].text.toStdString();
}

TEST_F(ShippedPolishTest, AreaDropDownShowsEveryNameWhole) {
    auto* box = Kind<QComboBox>(*w, "ComboBox2");
    ASSERT_GE(box->findText(u"Durchfluss (Volumenstrom)"_qs), 0);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView* liste = box->view();
    ASSERT_TRUE(liste->isVisible()) << "F4 opens the list";
    const QFontMetrics fm(liste->font());
    int noetig = 0;
    for (int i = 0; i < box->count(); ++i) {
        noetig = std::max(noetig, fm.horizontalAdvance(box->itemText(i)));
        // Nothing elided: every row is as wide as its entry needs.
        EXPECT_GE(liste->visualRect(box->model()->index(i, 0)).width(),
                  liste->sizeHintForIndex(box->model()->index(i, 0)).width())
            << box->itemText(i).toStdString();
    }
    EXPECT_GE(liste->viewport()->width(), noetig);
    QTest::keyClick(liste, Qt::Key_Escape);
    EXPECT_FALSE(liste->isVisible());
}

// The substances dialog scrolls sideways to a second column that does not fit.
TEST_F(ShippedPolishTest, ReferenceListScrollsToColumnsThatDoNotFit) {
    TStoffdatenDlg& d = w->Stoffdatendialog();
    Im_Dialog(Kind<QAction>(*w, "Stoffdaten1"), d, [&] {
        auto* kategorie = Kind<QComboBox>(d, "ComboBox1");
        auto* liste = static_cast<Tabulatorliste*>(Kind<QListWidget>(d, "ListBox1"));
        for (const QString& name :
             {u"Historische Bez. von Stoffen und Handelsnamen"_qs, u"Brechzahl"_qs}) {
            SCOPED_TRACE(name.toStdString());
            const int i = kategorie->findText(name);
            ASSERT_GE(i, 0);
            kategorie->setCurrentIndex(i);
            ASSERT_GT(liste->count(), 0);
            QCoreApplication::processEvents();
            const QFontMetrics fm(liste->font());
            int breitester = 0;
            for (int z = 0; z < liste->count(); ++z) {
                int breite = 0;
                for (const QString& f : liste->item(z)->text().split(u'\t'))
                    breite += fm.horizontalAdvance(f);
                breitester = std::max(breitester, breite);
            }
            // Every column can be scrolled into view, and no further than the widest entry
            // with its tab stop and margins.
            QScrollBar* seitwaerts = liste->horizontalScrollBar();
            const int reichweite = seitwaerts->maximum() + liste->viewport()->width();
            EXPECT_GE(reichweite, breitester);
            EXPECT_LE(reichweite, std::max(liste->viewport()->width(),
                                           breitester + liste->Tabweite_in_Pixeln() + 40));
            if (breitester > liste->viewport()->width()) {
                liste->setFocus();
                QTest::keyClick(liste, Qt::Key_Right);
                EXPECT_GT(seitwaerts->value(), 0) << "the arrow key scrolls sideways";
                QTest::keyClick(liste, Qt::Key_Left);
                EXPECT_EQ(seitwaerts->value(), 0);
            }
        }
    });
}

TEST(PolishTest, AboutBoxShowsItsCaptionWhole) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    TueberBox& d = w->Ueberdialog();
    Im_Dialog(Kind<QAction>(*w, "UeberTalvero1"), d,
              [&] { EXPECT_GE(d.width(), Titel_mindestens(d.windowTitle())); });
}

// After "Eigene Einheit einfügen" the new unit is the current row, and the factor
// dialog offers its factor as it was typed.
TEST(PolishTest, NewOwnUnitIsSelectedAndItsFactorShownAsTyped) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    f.Meldungstexte();
    Im_naechsten_Fenster([](QWidget* d) {
        EXPECT_EQ(d->objectName(), u"TDlg_eigene_einfuegen"_qs);
        Tippen(Kind<QLineEdit>(*d, "Edit1"), u"Halbmeter"_qs);
        Tippen(Kind<QLineEdit>(*d, "Edit5"), u"0,5"_qs);
        QTest::keyClick(Kind<QLineEdit>(*d, "Edit5"), Qt::Key_Return);
    });
    Kind<QAction>(*w, "EigeneEinheiteinfuegen1")->trigger();
    EXPECT_TRUE(f.Meldungstexte().isEmpty());
    EXPECT_EQ(Aktuelle_Einheit(*w), u"Halbmeter"_qs);
    auto* liste = Kind<QAbstractItemView>(*w, "ListBoxEinheit");
    EXPECT_TRUE(liste->selectionModel()->isSelected(liste->currentIndex()));
    EXPECT_EQ(Kind<QLabel>(*w, "Label_gewaehlte_einheit")->text(), u"Halbmeter"_qs);

    QString gezeigt;
    Im_naechsten_Fenster([&](QWidget* d) {
        EXPECT_EQ(d->objectName(), u"TFaktor_aendern"_qs);
        auto* feld = Kind<QLineEdit>(*d, "Edit1");
        gezeigt = feld->text();
        Tippen(feld, u"0.25"_qs);
        QTest::keyClick(feld, Qt::Key_Return);
    });
    Kind<QAction>(*w, "Umrechnungsfaktoraendern1")->trigger();
    EXPECT_EQ(gezeigt, u"0,5"_qs);
    EXPECT_EQ(Aktuelle_Einheit(*w), u"Halbmeter"_qs);

    // Stored with a point, offered with the decimal comma.
    Im_naechsten_Fenster([&](QWidget* d) {
        gezeigt = Kind<QLineEdit>(*d, "Edit1")->text();
        static_cast<QDialog*>(d)->reject();
    });
    Kind<QAction>(*w, "Umrechnungsfaktoraendern1")->trigger();
    EXPECT_EQ(gezeigt, u"0,25"_qs);
}

// The deletion names the units and what else it does, and Return answers "Nein".
TEST(PolishTest, DeletionNamesTheUnitsAndReturnKeepsThem) {
    Fensterumgebung f;
    auto w = f.Fenster_starten();
    f.Meldungstexte();
    auto* liste = Kind<QAbstractItemView>(*w, "ListBoxEinheit");
    const int vorher = static_cast<int>(w->sitzung().Objekte().size());
    ASSERT_EQ(vorher, 5);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Home);
    for (int i = 0; i < vorher && Aktuelle_Einheit(*w) != u"Meter"_qs; ++i)
        QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(Aktuelle_Einheit(*w), u"Meter"_qs);

    // With the real message boxes: the question, its caption whole, "Nein" by default.
    Meldungsfenster boxen;
    meldungsdienst_installieren(&boxen);
    QString frage;
    Im_naechsten_Fenster([&](QWidget* fenster) {
        auto* box = qobject_cast<QMessageBox*>(fenster);
        ASSERT_NE(box, nullptr);
        frage = box->text();
        EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::No);
        EXPECT_GE(box->width(), Titel_mindestens(box->windowTitle()));
        QTest::keyClick(box, Qt::Key_Return);
    });
    Kind<QAction>(*w, "Einheitenloeschen1")->trigger();
    meldungsdienst_installieren(&f.rekorder);
    EXPECT_TRUE(frage.contains(u"\n\nMeter (SI-Einheit)"_qs)) << frage.toStdString();
    EXPECT_TRUE(frage.contains(u"Grundeinheit \"Meter\""_qs)) << frage.toStdString();
    EXPECT_EQ(static_cast<int>(w->sitzung().Objekte().size()), vorher) << "Return answered No";

    // Every unit chosen: the question says the area is left empty; Yes deletes them.
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
    f.rekorder.antworten = {Antwort::Ja};
    Kind<QAction>(*w, "Einheitenloeschen1")->trigger();
    ASSERT_EQ(f.rekorder.gefragt.size(), 1u);
    EXPECT_EQ(f.rekorder.gefragt[0].vorgabe, Antwort::Nein);
    const QString alle = f.rekorder.gefragt[0].text;
    for (const char16_t* name : {u"Meter", u"Zoll", u"Rute", u"Fuß", u"Ärmel"})
        EXPECT_TRUE(alle.contains(QString::fromUtf16(name))) << alle.toStdString();
    EXPECT_TRUE(alle.contains(u"alle Einheiten des Gebietes gelöscht"_qs)) << alle.toStdString();
    EXPECT_TRUE(w->sitzung().Objekte().empty());
}

// A clothing-size document of paragraph marks, as a damaged or hostile file might be: the
// dialog says the file is damaged and shows nothing, instead of growing without bound.
TEST(PolishTest, HugeClothingDocumentIsReportedAsDamaged) {
    Fensterumgebung f;
    const QString datei = f.env.programmordner() + u"Konfektiond.rtf"_qs;
    {
        QFile out(datei);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("{\\rtf1 " + QByteArray("\\par").repeated(1'000'000) + '}');
    }
    auto w = f.Fenster_starten();
    f.Meldungstexte();
    TKonfektionDlg& d = w->Konfektionsdialog();
    Im_Dialog(Kind<QAction>(*w, "Konfektionsgroessen1"), d,
              [&] { EXPECT_TRUE(Kind<QTextBrowser>(d, "RichEdit1")->toPlainText().isEmpty()); });
    const QStringList texte = f.Meldungstexte();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains(u"Konfektiond.rtf\" ist beschädigt"_qs))
        << texte[0].toStdString();
}

} // namespace
