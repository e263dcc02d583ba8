/*
 * Draws the picture of a tile from its number. tessera first picks out the ranges that are
 * computed, namely the ports in their three colours and the border pieces, and sends the remaining
 * numbers through a switch, mostly to a text drawing rendered by daGriglia. Variants share a
 * drawing: ports are mirrored or flipped and then recoloured, disks and lamps swap palette
 * characters, and the bug is painted over another tile. Nothing is cached, so each call builds a
 * new image, and an unknown number ends the program.
 */
#include "Artwork.h"
#include "Griglia.h"
#include "Trasforma.h"

#include "editor/Risorse.h"

namespace vornel::artwork {

namespace {

using risorse::AltezzaTessera;
using risorse::LarghezzaTessera;

// Opaque black, unlike the transparent start that daGriglia gives its pictures; pezzoBordo paints
// its grey on top of this.
QImage nera() {
    QImage t(LarghezzaTessera, AltezzaTessera, QImage::Format_ARGB32);
    t.fill(Qt::black);
    return t;
}

// Ports: an 'X' is the port's colour. The horizontal ones run between two rails, the
// vertical ones between two walls, as pipes that join their neighbours.
const Griglia PortaDestra = {
    ".............",
    "XXXXXXXXXXXXX",
    ".............",
    ".......X.....",
    ".......XX....",
    ".......XXX...",
    ".XXXXXXXXXX..",
    ".XXXXXXXXXXX.",
    ".XXXXXXXXXXX.",
    ".XXXXXXXXXX..",
    ".......XXX...",
    ".......XX....",
    ".......X.....",
    ".............",
    "XXXXXXXXXXXXX",
    ".............",
};

// The walls in columns 0 and 12 and the stem in columns 5 to 7 set the look of the upward port
// too, since porta gets that one by flipping this drawing.
const Griglia PortaBasso = {
    "X...........X",
    "X...........X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X.XXXXXXXXX.X",
    "X..XXXXXXX..X",
    "X...XXXXX...X",
    "X....XXX....X",
    "X.....X.....X",
    "X...........X",
    "X...........X",
};

// Reads the same from top and bottom, so it needs no turned variant. Like the other two-way and
// four-way ports it is drawn straight from tessera and does not pass through porta.
const Griglia PortaAltoBasso = {
    "X...........X",
    "X.....X.....X",
    "X....XXX....X",
    "X...XXXXX...X",
    "X..XXXXXXX..X",
    "X.XXXXXXXXX.X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X....XXX....X",
    "X.XXXXXXXXX.X",
    "X..XXXXXXX..X",
    "X...XXXXX...X",
    "X....XXX....X",
    "X.....X.....X",
    "X...........X",
};

// Rows 7 and 8 are filled from edge to edge, so the arrow runs on into the tile on either side.
const Griglia PortaDestraSinistra = {
    ".............",
    "XXXXXXXXXXXXX",
    ".............",
    "....X...X....",
    "...XX...XX...",
    "..XXX...XXX..",
    ".XXXXXXXXXXX.",
    "XXXXXXXXXXXXX",
    "XXXXXXXXXXXXX",
    ".XXXXXXXXXXX.",
    "..XXX...XXX..",
    "...XX...XX...",
    "....X...X....",
    ".............",
    "XXXXXXXXXXXXX",
    ".............",
};

// There are no rails or walls here, as all four sides are open; the arms reach the edge at column
// 6 and at rows 7 and 8.
const Griglia PortaQuattroVie = {
    "......X......",
    ".....XXX.....",
    "....XXXXX....",
    ".....XXX.....",
    ".....XXX.....",
    "..X..XXX..X..",
    ".XXXXXXXXXXX.",
    "XXXXXXXXXXXXX",
    "XXXXXXXXXXXXX",
    ".XXXXXXXXXXX.",
    "..X..XXX..X..",
    ".....XXX.....",
    ".....XXX.....",
    "....XXXXX....",
    ".....XXX.....",
    "......X......",
};

// The greys fall from i at the upper left to a at the lower right, which makes the shape look
// round.
const Griglia Pietra = {
    ".............",
    "....dfffd....",
    "..dfhhhgfed..",
    ".dghiihhgfed.",
    ".fhiihhggfed.",
    "dghihhggffedc",
    "eghhhggfffedc",
    "efggdffeeedcc",
    "effgfdeddddcc",
    "deffeedceccbb",
    "deeeddcddcccb",
    ".ddddcddccbb.",
    ".cdddccccbbb.",
    "..ccccbbbba..",
    "....bbbba....",
    ".............",
};

// Mostly k with scattered j and l, and no blank, so the tile is opaque throughout. It also serves
// as the ground under the bug and, dimmed, as the splash pattern; a change here shows in all
// three.
const Griglia Vetronite = {
    "klkkkkjkkkklk",
    "kkkjkkkkklkkk",
    "kjkkklkkjkkkj",
    "kkkkkkkkkkkkk",
    "lkkjkkkjkkklk",
    "kkkkklkkkkjkk",
    "kjkkkkkklkkkk",
    "kkklkjkkkkkjk",
    "kkkkkkkjkkkkk",
    "jkkkklkkkkljk",
    "kkjkkkkkjkkkk",
    "kkkkkjkkkkkkl",
    "klkkkkklkjkkk",
    "kkkjkkkkkkkjk",
    "kkkkklkjkkkkk",
    "jkklkkkkkklkk",
};

// Uses the darker reds and no white, so it reads as the dull counterpart of the drawing below.
const Griglia MurphyDisattivo = {
    ".............",
    "....qrrrq....",
    "..qrssssrrq..",
    ".qrsttssrrrq.",
    ".rsssssssrrq.",
    "qrsssssssrrqq",
    "qrr...r...rqq",
    "qrrrrrrrrrrqq",
    "qrrrrrrrrrrqq",
    "qrrrrrrrrrrqq",
    "qrrrr...rrrqq",
    ".qrrrrrrrrqq.",
    ".qqrrrrrrrqq.",
    "..qqqrrrqqq..",
    "....qqqqq....",
    ".............",
};

// The same outline as the drawing above, with the lighter reds t and u added and white eyes with
// black pupils.
const Griglia MurphyAttivo = {
    ".............",
    "....rsssr....",
    "..rsttttssr..",
    ".rstuutttssr.",
    ".stWWttWWtsr.",
    "rstW.tsW.ssrq",
    "rstW.ssW.ssrq",
    "rssWWssWWssrq",
    "rssssssssssrq",
    "rs.sssssss.rq",
    "rss.sssss.srq",
    ".rss.....srq.",
    ".rrsssssssrq.",
    "..rrrsssrrq..",
    "....qqqqq....",
    ".............",
};

// Where the two rings cross, M replaces C, so the upright ring seems to pass in front.
const Griglia Infotrone = {
    ".............",
    ".....MMM.....",
    "....M...M....",
    "...M.....M...",
    "..CMCCCCCMC..",
    ".C.M.....M.C.",
    "C..M.TYT.M..C",
    "C..M.YWY.M..C",
    "C..M.TYT.M..C",
    ".C.M.....M.C.",
    "..CMCCCCCMC..",
    "...M.....M...",
    "...M.....M...",
    "....M...M....",
    ".....MMM.....",
    ".............",
};

// The legs are the g pairs on every second row from 2 to 12; e on the left and b on the right give
// the body a lit and a shaded side.
const Griglia Ram = {
    ".............",
    "...eee.eee...",
    ".ggeccbccbgg.",
    "...ecgcccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    "...bbbbbbb...",
    ".............",
};

// Left half of a chip lying on its side. The body in rows 3 to 12 runs to the right edge without a
// border, so that it continues in the drawing below.
const Griglia RamSinistra = {
    ".............",
    "...g.g.g.g.g.",
    "...g.g.g.g.g.",
    "..eeeeeeeeeee",
    "..ecccccccccc",
    "..ecgcccccccc",
    "..ecccccccccc",
    "...bccccccccc",
    "...bccccccccc",
    "..ecccccccccc",
    "..ecccccccccc",
    "..ecccccccccc",
    "..bbbbbbbbbbb",
    "...g.g.g.g.g.",
    "...g.g.g.g.g.",
    ".............",
};

// Right half: the body starts at column 0 in the same rows 3 to 12. Moving those rows in one half
// without the other would break the join.
const Griglia RamDestra = {
    ".............",
    ".g.g.g.g.g...",
    ".g.g.g.g.g...",
    "eeeeeeeeeeb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "ccccccccccb..",
    "bbbbbbbbbbb..",
    ".g.g.g.g.g...",
    ".g.g.g.g.g...",
    ".............",
};

// Upper half of an upright chip, open at the bottom. Its last legs are in row 14 and row 15 has
// none, so the lower half has to begin with legs.
const Griglia RamAlto = {
    ".............",
    ".............",
    "...eee.eee...",
    "...eccbccb...",
    ".ggecccccbgg.",
    "...ecgcccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
};

// Lower half, beginning with a row of legs: below row 14 of the upper half, that keeps the spacing
// of two rows across the join.
const Griglia RamBasso = {
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...ecccccb...",
    ".ggecccccbgg.",
    "...bbbbbbb...",
    ".............",
    ".............",
};

// Light h on the top and left with dark d on the right and bottom makes the block look raised; the
// inner panel swaps light and dark and looks sunken. barriera reuses the outermost ring of pixels
// as its frame.
const Griglia Muro = {
    "hhhhhhhhhhhhe",
    "hgggggggggggd",
    "hgigggggggigd",
    "hggdgggggggdd",
    "hgggggggggggd",
    "hggeeeeeeeggd",
    "hggefffffhggd",
    "hggefffffhggd",
    "hggefffffhggd",
    "hggefffffhggd",
    "hggehhhhhhggd",
    "hgggggggggggd",
    "hgigggggggigd",
    "hggdgggggggdd",
    "hgggggggggggd",
    "edddddddddddc",
};

// The green n pixels spell EX in rows 3 to 7 and IT in rows 9 to 13, with letters three columns
// wide and five rows high.
const Griglia Uscita = {
    "hhhhhhhhhhhhe",
    "hgggggggggggd",
    "hg.........ed",
    "hg.nnn.n.n.ed",
    "hg.n...n.n.ed",
    "hg.nn...n..ed",
    "hg.n...n.n.ed",
    "hg.nnn.n.n.ed",
    "hg.........ed",
    "hg.nnn.nnn.ed",
    "hg..n...n..ed",
    "hg..n...n..ed",
    "hg..n...n..ed",
    "hg.nnn..n..ed",
    "hgeeeeeeeeeed",
    "edddddddddddc",
};

// A floppy disk in orange; the other disks swap its three colours.
const Griglia Dischetto = {
    ".............",
    ".LOOhhhhhOO..",
    ".LOOhg.ghOON.",
    ".LOOhg.ghOON.",
    ".LOOhhhhhOON.",
    ".LOOOOOOOOON.",
    ".LOOOOOOOOON.",
    ".LOiiiiiiiON.",
    ".LOiddddiiON.",
    ".LOiiiiiiiON.",
    ".LOidddddiON.",
    ".LOiiiiiiiON.",
    ".LOiiiiiiiON.",
    ".LOiiiiiiiON.",
    ".NNNNNNNNNNN.",
    ".............",
};
// O becomes Y, L becomes T and N becomes o. The shutter and label use h, g, i and d, which are not
// in the pairs, so they stay grey.
const char* const DischettoGiallo = "OYLTNo";
// The same three characters in reds: O as s for the face, L as t for the lit edge, N as r for the
// shaded one.
const char* const DischettoRosso = "OsLtNr";

const Griglia Forbici = {
    ".............",
    ".i.........i.",
    ".hi.......ih.",
    "..hi.....ih..",
    "...hi...ih...",
    "....hi.ih....",
    ".....hih.....",
    "......d......",
    ".....s.s.....",
    "....s...s....",
    "..sss...sss..",
    ".s...s.s...s.",
    ".s...s.s...s.",
    ".s...s.s...s.",
    "..sss...sss..",
    ".............",
};

const Griglia Terminale = {
    ".............",
    ".hhhhhhhhhhe.",
    ".hjjjjjjjjje.",
    ".hjnnnjnnjje.",
    ".hjjjjjjjjje.",
    ".hjnnjnnnjje.",
    ".hjjjjjjjjje.",
    ".hjnjjjjjjje.",
    ".hjjjjjjjjje.",
    ".eeeeeeeeeee.",
    ".....ddd.....",
    "...ddddddd...",
    ".ggggggggggg.",
    ".gdgdgdgdgdg.",
    ".eeeeeeeeeee.",
    ".............",
};

// The centre is row 7, with two black rows above the arms and three below, because a symmetric
// figure of eleven rows cannot be centred in sixteen.
const Griglia Elettrone = {
    ".............",
    ".............",
    "......x......",
    "..x...y...x..",
    "...y..y..y...",
    "....y.z.y....",
    ".....zWz.....",
    ".xyyzWWWzyyx.",
    ".....zWz.....",
    "....y.z.y....",
    "...y..y..y...",
    "..x...y...x..",
    "......x......",
    ".............",
    ".............",
    ".............",
};

// Blanks matter here: sovrapponi skips them, so the tile underneath shows around the spark. Black
// dots in their place would cover it.
const Griglia Scintilla = {  // drawn over the base for the bug
    "             ",
    "             ",
    "        zW   ",
    "       zW    ",
    "      zW     ",
    "     zWWWz   ",
    "       zW    ",
    "      zW     ",
    "     zW      ",
    "    zWWWz    ",
    "      zW     ",
    "     zW      ",
    "    zW       ",
    "             ",
    "             ",
    "             ",
};

// The plate with c along the top and left, a along the right and bottom and b between them returns
// in several of the drawings below. The leads in rows 4 and 11 cross its rim to the tile's edges.
const Griglia Resistenze = {
    "ccccccccccccc",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "cbbKKKKKKKbba",
    "ghhKsKOKxKhhg",
    "cbbKKKKKKKbba",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "cbbKKKKKKKbba",
    "ghhKrKYKsKhhg",
    "cbbKKKKKKKbba",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "caaaaaaaaaaaa",
};

// l is the rim, n the glow and the single p the bright spot; these are the characters that the two
// strings below replace. The g legs keep their grey.
const Griglia Led = {
    "ccccccccccccc",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "cbbbblllbbbba",
    "cbbblnnnlbbba",
    "cbblnpnnnlbba",
    "cbblnnnnnlbba",
    "cbblnnnnnlbba",
    "cbbblnnnlbbba",
    "cbbbblllbbbba",
    "cbbbbbbbbbbba",
    "cbbbgggggbbba",
    "cbbbbgbgbbbba",
    "cbbbbgbgbbbba",
    "cbbbbbbbbbbba",
    "caaaaaaaaaaaa",
};
// n is drawn as x, l as w and p as z, so light and dark keep their places in blue.
const char* const LedBlu = "nxlwpz";
// n is drawn as t, l as s and p as u.
const char* const LedRosso = "ntlspu";

// The y column near the left edge of the blue body is the highlight that makes it look like a
// cylinder; w shades the right side and the bottom.
const Griglia Condensatore = {
    "ccccccccccccc",
    "cbbbbbbbbbbba",
    "cbbbhhhhhbbba",
    "cbbhgggggfbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbxyxxxxwbba",
    "cbbwwwwwwwbba",
    "cbbbbhbhbbbba",
    "cbbbbhbhbbbba",
    "caaaaaaaaaaaa",
};

// No plate rim here: the U tracks run off all four sides, and three of them end in a pad of L
// around a black hole.
const Griglia Piste = {
    "jjjUjjjjjjjUj",
    "jjjUjjjjjjjUj",
    "jjjUjjjLLLjUj",
    "jjjUUUUL.LjUj",
    "jjjjjjjLLLjUj",
    "jjjjjjjjjjjUj",
    "UUUUUjjjjjjUj",
    "jjjjUjjjjjjUj",
    "jLLLUjjjUUUUj",
    "jL.Ljjjjjjjjj",
    "jLLLjjjjjjjjj",
    "jjUjjjjjjUUUU",
    "jjUjjLLLjUjjj",
    "jjUUUL.LjUjjj",
    "jjjjjLLLjUjjj",
    "jjjjjjUjjUjjj",
};

// The lone e in row 5 marks one corner of the body, and Y pins leave it on all four sides.
const Griglia Integrato = {
    "ccccccccccccc",
    "cbbbbbbbbbbba",
    "cbbbYbYbYbbba",
    "cbbbYbYbYbbba",
    "cbbcccccccbba",
    "cYYcaeaaacYYa",
    "cbbcaaaaacbba",
    "cYYcaaaaacYYa",
    "cbbcaaaaacbba",
    "cYYcaaaaacYYa",
    "cbbcccccccbba",
    "cbbbYbYbYbbba",
    "cbbbYbYbYbbba",
    "cbbbbbbbbbbba",
    "cbbbbbbbbbbba",
    "caaaaaaaaaaaa",
};

// Alternating h and d columns form the fins, held between a light bar i at the top and a darker
// bar e at the bottom.
const Griglia Dissipatore = {
    "ccccccccccccc",
    "cbbbbbbbbbbba",
    "cbiiiiiiiiiba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbhdhdhdhdhba",
    "cbeeeeeeeeeba",
    "cbbbbbbbbbbba",
    "caaaaaaaaaaaa",
};

// Three cables, two columns each with the lighter shade on the left, pass behind the clamp in rows
// 5 to 9. The rows above and below it are alike, so tiles stacked vertically join into unbroken
// cables.
const Griglia Cavi = {
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cihhhhhhhhhea",
    "chgggggggggda",
    "chgdgdgdgdgda",
    "chgggggggggda",
    "cedddddddddda",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
    "cbtsbTYbyxbba",
};

// With sixteen rows, an even number, dots on even rows cannot end on the last one; the sides
// therefore have dots in both row 14 and row 15.
const Griglia MuroInvisibile = {
    "d.d.d.d.d.d.d",
    ".............",
    "d...........d",
    ".............",
    "d...........d",
    ".............",
    "d...........d",
    ".............",
    "d...........d",
    ".............",
    "d...........d",
    ".............",
    "d...........d",
    ".............",
    "d...........d",
    "d.d.d.d.d.d.d",
};

// Hazard stripes inside a steel frame.
QImage barriera() {
    QImage t = daGriglia(Muro);
    // Starting at 1 and stopping one short leaves the outer ring of the wall drawing as the frame.
    // Dividing x + y by 3 makes diagonal bands three steps wide: sums 3 to 5 give 1 and black,
    // sums 6 to 8 give 2 and yellow.
    for (int y = 1; y < AltezzaTessera - 1; ++y)
        for (int x = 1; x < LarghezzaTessera - 1; ++x)
            t.setPixel(x, y, colore(((x + y) / 3) % 2 ? '.' : 'Y'));
    return t;
}

// Ports 9 to 12 (right, down, left, up), drawn in `colorePorta`.
QImage porta(int direzione, QRgb colorePorta) {
    // X has no palette entry, so it is drawn as P here; the loop below then finds the port pixels
    // by their colour.
    const QImage destra = daGriglia(PortaDestra, "XP");
    const QImage basso = daGriglia(PortaBasso, "XP");
    // 0 is right, 1 down, 2 left and anything else up. Left and up come from the other two
    // drawings, so an edit to those shows in both directions.
    QImage t = direzione == 0 ? destra
             : direzione == 1 ? basso
             : direzione == 2 ? orientata(destra, Orientamento::Specchiata)
                              : orientata(basso, Orientamento::Capovolta);
    // Pixels are matched against ColorePorta, so that constant has to equal the palette colour of
    // P, or the ports would keep P's colour whatever was asked for. For the plain ports the loop
    // changes nothing.
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.pixel(x, y) == ColorePorta) t.setPixel(x, y, colorePorta);
    return t;
}

// The border wall piece for code 6 on the level's edge, 41 to 48 clockwise from the
// top-left: black but for the grey band on the side that faces the map.
QImage pezzoBordo(int t) {
    // 0 is the top-left corner, 1 the top, 2 the top-right and so on clockwise to 7, the left
    // side. The even values are corners and belong to two sides at once.
    const int indice = t - 41;
    // Bands of the four sides; a corner carries the overlap of its two sides.
    const bool alto = indice == 0 || indice == 1 || indice == 2;
    const bool destra = indice == 2 || indice == 3 || indice == 4;
    const bool basso = indice == 4 || indice == 5 || indice == 6;
    const bool sinistra = indice == 6 || indice == 7 || indice == 0;
    QImage pezzo = nera();
    for (int y = 0; y < AltezzaTessera; ++y)
        for (int x = 0; x < LarghezzaTessera; ++x) {
            // On the top edge the map lies below, so the grey takes the lower rows; on the bottom
            // edge it takes the upper ones. A piece of the left or right side alone has no limit
            // on rows.
            const bool righe = alto ? y >= 8 : basso ? y <= 7 : true;
            const bool colonne = sinistra ? x >= 6 : destra ? x <= 5 : true;
            // Both limits must hold, which narrows a corner to one quarter: for t = 41 the grey
            // covers x from 6 and y from 8, while t = 44 has it in columns 0 to 5 over the full
            // height.
            if (righe && colonne) pezzo.setPixel(x, y, colore('f'));
        }
    return pezzo;
}

}  // namespace

