/*
 * Reads and writes whole levels files of 111 records, and derives the level list file that goes
 * beside them. Writing runs through one helper that replaces a file only after its bytes are out,
 * first for the levels, then for the list. Results come back as structs with an outcome and the
 * system's error text, and the last functions build the messages for the user.
 */
#include "levels/FileLivelli.h"

#include "levels/FileRegolare.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vornel {

bool scriviFileIntero(const QString& percorso, const QByteArray& dati, QString& errore) {
    // Unbuffered: every write reaches the file system here, where its failure is seen. A
    // buffered tail that fails to flush inside commit() would still replace the old file.
    QSaveFile file(percorso);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A short write is tried again for the rest, so that a refusal reports the system's text.
    for (qint64 scritti = 0; ok && scritti < dati.size();) {
        const qint64 n = file.write(dati.constData() + scritti, dati.size() - scritti);
        // Zero counts as failure too, as the loop would otherwise repeat without progress.
        ok = n > 0;
        if (ok) scritti += n;
    }
    if (ok && file.flush() && file.commit()) return true;
    // A failed open skips the loop and lands here, so the text can come from the open, a write,
    // the flush or the commit.
    errore = file.errorString();
    file.cancelWriting();
    return false;
}

LetturaLivelli leggiFileLivelli(const QString& percorso) {
    LetturaLivelli lettura;
    const QFileInfo info(percorso);
    // A missing file passes this test and fails in the open below, which supplies the system's
    // text.
    if (info.exists() && info.size() != DimensioneFileLivelli) {
        lettura.esito = LetturaLivelli::Esito::LunghezzaErrata;
        return lettura;
    }
    QFile file;
    if (!apriFileRegolare(file, percorso, &lettura.errore)) {
        // Only a file changed since its length was taken can be other than a regular file here.
        lettura.esito = lettura.errore.isEmpty() ? LetturaLivelli::Esito::LunghezzaErrata
                                                 : LetturaLivelli::Esito::ErroreApertura;
        return lettura;
    }
    const QByteArray dati = file.read(DimensioneFileLivelli);
    // The file can shrink after the length test, so the count is checked before records are cut
    // from the buffer; the last one ends at byte 1536 * 111 = 170496.
    if (dati.size() != DimensioneFileLivelli) {
        lettura.esito = LetturaLivelli::Esito::ErroreApertura;
        lettura.errore = file.errorString();
        return lettura;
    }
    for (int i = 0; i < NumeroLivelli; ++i)
        lettura.livelli[std::size_t(i)] =
            Livello::daBytes(dati.constData() + DimensioneLivello * i);
    return lettura;
}

QString percorsoFileLista(const QString& fileLivelli) {
    QString lista = fileLivelli;
    // The five characters are the extension, its dot and the one before it: "LEVELS.DAT" gives
    // "LEVEL.LST", "LEVELS.D07" gives "LEVEL.L07".
    lista.chop(5);
    if (fileLivelli.endsWith(QStringLiteral("DAT"), Qt::CaseSensitive))
        return lista + QStringLiteral(".LST");
    return lista + QStringLiteral(".L") + fileLivelli.right(2);
}

QByteArray contenutoFileLista(const std::array<Livello, NumeroLivelli>& livelli) {
    QByteArray testo;
    testo.reserve(NumeroLivelli * (LunghezzaVoceLivello + 1));
    for (int i = 0; i < NumeroLivelli; ++i) testo += VoceLivello(livelli[std::size_t(i)], i) + '\n';
    return testo;
}

ScritturaLivelli scriviFileLivelli(const QString& percorso,
                                   const std::array<Livello, NumeroLivelli>& livelli) {
    ScritturaLivelli esito;
    QByteArray dati;
    dati.reserve(DimensioneFileLivelli);
    for (const Livello& l : livelli) dati += l.comeBytes();
    if (!scriviFileIntero(percorso, dati, esito.errore)) {
        esito.fileFallito = percorso;
        return esito;
    }
    const QString lista = percorsoFileLista(percorso);
    // The new levels file is already in place here; a failure leaves it beside the old list, and
    // fileFallito names the list.
    if (!scriviFileIntero(lista, contenutoFileLista(livelli), esito.errore)) {
        esito.fileFallito = lista;
        return esito;
    }
    esito.ok = true;
    return esito;
}

QString testoFileCorrotto(const QString& percorso) {
    return QStringLiteral("File ") + percorso + QStringLiteral(" Corrotto.");
}

QString testoImpossibileAprire(const QString& percorso, const QString& errore) {
    return QStringLiteral("Impossibile Aprire il File ") + percorso + QStringLiteral(":\r\r") +
           errore;
}

QString testoErroreCreazione(const QString& percorso, const QString& errore) {
    return QStringLiteral("Errore nella Creazione del File ") + percorso + QStringLiteral(":\r\r") +
           errore;
}

}  // namespace vornel
