// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "convert/dispatch.h"
#include "convert/export.h"

#include <benchmark/benchmark.h>
#include <iterator>

using namespace talvero;

namespace {

// Reading one typed value of each form the value field accepts.
const QString kFormen[] = {
    QStringLiteral("1,5"),          QStringLiteral("1.5"),           QStringLiteral("1.234,5"),
    QStringLiteral("1.234.567"),    QStringLiteral("1 234 567,891"), QStringLiteral("1\u202F234,5"),
    QStringLiteral("\u22121,5e-3"), QStringLiteral("1.234"),         QStringLiteral("  2,5  "),
    QStringLiteral("1,23E+03"),
};

void BM_Wert_lesen(benchmark::State& state) {
    const QString& text = kFormen[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(Wert_lesen(text));
    state.SetLabel(text.toStdString());
}
BENCHMARK(BM_Wert_lesen)->DenseRange(0, std::size(kFormen) - 1)->Unit(benchmark::kNanosecond);

// A computed area of 1000 units with names, countries and a rates date.
ObjektListe Tausend_Einheiten() {
    ObjektListe l(1000);
    for (int i = 0; i < 1000; ++i) {
        l[i].Ausgabetext.Einheit = QStringLiteral("Einheit Nummer %1 (alt)").arg(i);
        l[i].Ausgabetext.Land_Name = QStringLiteral("Deutschland-Württemberg");
        l[i].Ausgabetext.Mult = 1.0L + i * 0.7311L;
        l[i].Ausgabetext.Uebersetzung = QStringLiteral("09.05.2025");
    }
    const Umrechnungsergebnis r = Umrechnen(
        {QStringLiteral("Länge"), QStringLiteral("1,5"), &l, 0, std::nullopt, {}, nullptr});
    Ergebnisse_eintragen(l, r.Ergebnisse);
    return l;
}

void BM_Liste_exportieren_1000(benchmark::State& state) {
    const ObjektListe l = Tausend_Einheiten();
    const auto format = static_cast<Listenformat>(state.range(0));
    const Listenkopf kopf{QStringLiteral("Länge"), QStringLiteral("1,5"), QStringLiteral("Meter"),
                          QStringLiteral("SI-Einheit")};
    for (auto _ : state) {
        const QString text =
            Liste_als_Text(kopf, Listenzeilen(l, Sondergebiet::Laenge, false), format);
        benchmark::DoNotOptimize(text.toUtf8());
    }
    static const char* const namen[] = {"tsv", "csv-de", "csv", "html", "json"};
    state.SetLabel(namen[state.range(0)]);
}
BENCHMARK(BM_Liste_exportieren_1000)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
