#include "app/Configurazione.h"

#include "app/Stato.h"
#include "levels/Numeri.h"
#include "levels/FileLivelli.h"
#include "levels/FileRegolare.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vornel {

namespace {

// A brush size as the inverted scroll bar takes it (positions 0 to massimo - 1, the size being
// massimo - position, rounded halves to even); nothing when the position falls outside the bar.
std::optional<int> misuraDaBarra(double misura, int massimo) {
    // The rounding falls on the position, not on the size: with massimo 119, a size of 2.5 gives
    // 116.5, then 116, and so 3. Size 0 gives position 119, past the last one, 118, and is
    // refused; a returned size is therefore between 1 and massimo.
    const long long posizione = arrotondaPari(massimo - misura);
    if (posizione < 0 || posizione > massimo - 1) return std::nullopt;
    return int(massimo - posizione);
}

// The speed's two digits; nothing outside 0 to 10.
std::optional<int> velocitaDa(const QString& cifre) {
    const long long velocita = arrotondaPari(valoreTesto(cifre));
    if (velocita < 0 || velocita > 10) return std::nullopt;
    return int(velocita);
}

// Reads the next line, ending in CR LF or LF; nothing at the end of the file or on an error.
std::optional<QString> prossimaRiga(QFile& file) {
    // An empty line in the file still arrives with its LF, so an empty array means the end or an
    // error, not a blank line. A CR is dropped only before an LF. The local 8-bit decoding mirrors
    // the encoding in testoConfigurazione.
    QByteArray riga = file.readLine();
    if (riga.isEmpty() || file.error() != QFileDevice::NoError) return std::nullopt;
    if (riga.endsWith('\n')) {
        riga.chop(1);
        if (riga.endsWith('\r')) riga.chop(1);
    }
    return QString::fromLocal8Bit(riga);
}

// Only capital S and N count; on anything else `valore` keeps what it had.
bool leggiLettera(QChar c, bool& valore) {
    if (c != u'S' && c != u'N') return false;
    valore = c == u'S';
    return true;
}

bool leggiOpzioni(const QString& riga, Impostazioni& s) {
    // The 18 characters are the 8 of the key, seven S/N flags at 8 to 14, the profile letter at 15
    // and two speed digits at 16 and 17, as in "Opzioni=SNNSNNSA05". The profile letters A to T
    // stand for 1 to 20. Fields are stored as they are read, so a refused line can leave the
    // earlier ones changed.
    if (riga.size() != 18 || !riga.startsWith(QStringLiteral("Opzioni="))) return false;
    bool* campi[] = {&s.EstensioniSPFix,    &s.AccessoTotale,       &s.ModalitaDebug,
                     &s.DemoVeloce,         &s.VelocitaAutomatica,  &s.SalvaPrimaDiAvviare,
                     &s.BordoModificabile};
    for (int i = 0; i < 7; ++i)
        if (!leggiLettera(riga[8 + i], *campi[i])) return false;
    const int profilo = riga[15].unicode();
    if (profilo < 'A' || profilo > 'T') return false;
    s.Giocatore = QString::number(profilo - 64);
    const auto velocita = velocitaDa(riga.mid(16, 2));
    if (!velocita) return false;
    s.Velocita = *velocita;
    return true;
}

bool leggiPennello(const QString& riga, Impostazioni& s) {
    if (riga.size() != 15 || !riga.startsWith(QStringLiteral("Pennello=")) || riga[12] != u'x')
        return false;
    const double larghezza = valoreTesto(riga.mid(9, 3));
    const double altezza = valoreTesto(riga.mid(13, 2));
    // Checked before rounding, because misuraDaBarra alone would take a size slightly above the
    // maximum: 119.4 out of 119 rounds to position 0 and would pass as 119.
    if (larghezza == 0 || larghezza > LarghezzaMassimaPennello || altezza == 0 || altezza > AltezzaMassimaPennello)
        return false;
    const auto x = misuraDaBarra(larghezza, LarghezzaMassimaPennello);
    const auto y = misuraDaBarra(altezza, AltezzaMassimaPennello);
    // Both sizes must be valid before either is stored, so a refused line leaves the brush as it
    // was.
    if (!x || !y) return false;
    s.LarghezzaPennello = *x;
    s.AltezzaPennello = *y;
    return true;
}

// A "Levels" line: the path after the key, dropped when its file fails the probe.
bool leggiLevels(const std::optional<QString>& riga, const QString& chiave, QString& percorso) {
    // Only a missing line or a wrong key is a failure. A path that fails the probe still returns
    // true, with `percorso` empty, and the reading goes on.
    if (!riga || !riga->startsWith(chiave)) return false;
    percorso = riga->mid(chiave.size());
    if (!percorso.isEmpty() && !sondaFileLivelli(percorso)) percorso.clear();
    return true;
}

QString testoPosizione(double twips) {
    // The bound keeps the cast within qint64 and writes whole positions without an exponent: 6735
    // becomes "6735". Fractions and larger values get up to 15 significant digits.
    if (std::abs(twips) < 1e15 && twips == std::trunc(twips))
        return QString::number(qint64(twips));
    return QString::number(twips, 'g', 15);
}

QChar letteraSN(bool valore) { return valore ? u'S' : u'N'; }

}  // namespace

