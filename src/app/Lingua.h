#pragma once

class QApplication;

namespace vornel {

// Italian for Qt's own texts, and the fonts the program's windows name.
void impostaLinguaECaratteri(QApplication& app);

}  // namespace vornel
