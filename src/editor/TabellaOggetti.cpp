/*
 * Holds the names and property lights of the object codes and derives the palette keys from them.
 * costruisciPalette makes the key list once, on the first call of ordinePalette, and the key
 * lookups and tastoVicino search that list. codiceTasto and gravitaTasto read the key's text
 * alone, so they also answer for keys that are not in the list.
 */
#include "editor/TabellaOggetti.h"

#include <array>

namespace vornel {

namespace {

struct VoceOggetto {
    const char* nome;  // UTF-8
    int luci;
};

constexpr int D = Distruttibile, M = Mangiabile, P = Pesante, S = Spostabile;

// The position in the array is the object code, so the order of the entries must not change.
const std::array<VoceOggetto, UltimoOggetto + 1> TabellaOggetti = {{
    {"Spazio Vuoto", 0},
    {"Pietra", D | P | S},
    {"Vetronite", D | M},
    {"Murphy Disattivo", D},
    {"Infotrone", D | M | P},
    {"RAM", D},
    {"Muro", 0},
    {"Uscita", D},
    {"Dischetto Esplosivo", D},
    {"Porta (Destra)", D},
    {"Porta (Basso)", D},
    {"Porta (Sinistra)", D},
    {"Porta (Alto)", D},
    {"Porta Gravitazionale (Destra)", D},
    {"Porta Gravitazionale (Basso)", D},
    {"Porta Gravitazionale (Sinistra)", D},
    {"Porta Gravitazionale (Alto)", D},
    {"Forbici", D},
    {"Dischetto Esplosivo Innescabile", D | S},
    {"Terminale Detonatore", D},
    {"Dischetto Esplosivo a Tempo", D | M},
    {"Porta (Alto-Basso)", D},
    {"Porta (Destra-Sinistra)", D},
    {"Porta (Alto-Basso, Destra-Sinistra)", D},
    {"Elettroni", D},
    {"Bug", D | M},
    {"RAM (Sinistra)", D},
    {"RAM (Destra)", D},
    {"Circuito Stampato 1", 0},
    {"LED Verde", 0},
    {"LED Blù", 0},
    {"LED Rosso", 0},
    {"Barriera", 0},
    {"Circuito Stampato 2", 0},
    {"Circuito Stampato 3", 0},
    {"Circuito Stampato 4", 0},
    {"Circuito Stampato 5", 0},
    {"Circuito Stampato 6", 0},
    {"RAM (Alto)", D},
    {"RAM (Basso)", D},
    {"Muro Invisibile", D},
}};

// Indexed by code minus PrimaPortaGravita, in the same order of directions as codes 13 to 16.
const std::array<const char*, 4> NomiAntigravita = {
    "Porta ANTIgravitazionale (Destra)",
    "Porta ANTIgravitazionale (Basso)",
    "Porta ANTIgravitazionale (Sinistra)",
    "Porta ANTIgravitazionale (Alto)",
};

// Added to the port's code: 13 + 28 = 41.
constexpr int ScartoImmagineAntigravita = 28;  // "S13off".."S16off" show images 41..44

// The name, then the lit letters in the order D, M, P, S in brackets, when any is lit.
QString tooltip(const QString& nome, int luci) {
    QString lettere;
    if (luci & Distruttibile) lettere += u'D';
    if (luci & Mangiabile) lettere += u'M';
    if (luci & Pesante) lettere += u'P';
    if (luci & Spostabile) lettere += u'S';
    return lettere.isEmpty() ? nome : nome + QStringLiteral(" [") + lettere + u']';
}

QString tooltipOggetto(int codice) {
    // The palette calls it plain Murphy and shows no letters, unlike the status-line name and
    // light of code 3.
    if (codice == 3) return QStringLiteral("Murphy");
    if (codice == 8) return tooltip(nomeOggetto(codice), D | P | S);  // the status line lights D alone
    return tooltip(nomeOggetto(codice), luciOggetto(codice));
}

QString chiaveCodice(int codice) {
    // The zero padding matters, since codiceTasto reads exactly two characters: code 7 must give
    // "S07".
    return u'S' + QString::number(codice).rightJustified(2, u'0');
}

// The order of the loops is the palette order, which tastoVicino steps through and tipiCambia
// copies: 12 + 4 + 4 + 24 = 44 keys. Nothing called from here may use ordinePalette, whose static
// is still being initialised.
std::vector<TastoPalette> costruisciPalette() {
    std::vector<TastoPalette> tasti;
    for (int c = 1; c < PrimaPortaGravita; ++c)
        tasti.push_back({chiaveCodice(c), c, 1, tooltipOggetto(c), c});
    for (int c = PrimaPortaGravita; c <= UltimaPortaGravita; ++c)
        tasti.push_back({chiaveCodice(c) + QStringLiteral("on!"), c, 1, tooltipOggetto(c), c});
    // Second pass over the same codes: these keys differ from the "on!" ones in gravity, name and
    // picture, not in code.
    for (int c = PrimaPortaGravita; c <= UltimaPortaGravita; ++c)
        tasti.push_back({chiaveCodice(c) + QStringLiteral("off"), c, 0,
                         tooltip(nomeAntigravita(c), luciOggetto(c)), c + ScartoImmagineAntigravita});
    for (int c = UltimaPortaGravita + 1; c <= UltimoOggetto; ++c)
        tasti.push_back({chiaveCodice(c), c, 1, tooltipOggetto(c), c});
    return tasti;
}

int posizioneTasto(const QString& chiave) {
    const auto& tasti = ordinePalette();
    // The match is exact and case-sensitive; the position found is also the index into
    // ordinePalette.
    for (std::size_t i = 0; i < tasti.size(); ++i)
        if (tasti[i].chiave == chiave) return static_cast<int>(i);
    return -1;
}

}  // namespace

QString nomeOggetto(int codice) {
    // The bounds check guards the array access, as codes above the last object can occur in a
    // level.
    if (codice < 0 || codice > UltimoOggetto) return {};
    return QString::fromUtf8(TabellaOggetti[static_cast<std::size_t>(codice)].nome);
}

int luciOggetto(int codice) {
    if (codice < 0 || codice > UltimoOggetto) return 0;
    return TabellaOggetti[static_cast<std::size_t>(codice)].luci;
}

QString nomeAntigravita(int codice) {
    if (!ePortaGravita(codice)) return {};
    return QString::fromUtf8(NomiAntigravita[static_cast<std::size_t>(codice - PrimaPortaGravita)]);
}

const std::vector<TastoPalette>& ordinePalette() {
    // The list is const and lives until the program ends, so the pointers given out by
    // tastoPalette stay valid.
    static const std::vector<TastoPalette> tasti = costruisciPalette();
    return tasti;
}

bool eTastoPalette(const QString& chiave) {
    // This excludes the three other tools and does not search the list, so a true result does not
    // promise that tastoPalette finds the key.
    return !chiave.isEmpty() && chiave != ChiaveSeleziona && chiave != ChiaveIncolla;
}

// Text that is not a number gives 0, the code of the empty cell: "Freccia" yields "re" and so 0.
int codiceTasto(const QString& chiave) { return chiave.mid(1, 2).toInt(); }

// Keys of objects that are not ports also give 1, which agrees with the gravity stored in their
// palette entries.
int gravitaTasto(const QString& chiave) { return chiave.endsWith(QStringLiteral("off")) ? 0 : 1; }

const TastoPalette* tastoPalette(const QString& chiave) {
    const int i = posizioneTasto(chiave);
    return i < 0 ? nullptr : &ordinePalette()[static_cast<std::size_t>(i)];
}

QString tastoVicino(const QString& chiave, int passo) {
    const int i = posizioneTasto(chiave);
    if (i < 0) return chiave;
    const int n = static_cast<int>(ordinePalette().size());
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder: from position 0 with -1, -1 + 44 = 43, the last key "S40".
    const int j = ((i + passo) % n + n) % n;
    return ordinePalette()[static_cast<std::size_t>(j)].chiave;
}

}  // namespace vornel