double limitaPosizione(double twips) { return std::clamp(twips, -LimitePosizione, LimitePosizione); }

// True only for a regular file of exactly DimensioneFileLivelli bytes; the contents are not looked
// at. This is more than a test: a regular file of zero length is removed from disk.
bool sondaFileLivelli(const QString& percorso) {
    QFile file;
    // Missing, a folder, a FIFO or a device: never read or deleted.
    if (!apriFileRegolare(file, percorso)) return false;
    const qint64 lunghezza = file.size();
    file.close();
    if (lunghezza == 0) QFile::remove(percorso);
    return lunghezza == DimensioneFileLivelli;
}

LetturaConfigurazione leggiConfigurazione(const QString& cartellaProgramma, Configurazione& c) {
    LetturaConfigurazione esito;
    QFile file;
    QString erroreApertura;
    if (!apriFileRegolare(file, cartellaProgramma + NomeConfigurazione, &erroreApertura)) {
        // Something other than a regular file under the name: unreadable, and left as it is.
        if (erroreApertura.isEmpty()) {
            esito.esito = LetturaConfigurazione::Esito::Corrotto;
            return esito;
        }
        // Here the open gave an error text, so a default configuration is written; level -1
        // becomes number 0 in its last line. `c` is not touched on this path, and a failed write
        // leaves its reason in `esito.errore`.
        if (scriviConfigurazione(cartellaProgramma, Configurazione{}, -1, esito.errore))
            esito.esito = LetturaConfigurazione::Esito::Predefinito;
        else
            esito.esito = LetturaConfigurazione::Esito::ErroreCreazione;
        return esito;
    }

    // Set in advance so that every early return below reports it; only passing the tenth line
    // changes it to Letto. `c` is filled along the way, so after Corrotto it can hold a mix of
    // values read and values it had before.
    esito.esito = LetturaConfigurazione::Esito::Corrotto;
    Impostazioni& s = c.impostazioni;

    const auto riga1 = prossimaRiga(file);
    if (!riga1 || *riga1 != QStringLiteral("[Vornel]")) return esito;

    const auto riga2 = prossimaRiga(file);
    const QString chiaveSupaplex = QStringLiteral("Supaplex=");
    if (!riga2 || !riga2->startsWith(chiaveSupaplex)) return esito;
    s.PercorsoSupaplex = riga2->mid(chiaveSupaplex.size());

    const QString levels1 = QStringLiteral("Levels1=");
    const auto riga3 = prossimaRiga(file);
    if (!riga3 || !riga3->startsWith(levels1)) return esito;
    c.FileLivelli = riga3->mid(levels1.size());
    if (!c.FileLivelli.isEmpty() && !sondaFileLivelli(c.FileLivelli)) {
        // The message is made before the path is cleared, since it is built from it. Unlike
        // Levels2 and Levels3, which are dropped silently, this failure is reported, and the
        // reading still goes on.
        esito.levels1Corrotto = testoFileCorrotto(c.FileLivelli);
        c.FileLivelli.clear();
    }

    // Each call to prossimaRiga consumes a line, so these two statements must stay in file order.
    if (!leggiLevels(prossimaRiga(file), QStringLiteral("Levels2="), c.FileLivelli2)) return esito;
    if (!leggiLevels(prossimaRiga(file), QStringLiteral("Levels3="), c.FileLivelli3)) return esito;

    const auto riga6 = prossimaRiga(file);
    if (!riga6 || !leggiOpzioni(*riga6, s)) return esito;
    const auto riga7 = prossimaRiga(file);
    if (!riga7 || !leggiPennello(*riga7, s)) return esito;

    const auto riga8 = prossimaRiga(file);
    if (!riga8 || !riga8->startsWith(QStringLiteral("FormX="))) return esito;
    c.FormX = limitaPosizione(valoreTesto(riga8->mid(6)));
    const auto riga9 = prossimaRiga(file);
    if (!riga9 || !riga9->startsWith(QStringLiteral("FormY="))) return esito;
    c.FormY = limitaPosizione(valoreTesto(riga9->mid(6)));

    const auto riga10 = prossimaRiga(file);
    if (!riga10 || riga10->size() != 5 || !riga10->startsWith(QStringLiteral("#="))) return esito;
    // Takes the three characters after "#=" as text, "001" for instance, without checking that
    // they are digits.
    c.LivelloIniziale = riga10->right(3);

    esito.esito = LetturaConfigurazione::Esito::Letto;
    return esito;
}

