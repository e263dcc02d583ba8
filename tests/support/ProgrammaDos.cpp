#include "ProgrammaDos.h"

#include "FileDiProva.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <signal.h>

namespace vornel {

void scriviProgrammaCoda(const QString& percorso) {
    // org 100h: create CODA.TXT, write the tail (length at PSP:80h, text from 81h, then CR); after
    // a ":" in it, open the name up to a blank or the CR and, when that succeeds, write "|aperto";
    // close, exit.
    static const unsigned char codice[] = {
        0xB4, 0x3C, 0x31, 0xC9, 0xBA, 0x54, 0x01, 0xCD, 0x21,        // mov ah,3Ch; xor cx,cx; mov dx,nome; int 21h
        0x89, 0xC3, 0xB4, 0x40, 0x30, 0xED,                          // mov bx,ax; mov ah,40h; xor ch,ch
        0x8A, 0x0E, 0x80, 0x00, 0xBA, 0x81, 0x00, 0xCD, 0x21,        // mov cl,[80h]; mov dx,81h; int 21h
        0xBE, 0x81, 0x00,                                            // mov si,81h
        0xAC, 0x3C, 0x0D, 0x74, 0x24, 0x3C, 0x3A, 0x75, 0xF7,        // a: lodsb; cmp al,0Dh; je c; cmp al,':'; jne a
        0x89, 0xF2,                                                  // mov dx,si
        0xAC, 0x3C, 0x20, 0x74, 0x04, 0x3C, 0x0D, 0x75, 0xF7,        // b: lodsb; cmp al,' '; je $+6; cmp al,0Dh; jne b
        0xC6, 0x44, 0xFF, 0x00,                                      // mov byte [si-1],0
        0xB8, 0x00, 0x3D, 0xCD, 0x21, 0x72, 0x0A,                    // mov ax,3D00h; int 21h; jc c
        0xB4, 0x40, 0xB9, 0x07, 0x00, 0xBA, 0x4D, 0x01, 0xCD, 0x21,  // mov ah,40h; mov cx,7; mov dx,aperto; int 21h
        0xB4, 0x3E, 0xCD, 0x21, 0xB8, 0x00, 0x4C, 0xCD, 0x21,        // c: mov ah,3Eh; int 21h; mov ax,4C00h; int 21h
        '|', 'a', 'p', 'e', 'r', 't', 'o',                           // aperto (at 14Dh)
        'C', 'O', 'D', 'A', '.', 'T', 'X', 'T', 0,                   // nome (at 154h)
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
