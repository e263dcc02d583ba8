#include "ProgrammaDos.h"

#include "FileDiProva.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>

namespace vornel {

void scriviProgrammaCoda(const QString& percorso) {
    // org 100h: create CODA.TXT, write the tail (length at PSP:80h, text from 81h), close, exit.
    static const unsigned char codice[] = {
        0xB4, 0x3C, 0x31, 0xC9, 0xBA, 0x21, 0x01, 0xCD, 0x21,  // mov ah,3Ch; xor cx,cx; mov dx,nome; int 21h
        0x89, 0xC3, 0xB4, 0x40, 0x30, 0xED,                    // mov bx,ax; mov ah,40h; xor ch,ch
        0x8A, 0x0E, 0x80, 0x00, 0xBA, 0x81, 0x00, 0xCD, 0x21,  // mov cl,[80h]; mov dx,81h; int 21h
        0xB4, 0x3E, 0xCD, 0x21, 0xB8, 0x00, 0x4C, 0xCD, 0x21,  // mov ah,3Eh; int 21h; mov ax,4C00h; int 21h
        'C', 'O', 'D', 'A', '.', 'T', 'X', 'T', 0,             // nome (at 121h)
    };
    scrivi(percorso, QByteArray(reinterpret_cast<const char*>(codice), sizeof codice));
}

void scriviGiocoNativo(const QString& percorso) {
    scrivi(percorso, "#!/bin/sh\nprintf '%s|' \"$@\" > argomenti.txt\npwd > cartella.txt\n");
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool dosboxInstallato() { return !QStandardPaths::findExecutable(QStringLiteral("dosbox")).isEmpty(); }

void cartelleDiGiocoDos() {
    QTest::addColumn<QString>("cartella");
    QTest::newRow("cartella con uno spazio") << QStringLiteral("super plex/");
    QTest::newRow("cartella lunga") << QStringLiteral("super plex/") + QString(127, u'a') + QLatin1Char('/') +
                                           QString(127, u'b') + QLatin1Char('/');
}

void preparaDosboxSenzaSchermo(const QString& casa) {
    QDir().mkpath(casa);
    qputenv("HOME", casa.toLocal8Bit());
    qputenv("SDL_VIDEODRIVER", "dummy");
    qputenv("SDL_AUDIODRIVER", "dummy");
}

DosboxSorvegliato::DosboxSorvegliato(const QString& c) : cartella(c), pathPrima(qgetenv("PATH")) {
    QDir().mkpath(cartella);
    const QByteArray dosbox = QStandardPaths::findExecutable(QStringLiteral("dosbox")).toLocal8Bit();
    const QByteArray qui = cartella.toLocal8Bit();
    scrivi(cartella + QStringLiteral("/dosbox"), "#!/bin/sh\n'" + dosbox + "' \"$@\" &\necho $! > '" + qui +
                                                     "/pid'\nwait $!\n: > '" + qui + "/finito'\n");
    QFile::setPermissions(cartella + QStringLiteral("/dosbox"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", qui + ':' + pathPrima);
}

DosboxSorvegliato::~DosboxSorvegliato() {
    qputenv("PATH", pathPrima);
    bool numero = false;
    const int pid = leggi(cartella + QStringLiteral("/pid")).trimmed().toInt(&numero);
    if (numero && pid > 0 && !finito()) ::kill(pid, SIGKILL);
}

bool DosboxSorvegliato::finito() const { return QFile::exists(cartella + QStringLiteral("/finito")); }

}  // namespace vornel
