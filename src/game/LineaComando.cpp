/*
 * Turns the settings plus a level index or a demo name into a list of switches, which lineaComando
 * joins behind the program name. Level and demo runs share the switches for player, debug and
 * speed.
 */
#include "game/LineaComando.h"

namespace vornel {

namespace {

QStringList interruttoriComuni(const Impostazioni& s) {
    QStringList a;
    // Full access replaces the player switch, so Giocatore is then not passed.
    a << (s.AccessoTotale ? QStringLiteral("#") : QStringLiteral("&") + s.Giocatore);
    if (s.ModalitaDebug) a << QStringLiteral("D");
    if (!s.VelocitaAutomatica) a << QStringLiteral("*") + QString::number(s.Velocita);
    return a;
}

}  // namespace

QStringList argomentiLivello(const Impostazioni& s, int livelloCorrente, const QString& fileLivelli) {
    // The index counts from 0 but the switch from 1, so index 0 gives "/1". A file name ending in
    // "D07" adds "!07" below, while one ending in "AT" adds nothing.
    QStringList a{QStringLiteral("/") + QString::number(livelloCorrente + 1)};
    a << interruttoriComuni(s);
    if (!fileOriginale(fileLivelli)) a << QStringLiteral("!") + fileLivelli.right(2);
    return a;
}

QStringList argomentiDemo(const Impostazioni& s, const QString& nomeDemo) {
    QStringList a{QStringLiteral(":") + nomeDemo};
    if (s.DemoVeloce) a << QStringLiteral("@");
    a << interruttoriComuni(s);
    return a;
}

QString lineaComando(const QString& programma, const QStringList& argomenti) {
    QStringList parti{programma};
    parti += argomenti;
    return parti.join(QLatin1Char(' '));
}

bool nellaCartella(const QString& percorso, const QString& cartella) {
    return percorso.startsWith(cartella, Qt::CaseSensitive);
}

bool fileOriginale(const QString& fileLivelli) { return fileLivelli.endsWith(QStringLiteral("AT"), Qt::CaseSensitive); }

}  // namespace vornel
