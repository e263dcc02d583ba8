/*
 * Steps two logo animations whose whole state lives in the caller's variables.
 */
#include "about/Animazione.h"

#include "levels/Numeri.h"

#include <cmath>

namespace vornel {

namespace {

// Up to 4 and down again: 5 is image 3, 6 image 2.
int avantiEIndietro(long long n) { return int(n > 4 ? 8 - n : n); }

}  // namespace

int passoInfo(int& fotogramma) {
    fotogramma = (fotogramma + 1) % 6;
    return avantiEIndietro(fotogramma + 1);
}

PosizioneLogo passoOpzioni(int& fotogramma, int& passo, int& fase, int sinistra) {
    PosizioneLogo p{0, sinistra + passo, 0};
    fotogramma = (fotogramma + 1) % 48;
    // Halves round to even: counter 12 gives 2.5, so image 2; 20 gives 3.5, so image 4.
    if (fotogramma % 4 == 0) p.immagine = avantiEIndietro(arrotondaPari(fotogramma / 8.0 + 1));
    if (p.sinistra == SinistraMinimaLogo || p.sinistra == SinistraMassimaLogo) passo = -passo;
    const double q = double(fase) / FaseMassimaSalto;
    p.cima = int(std::lround(CimaLogo + SaltoLogo * q * q));
    fase += PassoLogo;
    // Both ends of the phase give the same height, so the wrap causes no jump.
    if (fase == FaseMassimaSalto) fase = -FaseMassimaSalto;
    return p;
}

}  // namespace vornel
