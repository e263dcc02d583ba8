#pragma once

#include <QString>

// The program's number conventions: texts read as numbers, whole numbers, number texts.
namespace vornel {

// The value of a text's leading numeric part (leading blanks skipped; sign, decimals and
// exponent allowed); 0 when the text does not begin with a number. "12abc" gives 12.
double valoreTesto(const QString& testo);

// Rounds to the nearest whole number, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
long long arrotondaPari(double valore);

// A number with one leading blank when non-negative: 3 -> " 3", -2 -> "-2".
QString testoNumero(long long valore);

// A number with leading zeros to the given width: (5, 3) -> "005".
QString cifre(long long valore, int larghezza);

}  // namespace vornel
