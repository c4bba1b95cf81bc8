// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/history.h"

#include <QByteArray>
#include <QString>
#include <expected>
#include <optional>

namespace talvero {

// The rate history in the data folder, encrypted like the data files.
inline QString Kurshistorie_Dateiname() {
    return QStringLiteral("KURSHIST.DAT1");
}

// Every day of a published rates file: the history CSV (also zipped) gives all of its
// days, a daily file its one day. Refused like Kursdatei_lesen.
std::expected<Kurshistorie, QString> Kurshistorie_lesen(const QByteArray& inhalt);

// Our own compact form: the days as differences, every currency's rates as
// differences of the packed values, all compressed. A few hundred kilobytes for every
// day since 1999.
QByteArray Kurshistorie_packen(const Kurshistorie& h);
std::optional<Kurshistorie> Kurshistorie_entpacken(QByteArrayView bytes);

// The history of the data folder: nullopt when none was imported, a German message when
// the file cannot be read or does not verify.
std::expected<std::optional<Kurshistorie>, QString> Gespeicherte_Kurshistorie();

// The encrypted file's bytes, as the import writes them.
std::expected<QByteArray, QString> Kurshistorie_verschluesseln(const Kurshistorie& h);

} // namespace talvero
