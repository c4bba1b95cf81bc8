// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the tool bar pictures once at build time into PNG resources
// (":/werkzeug/<name>.png" and a double-size "@2x" for high-density screens), so that
// the program loads small images instead of painting at every start.
#include "app/icons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstdio>

using namespace talvero;

namespace {

constexpr int Groesse = 24;

void Text(QPainter& p, const QRectF& r, const QString& text, int px, const QColor& farbe) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(r, Qt::AlignCenter, text);
}

void Kreis_mit_i(QPainter& p, const QColor& farbe) {
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    Text(p, QRectF(2, 2, 20, 20), QStringLiteral("i"), 15, Qt::white);
}

void Auge(QPainter& p, bool durchgestrichen) {
    QPainterPath lid;
    lid.moveTo(2, 12);
    lid.quadTo(12, 2, 22, 12);
    lid.quadTo(12, 22, 2, 12);
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 180));
    p.drawEllipse(QPointF(12, 12), 4, 4);
    if (durchgestrichen) {
        p.setPen(QPen(QColor(200, 0, 0), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
    }
}

// Dark signs on a light plate of their own, so that they stand out on light and dark
// tool bars alike.
void Platte(QPainter& p) {
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
}

void Zeichnen(QPainter& p, Symbol s) {
    const QColor dunkel(40, 40, 40);
    switch (s) {
    case Symbol::Suchen:
    case Symbol::SortAlphabet:
    case Symbol::SortLand:
    case Symbol::SortGroesse:
    case Symbol::Fliesskomma:
    case Symbol::Wissenschaftlich:
        Platte(p);
        break;
    default:
        break;
    }
    switch (s) {
    case Symbol::GebietInfo:
        Kreis_mit_i(p, QColor(30, 90, 180));
        break;
    case Symbol::EinheitInfo:
        Kreis_mit_i(p, QColor(20, 140, 60));
        break;
    case Symbol::Suchen:
        p.setPen(QPen(dunkel, 2.4));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        p.setPen(QPen(dunkel, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
        break;
    case Symbol::Ausblenden:
        Auge(p, true);
        break;
    case Symbol::Einblenden:
        Auge(p, false);
        break;
    case Symbol::Umrechnen:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 0));
        p.drawRoundedRect(QRectF(2, 2, 20, 20), 4, 4);
        Text(p, QRectF(2, 1, 20, 20), QStringLiteral("="), 20, Qt::white);
        break;
    case Symbol::SortAlphabet:
        Text(p, QRectF(0, 0, 24, 12), QStringLiteral("A"), 11, dunkel);
        Text(p, QRectF(0, 12, 24, 12), QStringLiteral("Z"), 11, dunkel);
        break;
    case Symbol::SortLand:
        p.setPen(QPen(dunkel, 1.5));
        p.drawLine(QPointF(4, 3), QPointF(4, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRectF(5, 4, 15, 4));
        p.setBrush(QColor(220, 0, 0));
        p.drawRect(QRectF(5, 8, 15, 4));
        p.setBrush(QColor(255, 205, 0));
        p.drawRect(QRectF(5, 12, 15, 4));
        break;
    case Symbol::SortGroesse:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 180));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(3 + i * 5, 18 - i * 5, 4, 4 + i * 5));
        break;
    case Symbol::Fliesskomma:
        Text(p, QRectF(0, 0, 24, 24), QStringLiteral("0,5"), 10, dunkel);
        break;
    case Symbol::Wissenschaftlich:
        Text(p, QRectF(0, 0, 24, 24), QStringLiteral("E+3"), 9, dunkel);
        break;
    case Symbol::PfeilRunter:
    case Symbol::PfeilHoch: {
        // A round button with an arrow: down shows hidden entries, up hides them again.
        p.setPen(QPen(QColor(110, 110, 110), 1.6));
        p.setBrush(QColor(245, 245, 245));
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        const bool runter = s == Symbol::PfeilRunter;
        const double spitze = runter ? 17.5 : 6.5;
        const double ende = runter ? 6.5 : 17.5;
        p.setPen(QPen(QColor(70, 70, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(12, ende), QPointF(12, spitze));
        const double fluegel = runter ? spitze - 5 : spitze + 5;
        p.drawLine(QPointF(7, fluegel), QPointF(12, spitze));
        p.drawLine(QPointF(17, fluegel), QPointF(12, spitze));
        break;
    }
    }
}

bool Schreiben(Symbol s, int faktor, const QString& datei) {
    QPixmap pm(Groesse * faktor, Groesse * faktor);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(faktor, faktor);
        Zeichnen(p, s);
    }
    return pm.save(datei, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: talvero-render-icons PROGRAM_ICON_SVG OUTPUT_DIR\n");
        return 2;
    }
    const QDir aus(QString::fromLocal8Bit(argv[2]));
    aus.mkpath(QStringLiteral("werkzeug"));
    aus.mkpath(QStringLiteral("programm"));
    QString qrc = QStringLiteral("<RCC>\n<qresource prefix=\"/\">\n");

    // The program's icon at the usual sizes: the window icon (up to 64 pixels) and the
    // pictures installed into the icon theme.
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    for (const int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p);
        }
        const QString datei = QStringLiteral("programm/talvero_%1.png").arg(groesse);
        if (!bild.save(aus.filePath(datei), "PNG"))
            return 1;
        if (groesse <= 64)
            qrc += QStringLiteral("  <file>") + datei + QStringLiteral("</file>\n");
    }
    for (const Symbol s : Alle_Symbole) {
        const QString name = QStringLiteral("werkzeug/") + QLatin1String(Symbolname(s));
        for (const auto& [faktor, endung] : {std::pair{1, ".png"}, std::pair{2, "@2x.png"}}) {
            const QString datei = name + QLatin1String(endung);
            if (!Schreiben(s, faktor, aus.filePath(datei))) {
                std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(datei));
                return 1;
            }
            qrc += QStringLiteral("  <file>") + datei + QStringLiteral("</file>\n");
        }
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile f(aus.filePath(QStringLiteral("icons.qrc")));
    if (!f.open(QIODevice::WriteOnly) || f.write(qrc.toUtf8()) < 0)
        return 1;
    return 0;
}
