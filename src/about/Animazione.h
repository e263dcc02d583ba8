#pragma once

// The logo animations of the About box and the options dialog. They share one image counter,
// FotogrammaAnimazione; the two dialogs are never open together.
namespace vornel {

constexpr int IntervalloInfo = 56;     // milliseconds between the About box's steps
constexpr int IntervalloOpzioni = 6;   // and the options dialog's

// One step of the About box: the counter runs 0..5 and the image 1, 2, 3, 4, 3, 2. Returns the
// image to show.
int passoInfo(int& fotogramma);

// The options dialog's logo bounces across its frame; positions in twips inside the frame.
constexpr int SinistraLogo = 2010, CimaLogo = 1680;   // where it starts
constexpr int SinistraMinimaLogo = 30, SinistraMassimaLogo = 3990;
constexpr int SaltoLogo = 990;                        // the hop's height
constexpr int PassoLogo = 15, FaseMassimaSalto = 1050;

struct PosizioneLogo {
    int immagine;  // the image to show, 0 when it stays
    int sinistra, cima;
};

// One step of the options dialog: the counter runs 0..47 and changes the image every 4 steps
// (1, 2, 2, 2, 3, 4, 4, 4, 3, 2, 2, 2); the logo moves by `passo`, which turns at either end;
// its top follows a parabola of the hop phase `fase`, which runs -1050..1035.
PosizioneLogo passoOpzioni(int& fotogramma, int& passo, int& fase, int sinistra);

}  // namespace vornel
