#pragma once

// The object codes the program's rules name. Codes 0..40 are objects; 41..255 can stand in a
// loaded record but are no objects.
namespace vornel {

constexpr int Vuoto = 0;
constexpr int Murphy = 3;
constexpr int Infotrone = 4;
constexpr int Muro = 6;
constexpr int Uscita = 7;
constexpr int Elettrone = 24;
constexpr int UltimoOggetto = 40;
constexpr int PrimaPortaGravita = 13, UltimaPortaGravita = 16;

inline bool ePortaGravita(int codice) { return codice >= PrimaPortaGravita && codice <= UltimaPortaGravita; }

}  // namespace vornel