QByteArray testoConfigurazione(const Configurazione& c, int livelloCorrente) {
    const Impostazioni& s = c.impostazioni;
    QString opzioni;
    // The same order as `campi` in leggiOpzioni; the letters carry no names, so swapping two here
    // would swap the options at the next reading.
    for (bool valore : {s.EstensioniSPFix, s.AccessoTotale, s.ModalitaDebug, s.DemoVeloce,
                        s.VelocitaAutomatica, s.SalvaPrimaDiAvviare, s.BordoModificabile})
        opzioni += letteraSN(valore);
    // The options dialog accepts only profiles 1 to 20; anything else would not be a character.
    const long long codice = 64 + arrotondaPari(valoreTesto(s.Giocatore));
    // Profile "3" gives 67, the letter C. The '?' lies below 'A', so leggiOpzioni refuses a line
    // that holds it.
    opzioni += codice > 0 && codice < 256 ? QChar(char16_t(codice)) : QChar(u'?');
    opzioni += cifre(s.Velocita, 2);

    const QStringList righe = {
        QStringLiteral("[Vornel]"),
        QStringLiteral("Supaplex=") + s.PercorsoSupaplex,
        QStringLiteral("Levels1=") + c.FileLivelli,
        QStringLiteral("Levels2=") + c.FileLivelli2,
        QStringLiteral("Levels3=") + c.FileLivelli3,
        QStringLiteral("Opzioni=") + opzioni,
        QStringLiteral("Pennello=") + cifre(s.LarghezzaPennello, 3) + u'x' +
            cifre(s.AltezzaPennello, 2),
        QStringLiteral("FormX=") + testoPosizione(c.FormX),
        QStringLiteral("FormY=") + testoPosizione(c.FormY),
        QStringLiteral("#=") + cifre(livelloCorrente + 1, 3),
    };
    QString testo;
    for (const QString& riga : righe) testo += riga + QStringLiteral("\r\n");
    return testo.toLocal8Bit();
}

