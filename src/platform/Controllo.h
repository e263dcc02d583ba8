#pragma once

#include "platform/Twips.h"

#include <QString>
#include <QWidget>

#include <utility>

namespace vornel {

// A control of a window: made with its own arguments, named, and placed in twips inside its parent.
template <class C, class... Argomenti>
C* controllo(QWidget* genitore, const char* nome, int x, int y, int larghezza, int altezza,
             Argomenti&&... argomenti) {
    auto* c = new C(std::forward<Argomenti>(argomenti)..., genitore);
    c->setObjectName(QString::fromUtf8(nome));
    c->setGeometry(twips(x), twips(y), twips(larghezza), twips(altezza));
    return c;
}

// The background of the options dialog and the About box, and of the controls on it.
void coloraSfondo(QWidget* finestra);

// Narrows a control's letters until its text fits its width: the windows' font is a little
// wider than the one the sizes were made for.
void adattaTesto(QWidget* c);

}  // namespace vornel
