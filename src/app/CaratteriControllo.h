#pragma once

#include <QString>

#include <algorithm>

namespace vornel {

// C0 and C1 controls, DEL and the Unicode line and paragraph separators: characters that a line
// of a text file or of a batch command cannot hold as they stand.
constexpr bool carattereDiControllo(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

inline bool contieneControlli(const QString& testo) {
    return std::any_of(testo.begin(), testo.end(), [](QChar c) { return carattereDiControllo(c.unicode()); });
}

}  // namespace vornel
