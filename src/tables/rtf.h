// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <expected>

namespace talvero {

// Bounds of a document the reader accepts.
inline constexpr qsizetype Rtf_Hoechstgroesse = 4 * 1024 * 1024;
inline constexpr int Rtf_Hoechsttiefe = 256;
// The most characters of HTML a document may become (16 MB of text): a file of little
// more than paragraph marks would otherwise grow to many times its size.
inline constexpr qsizetype Rtf_Hoechstlaenge_Html = 8 * 1024 * 1024;

enum class Rtf_Fehler { Kein_Rtf, Zu_gross, Zu_tief, Zu_lang };

// An RTF document as HTML for a rich-text view: paragraphs with alignment and spacing,
// line breaks and tabs, bold, italic, underline, super- and subscript, font size and
// colour, tables, and the characters of \'hh (Windows-1252) and \uN. Fonts, pictures,
// style sheets, document information, every \* destination and any other destination
// it does not show are skipped, as are unknown control words.
std::expected<QString, Rtf_Fehler> Rtf_zu_Html(QByteArrayView rtf);

// The German message for a file that cannot be shown.
QString Rtf_Fehlertext(Rtf_Fehler fehler, const QString& datei);

// Reads an RTF file and converts it; a missing or unreadable file, or one the reader
// refuses, gives the German message.
std::expected<QString, QString> Rtf_Datei_als_Html(const QString& pfad);

} // namespace talvero
