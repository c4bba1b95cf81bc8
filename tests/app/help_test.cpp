// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog has its section of the help, and every picture of the help is there.
#include "app_env.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The pictures are resources of a static library of their own; this pulls them in.
static void Hilfebilder_laden() {
    Q_INIT_RESOURCE(hilfebilder);
}

using namespace talvero;
using namespace talvero::test;

namespace {

QString Seitentext(const QString& seite) {
    QFile f(QStringLiteral(":/help/") + seite);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(HelpTest, EveryDialogHasASectionOfItsOwn) {
    Fensterumgebung u;
    auto w = u.Fenster_starten();
    for (const auto& [name, holen] : Alle_Dialoge(*w)) {
        const QWidget& d = holen();
        if (qobject_cast<const Hilfefenster*>(&d))
            continue;
        const QString ziel = Hilfeseite(d.objectName());
        const QString seite = ziel.section(u'#', 0, 0);
        const QString anker = ziel.section(u'#', 1);
        const QString text = Seitentext(seite);
        ASSERT_FALSE(text.isEmpty()) << name << " " << ziel.toStdString();
        if (d.objectName() != u"TueberBox") {
            EXPECT_NE(seite, u"index.html") << name;
        }
        if (!anker.isEmpty()) {
            EXPECT_TRUE(text.contains(QStringLiteral("id=\"") + anker + u'"'))
                << name << " " << ziel.toStdString();
        }
    }
}

TEST(HelpTest, EveryPictureOfThePagesExists) {
    Hilfebilder_laden();
    static const QRegularExpression bild(QStringLiteral(R"re(<img src="([^"]+)")re"));
    int bilder = 0;
    QDirIterator it(QStringLiteral(":/help"), {QStringLiteral("*.html")});
    while (it.hasNext()) {
        const QString seite = it.next();
        QFile f(seite);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = bild.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            const QImage b(QStringLiteral(":/help/") + name);
            EXPECT_FALSE(b.isNull()) << seite.toStdString() << ": " << name.toStdString();
            // A real picture of a window, not an empty one.
            EXPECT_GT(b.width(), 150) << name.toStdString();
            EXPECT_GT(b.height(), 100) << name.toStdString();
            ++bilder;
        }
    }
    EXPECT_GE(bilder, 8);
}

TEST(HelpTest, CalculatorPageNamesTheirConditions) {
    const QString text = Seitentext(QStringLiteral("rechner.html"));
    for (const char* bedingung : {"D &gt; d", "&alpha; &le; 360°", "h &le; 2&middot;r", "b &gt; a"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(bedingung))) << bedingung;
}

} // namespace