bool scriviConfigurazione(const QString& cartellaProgramma, const Configurazione& c,
                          int livelloCorrente, QString& errore) {
    // Folder and name are joined as they stand, so any separator must already be in one of them.
    return scriviFileIntero(cartellaProgramma + NomeConfigurazione,
                            testoConfigurazione(c, livelloCorrente), errore);
}

Configurazione configurazioneDi(const Stato& stato, double formX, double formY) {
    Configurazione c;
    c.impostazioni = stato.impostazioni;
    // The open file takes the first place, so voci[0] is not consulted. LivelloIniziale keeps its
    // default: testoConfigurazione takes the level as an argument of its own.
    c.FileLivelli = stato.raccolta.FileLivelli;
    c.FileLivelli2 = stato.recenti.voci[1];
    c.FileLivelli3 = stato.recenti.voci[2];
    c.FormX = formX;
    c.FormY = formY;
    return c;
}

bool rileggiOpzioni(const QString& cartellaProgramma, OpzioniRilette& o, QString& errore) {
    QFile file;
    if (!apriFileRegolare(file, cartellaProgramma + NomeConfigurazione, &errore)) {
        if (errore.isEmpty()) errore = QStringLiteral("Non è un file regolare.");
        return false;
    }
    // Line `numero`, counting the lines before it as read.
    int lette = 0;
    auto riga = [&](int numero) {
        std::optional<QString> r;
        while (lette < numero && (r = prossimaRiga(file))) ++lette;
        if (!r && lette < numero)
            errore = file.error() != QFileDevice::NoError
                         ? file.errorString()
                         : QStringLiteral("Il file termina prima della riga %1.").arg(numero);
        return r;
    };
    auto valoreNonValido = [&](int numero) {
        errore = QStringLiteral("Valore non valido nella riga %1.").arg(numero);
        return false;
    };
    Impostazioni& s = o.impostazioni;

    const auto riga2 = riga(2);
    if (!riga2) return false;
    s.PercorsoSupaplex = riga2->mid(9);
    o.CartellaSupaplex = cartellaDi(s.PercorsoSupaplex);

    const auto riga6 = riga(6);
    if (!riga6) return false;
    // Counts characters from 1, so 9 is the first flag after the key. Anything but S, a missing
    // character included, counts as off, where leggiOpzioni would refuse the line.
    auto si = [&](int carattere) { return riga6->mid(carattere - 1, 1) == QStringLiteral("S"); };
    s.EstensioniSPFix = o.chkSPFix = si(9);
    s.AccessoTotale = si(10);
    bool* caselle[] = {&s.ModalitaDebug, &s.DemoVeloce, &s.VelocitaAutomatica,
                       &s.SalvaPrimaDiAvviare, &s.BordoModificabile};
    for (int i = 0; i < 5; ++i) *caselle[i] = si(11 + i);
    // The profile letter is at index 15, and at() must not be called past the end of the string.
    if (riga6->size() < 16) return valoreNonValido(6);
    s.Giocatore = QString::number(riga6->at(15).unicode() - 64);
    const auto velocita = velocitaDa(riga6->right(2));
    if (!velocita) return valoreNonValido(6);
    s.Velocita = *velocita;

    const auto riga7 = riga(7);
    if (!riga7) return false;
    const auto x = misuraDaBarra(valoreTesto(riga7->mid(9, 3)), LarghezzaMassimaPennello);
    if (!x) return valoreNonValido(7);
    s.LarghezzaPennello = *x;
    const auto y = misuraDaBarra(valoreTesto(riga7->right(2)), AltezzaMassimaPennello);
    if (!y) return valoreNonValido(7);
    s.AltezzaPennello = *y;
    return true;
}

QString testoImpossibileCreareConfigurazione(const QString& errore) {
    return MessaggioImpossibileCreareConfigurazione + QStringLiteral("\r\r") + errore;
}

QString testoImpossibileAprireConfigurazione(const QString& errore) {
    return QStringLiteral("Impossibile Aprire Vornel.ini (File di Configurazione):\r\r") + errore;
}

}  // namespace vornel