// Ranges are tested before the switch, so a number caught by one of them never reaches a case
// label. A new tile number must stay clear of these ranges.
QImage tessera(int t) {
    // Subtracting the first number of the group yields the direction 0 to 3 that porta expects;
    // tile 11, for instance, gives 2, the left port.
    if (t >= 9 && t <= 12) return porta(t - 9, ColorePorta);
    if (t >= 13 && t <= 16) return porta(t - 13, ColorePortaGravita);
    if (t >= PrimaPortaAntigravita && t < PrimaPortaAntigravita + 4)
        return porta(t - PrimaPortaAntigravita, ColorePortaAntigravita);
    if (t >= 41 && t <= 48) return pezzoBordo(t);
    switch (t) {
    case 0: return nera();
    case 1: return daGriglia(Pietra);
    case 2: return daGriglia(Vetronite);
    case 3: return daGriglia(MurphyDisattivo);
    case 4: return daGriglia(Infotrone);
    case 5: return daGriglia(Ram);
    case 6: return daGriglia(Muro);
    case 7: return daGriglia(Uscita);
    case 8: return daGriglia(Dischetto);
    case 17: return daGriglia(Forbici);
    case 18: return daGriglia(Dischetto, DischettoGiallo);
    case 19: return daGriglia(Terminale);
    case 20: return daGriglia(Dischetto, DischettoRosso);
    // These three ports stay in P's colour, as they skip the recolouring in porta.
    case 21: return daGriglia(PortaAltoBasso, "XP");
    case 22: return daGriglia(PortaDestraSinistra, "XP");
    case 23: return daGriglia(PortaQuattroVie, "XP");
    case 24: return daGriglia(Elettrone);
    case 25: {
        // The ground is rendered first because sovrapponi writes into an existing picture; the
        // spark then replaces just the pixels it covers.
        QImage bug = daGriglia(Vetronite);
        sovrapponi(bug, Scintilla);
        return bug;
    }
    case 26: return daGriglia(RamSinistra);
    case 27: return daGriglia(RamDestra);
    case 28: return daGriglia(Resistenze);
    case 29: return daGriglia(Led);
    case 30: return daGriglia(Led, LedBlu);
    case 31: return daGriglia(Led, LedRosso);
    case 32: return barriera();
    case 33: return daGriglia(Condensatore);
    case 34: return daGriglia(Piste);
    case 35: return daGriglia(Integrato);
    case 36: return daGriglia(Dissipatore);
    case 37: return daGriglia(Cavi);
    case 38: return daGriglia(RamAlto);
    case 39: return daGriglia(RamBasso);
    case 40: return daGriglia(MuroInvisibile);
    case TesseraMurphyAttivo: return daGriglia(MurphyAttivo);
    // qFatal does not return, so no image is needed here. It also catches a number used by mistake
    // in a table of tiles, such as the splash scene.
    default: qFatal("no base tile %d", t);
    }
}

}  // namespace vornel::artwork
