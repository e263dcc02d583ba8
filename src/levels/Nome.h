#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Level titles: a name centred between dashes to 23 characters, and back.
namespace vornel {

// The name typed by the user in upper case (ASCII letters only); nothing when a character then
// lies outside the codes 32 to 96.
std::optional<QByteArray> nomeMaiuscolo(const QString& testo);

// Centres a name of 1 to 23 characters (only its first 23 count) to a title of 23: an even
// length gets "!", a short one a blank on each side, then as many "-" on each side as fill it.
QByteArray centraNome(const QByteArray& nome);

// The name inside a title: the dashes of both ends dropped (up to 11 pairs), a lone "-" made
// empty, then one blank dropped from each end.
QByteArray togliCentratura(const QByteArray& titolo);

}  // namespace vornel
