/*
 * Builds two strips of small pictures out of text drawings kept as constants. iconeComando follows
 * a table of pointers to fifteen drawings, has daGriglia turn each into an image and hands the
 * list to affiancate. immaginiRiordina gets four pictures out of two drawings, with a character
 * substitution for the second colouring and a mirrored copy for the opposite direction. Pictures
 * are told apart by position alone, so a drawing added to or moved within the table shifts those
 * after it.
 */
#include "Artwork.h"
#include "Griglia.h"
#include "Trasforma.h"

#include "editor/Risorse.h"

// The pictures of the command toolbar and of the reorder dialog's buttons.
namespace vornel::artwork {

using namespace risorse;

namespace {

// The rows must have equal length, blanks at the end included, because daGriglia stops the program
// on a ragged drawing. An initializer_list at namespace scope keeps its array alive for the whole
// run, which is why the table further down can hold the drawing's address.
const Griglia Pagina = {
    "                ",
    "  ........      ",
    "  .WWWWWW..     ",
    "  .WWWWWW.h.    ",
    "  .WWWWWW.hh.   ",
    "  .WWWWWW.....  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  .WWWWWWWWWW.  ",
    "  ............  ",
};

// The pale T along the top and left edges acts as the highlight, Y is the front and the darker o
// the back seen behind it.
const Griglia Cartella = {
    "                ",
    "                ",
    " .....          ",
    " .TTTT.         ",
    " .Toooo......   ",
    " .Tooooooooo.   ",
    " .Tooooooooo.   ",
    " .To............",
    " .T.TTTTTTTTTT. ",
    " .o.YYYYYYYYYY. ",
    " ..YYYYYYYYYY.  ",
    " ..YYYYYYYYYY.  ",
    " ..YYYYYYYYYY.  ",
    " ............   ",
    "                ",
    "                ",
};

const Griglia Floppy = {
    "                ",
    " .............  ",
    " .xw.hhhhh.wx.  ",
    " .xw.hh.hh.wx.  ",
    " .xw.hh.hh.wx.  ",
    " .xw.......wx.  ",
    " .xwwwwwwwwwx.  ",
    " .xwwwwwwwwwx.  ",
    " .xw.......wx.  ",
    " .xw.WWWWW.wx.  ",
    " .xw.WdddW.wx.  ",
    " .xw.WWWWW.wx.  ",
    " .xw.WdddW.wx.  ",
    " .xw.WWWWW.wx.  ",
    " .............  ",
    "                ",
};

// The front sheet begins at column 6, row 4 and takes the place of the rear one's characters: a
// character is one pixel, so there are no layers to draw in order.
const Griglia Copia = {
    "                ",
    " ........       ",
    " .WWWWWW.       ",
    " .WddddW.       ",
    " .WWWW......... ",
    " .WddW.WWWWWWW. ",
    " .WWWW.WdddddW. ",
    " .WddW.WWWWWWW. ",
    " .WWWW.WdddddW. ",
    " .WddW.WWWWWWW. ",
    " .WWWW.WdddddW. ",
    " ......WWWWWWW. ",
    "      .WdddddW. ",
    "      .WWWWWWW. ",
    "      ......... ",
    "                ",
};

// The clip reaches row 0, one row above the board, so this drawing has no blank row at the top.
const Griglia Appunti = {
    "      ....      ",
    "  ....g..g....  ",
    " .HHH.gggg.HHH. ",
    " .HH........HH. ",
    " .HH.WWWWWW.HH. ",
    " .HH.WddddW.HH. ",
    " .HH.WWWWWW.HH. ",
    " .HH.WddddW.HH. ",
    " .HH.WWWWWW.HH. ",
    " .HH.WdddWW.HH. ",
    " .HH.WWWWWW.HH. ",
    " .HH.WWWWWW.HH. ",
    " .HH........HH. ",
    " .HHHHHHHHHHHH. ",
    " .............. ",
    "                ",
};

// The letters take columns 1 to 4, 6 to 9 and 11 to 14, which leaves one blank column between
// neighbours.
const Griglia Abc = {
    "                ",
    "                ",
    "                ",
    "                ",
    "  ww  www   www ",
    " w  w w  w w    ",
    " w  w w  w w    ",
    " wwww www  w    ",
    " w  w w  w w    ",
    " w  w w  w w    ",
    " w  w www   www ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
};

// The reds q, r, s, t, u run from dark to light and shade the ball as if lit from the upper left.
const Griglia Giocatore = {
    "                ",
    "      qqqq      ",
    "    qqsttsqq    ",
    "   qsttuttssq   ",
    "   qtWWttWWsq   ",
    "  qstW.tsW.ssq  ",
    "  qssW.ssW.ssq  ",
    "  qssWWssWWsrq  ",
    "  qssssssssrrq  ",
    "  qs.ssssss.rq  ",
    "   qs......rq   ",
    "   qqssssrrqq   ",
    "     qqqqqq     ",
    "                ",
    "   cddddddddc   ",
    "     cccccc     ",
};

const Griglia Domanda = {
    "                ",
    "     wwwwww     ",
    "    wxxxxxxw    ",
    "   wxxwwwwxxw   ",
    "   wxxw  wxxw   ",
    "    ww   wxxw   ",
    "        wxxw    ",
    "       wxxw     ",
    "      wxxw      ",
    "      wxxw      ",
    "       ww       ",
    "       ww       ",
    "      wxxw      ",
    "      wxxw      ",
    "       ww       ",
    "                ",
};

// The inside of the bend is blank, not white, so whatever lies behind the picture shows there.
const Griglia Annulla = {
    "    ..          ",
    "   .x.          ",
    "  .xxx.....     ",
    " .xxxxxxxxx..   ",
    " .xxxxxxxxxxx.  ",
    "  .xxx.....xxx. ",
    "   .x.     .xx. ",
    "    ..      .x. ",
    "            .x. ",
    "            .x. ",
    "           .xx. ",
    "     ......xxx. ",
    "     .xxxxxxx.  ",
    "     .xxxxx..   ",
    "     ......     ",
    "                ",
};

// The black arrow between the squares points right: its shaft is rows 7 and 8, and its tip at
// column 11 cuts into the blue square.
const Griglia Cambia = {
    "                ",
    "                ",
    "                ",
    "                ",
    "......    ......",
    ".tsss.  . .yxxw.",
    ".ssss.  ...xxxw.",
    ".ssss.......xxw.",
    ".ssss.......xxw.",
    ".sssr.  ...xxxw.",
    ".srrr.  . .xwww.",
    "......    ......",
    "                ",
    "                ",
    "                ",
    "                ",
};

// To the right of the colour stripes stand a plus sign (rows 3 to 7) and a minus sign (row 10),
// both in columns 11 to 15.
const Griglia Opzioni = {
    "                ",
    "..........      ",
    ".ssYYllxx.      ",
    ".ssYYllxx.   .  ",
    ".ssYYllxx.   .  ",
    ".ssYYllxx. .....",
    ".ssYYllxx.   .  ",
    ".ssYYllxx.   .  ",
    ".ssYYllxx.      ",
    ".ssYYllxx.      ",
    ".ssYYllxx. .....",
    ".ssYYllxx.      ",
    "..........      ",
    "                ",
    "                ",
    "                ",
};

// Dots sit where column plus row is even, such as (2, 2), (1, 3) and (14, 4), so the dotted line
// keeps its rhythm round the corners.
const Griglia Area = {
    "                ",
    "                ",
    "  . . . . . . . ",
    " .              ",
    "              . ",
    " .              ",
    "              . ",
    " .              ",
    "              . ",
    " .              ",
    "              . ",
    " .              ",
    "              . ",
    " . . . . . . .  ",
    "                ",
    "                ",
};

// The stem uses columns 7 and 8, the middle of sixteen.
const Griglia Info = {
    "     wwwwww     ",
    "   wwxxxxxxww   ",
    "  wxyyxxxxxxxw  ",
    " wxyyxxWWxxxxxw ",
    " wxyxxxWWxxxxxw ",
    "wxyxxxxxxxxxxxxw",
    "wxyxxxWWWxxxxxxw",
    "wxxxxxxWWxxxxxxw",
    "wxxxxxxWWxxxxxxw",
    "wxxxxxxWWxxxxxvw",
    "wxxxxxxWWxxxxxvw",
    " wxxxxxWWxxxxvw ",
    " wxxxxWWWWxxxvw ",
    "  wxxxxxxxxxvw  ",
    "   wwxxxxxvww   ",
    "     wwwwww     ",
};

const Griglia Ruota = {
    "                ",
    "                ",
    "     kkk        ",
    "    kmmk        ",
    "   kmmkk kkkkkkk",
    "  kmmk   kmmmmmk",
    " kmmk     kmmmk ",
    " kmk       kmk  ",
    " kmk       kmk  ",
    " kmk       kmk  ",
    " kmmk     kmmk  ",
    "  kmmk   kmmk   ",
    "   kmmkkkmmk    ",
    "    kmmmmmk     ",
    "     kkkkk      ",
    "                ",
};

// The face touches all four edges, so it cannot be shifted without losing pixels.
const Griglia Faccia = {
    "     qqqqqq     ",
    "   qqssssssqq   ",
    "  qqttttssssqq  ",
    " qqttutttsssrqq ",
    " qtuWWWtsWWWsrq ",
    "qsttW.WtsW.Wsrrq",
    "qsstW..ssW..srrq",
    "qsssWWWssWWWsrrq",
    "qssssssssssssrrq",
    "qrss........srrq",
    " qrs.tttttt.rrq ",
    " qrrs......rrrq ",
    " qqrrrrrrrrrrqq ",
    "  qqrrrrrrrrqq  ",
    "   qqrrrrrrqq   ",
    "     qqqqqq     ",
};

// Pictures 1 to 15 of the command toolbar.
const Griglia* const Comandi[] = {&Pagina, &Cartella, &Floppy, &Copia,   &Appunti,
                                  &Abc,    &Giocatore, &Domanda, &Annulla, &Cambia,
                                  &Opzioni, &Area,    &Info,     &Ruota,  &Faccia};

// "Add" points right to the new order, "remove" left back to the current one; one triangle
// for the selected levels, two for all of them.
const Griglia Uno = {
    "                ",
    "                ",
    "     k          ",
    "     kk         ",
    "     kmk        ",
    "     kmmk       ",
    "     kmmmk      ",
    "     kmmmmk     ",
    "     kmmmmk     ",
    "     kmmmk      ",
    "     kmmk       ",
    "     kmk        ",
    "     kk         ",
    "     k          ",
    "                ",
    "                ",
};

// The triangles start at columns 2 and 8 and are six pixels wide at most, so they meet without
// overlapping in rows 7 and 8.
const Griglia Due = {
    "                ",
    "                ",
    "  k     k       ",
    "  kk    kk      ",
    "  kmk   kmk     ",
    "  kmmk  kmmk    ",
    "  kmmmk kmmmk   ",
    "  kmmmmkkmmmmk  ",
    "  kmmmmkkmmmmk  ",
    "  kmmmk kmmmk   ",
    "  kmmk  kmmk    ",
    "  kmk   kmk     ",
    "  kk    kk      ",
    "  k     k       ",
    "                ",
    "                ",
};
// Pairs for daGriglia: m is drawn as t and k as r, turning the light and dark green into a light
// and a dark red.
const char* const Rosso = "mtkr";

}  // namespace

// Counting from 1, picture n is entry n - 1 of the table; picture 3, for example, is Floppy.
QImage iconeComando() {
    std::vector<QImage> immagini;
    for (const Griglia* g : Comandi) immagini.push_back(daGriglia(*g));
    return affiancate(immagini);
}

QImage immaginiRiordina() {
    // The order is add selected, remove selected, add all, remove all. The red pictures are first
    // drawn pointing right like the green ones and then mirrored, so a change to either drawing
    // reaches both directions.
    return affiancate({daGriglia(Uno), orientata(daGriglia(Uno, Rosso), Orientamento::Specchiata),
                       daGriglia(Due), orientata(daGriglia(Due, Rosso), Orientamento::Specchiata)});
}

}  // namespace vornel::artwork
