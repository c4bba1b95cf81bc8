// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window, the dialogs and the help, pressed as the user does.
#include "app_env.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

using namespace talvero;
using namespace talvero::test;

namespace {

template <typename T> T* Kind(const QWidget& w, const char* name) {
    return w.findChild<T*>(QLatin1String(name));
}

// Shows `w` as the active window, so that its shortcuts take keys. A window counts as
// active for qWaitForWindowActive while a window it is transient to (or one transient to
// it) has the focus, so the wait is for the application's active window itself: the
// activation arrives as a queued event.
void Aktivieren(QWidget& w) {
    w.show();
    w.raise();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
}

QChar Kennbuchstabe(const QString& text) {
    const qsizetype i = text.indexOf(u'&');
    return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
}

TEST(KeyboardTest, EveryMenuHasDistinctAccessKeys) {
    Fensterumgebung u;
    auto w = u.Fenster_starten();
    std::map<QChar, QString> leiste;
    for (QAction* m : w->menuBar()->actions()) {
        ASSERT_FALSE(Kennbuchstabe(m->text()).isNull()) << m->text().toStdString();
        EXPECT_TRUE(leiste.emplace(Kennbuchstabe(m->text()), m->text()).second)
            << m->text().toStdString() << " and " << leiste[Kennbuchstabe(m->text())].toStdString();
        std::map<QChar, QString> eintraege;
        for (QAction* a : m->menu()->actions()) {
            if (a->isSeparator())
                continue;
            const QChar k = Kennbuchstabe(a->text());
            ASSERT_FALSE(k.isNull()) << a->text().toStdString();
            EXPECT_TRUE(eintraege.emplace(k, a->text()).second)
                << m->text().toStdString() << ": " << a->text().toStdString() << " and "
                << eintraege[k].toStdString();
        }
    }
}

TEST(KeyboardTest, CtrlFOpensTheSearchAndCtrlQQuits) {
    Fensterumgebung u;
    auto w = u.Fenster_starten();
    Aktivieren(*w);
    bool offen = false;
    QTimer::singleShot(0, [&] {
        offen = w->Suchdialog().isVisible();
        QTest::keyClick(&w->Suchdialog(), Qt::Key_Escape);
    });
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(offen);
    EXPECT_FALSE(w->Suchdialog().isVisible());

    Aktivieren(*w);
    QTest::keyClick(w.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w->isVisible());
}

TEST(KeyboardTest, F1InADialogOpensItsPageAndEscapeOrCtrlWCloseTheHelp) {
    Fensterumgebung u;
    auto w = u.Fenster_starten();
    struct Fall {
        std::function<QDialog&()> dialog;
        const char* seite;
    };
    const Fall faelle[] = {
        {[&]() -> QDialog& { return w->Molmassedialog(); }, "rechner.html#molmasse"},
        {[&]() -> QDialog& { return w->Zeichentabellendialog(); }, "tabellen.html#zeichentabellen"},
        {[&]() -> QDialog& { return w->Suchdialog(); }, "suchen.html"},
        {[&]() -> QDialog& { return w->Einblendedialog(); }, "ausblenden.html#einblenden"},
        {[&]() -> QDialog& { return w->Laenderdialog(); }, "ausblenden.html#laender"},
        {[&]() -> QDialog& { return w->Faktordialog(); }, "bearbeiten.html#faktor"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        QDialog& d = f.dialog();
        Aktivieren(d);
        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_F1);
        Hilfefenster& h = w->Hilfe();
        EXPECT_TRUE(h.isVisible()) << f.seite;
        EXPECT_EQ(h.Browser()->source(),
                  QUrl(QStringLiteral("qrc:/help/") + QLatin1String(f.seite)));
        // Alternately Escape and Ctrl+W.
        Aktivieren(h);
        if (n++ % 2 == 0)
            QTest::keyClick(h.Browser(), Qt::Key_Escape);
        else
            QTest::keyClick(h.Browser(), Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(h.isVisible()) << f.seite;
        d.close();
    }
}

TEST(KeyboardTest, ReturnSearchesInTheEntryAndJumpsInTheHitList) {
    Fensterumgebung u;
    auto w = u.Fenster_starten();
    TSuch_Dialog& d = w->Suchdialog();
    Aktivieren(d);
    auto* begriff = Kind<QLineEdit>(d, "Edit1");
    ASSERT_TRUE(begriff->hasFocus());
    QTest::keyClicks(begriff, QStringLiteral("kelvin"));
    QTest::keyClick(begriff, Qt::Key_Return);
    auto* liste = Kind<QListWidget>(d, "ListBox1");
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Kelvin - SI-Einheit  (Temperatur)"));
    EXPECT_TRUE(liste->hasFocus());
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible()) << "Return on the hit jumps and closes the search";
    EXPECT_EQ(w->sitzung().Gebietname(), QStringLiteral("Temperatur"));
    const int zeile = w->Aktuelle_Zeile();
    ASSERT_GE(zeile, 0);
    EXPECT_EQ(w->sitzung().Objekte()[static_cast<std::size_t>(zeile)].Ausgabetext.Einheit,
              QStringLiteral("Kelvin"));
}

} // namespace
