// The rates file reader: whatever it accepts is one valid day with finite positive rates
// under three-letter upper-case codes, and that day written out again in the published
// daily layouts, CSV and XML, reads back as the same day with the same rates.
#include "eigenschaft.h"
#include "rates/ratesfile.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace talvero;

namespace {

bool Ist_Code(const QString& code) {
    if (code.size() != 3)
        return false;
    for (const QChar c : code)
        if (c < u'A' || c > u'Z')
            return false;
    return true;
}

// The shortest text that reads back as exactly this rate.
QByteArray Kurstext(long double kurs) {
    char puffer[64];
    const auto r = std::to_chars(std::begin(puffer), std::end(puffer), kurs);
    EIGENSCHAFT(r.ec == std::errc());
    return QByteArray(puffer, r.ptr - puffer);
}

QByteArray Tages_Csv(const Referenzkurse& k) {
    QByteArray kopf = "Date, ";
    QByteArray werte = QLocale(QLocale::English).toString(k.Datum, u"dd MMMM yyyy"_qs).toUtf8();
    werte += ", ";
    for (const auto& [code, kurs] : k.Kurse) {
        kopf += code.toLatin1() + ", ";
        werte += Kurstext(kurs) + ", ";
    }
    return kopf + "\n" + werte + "\n";
}

QByteArray Tages_Xml(const Referenzkurse& k) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
                     "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
                     "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
                     "\t<Cube>\n\t\t<Cube time='";
    xml += k.Datum.toString(Qt::ISODate).toLatin1() + "'>\n";
    for (const auto& [code, kurs] : k.Kurse)
        xml += "\t\t\t<Cube currency='" + code.toLatin1() + "' rate='" + Kurstext(kurs) + "'/>\n";
    return xml + "\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

void Gleicher_Tag(const std::expected<Referenzkurse, QString>& wieder, const Referenzkurse& k) {
    EIGENSCHAFT(wieder.has_value());
    EIGENSCHAFT(wieder->Datum == k.Datum);
    EIGENSCHAFT(wieder->Kurse == k.Kurse);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto gelesen =
        Kursdatei_lesen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!gelesen) {
        EIGENSCHAFT(!gelesen.error().isEmpty());
        return 0;
    }
    const Referenzkurse& k = *gelesen;
    EIGENSCHAFT(k.Datum.isValid());
    EIGENSCHAFT(!k.Kurse.empty());
    for (const auto& [code, kurs] : k.Kurse) {
        EIGENSCHAFT(Ist_Code(code));
        EIGENSCHAFT(std::isfinite(kurs) && kurs > 0);
    }
    Gleicher_Tag(Kursdatei_lesen(Tages_Csv(k)), k);
    Gleicher_Tag(Kursdatei_lesen(Tages_Xml(k)), k);
    return 0;
}
