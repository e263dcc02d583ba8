/*
 * Gives the application Qt's Italian texts and its default font, and maps the Windows font names
 * to Liberation families.
 */
#include "app/Lingua.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace vornel {

void impostaLinguaECaratteri(QApplication& app) {
    // The application is the parent, so the translator outlives this call, as an installed
    // translator must.
    auto* traduttore = new QTranslator(&app);
    // Without the translation file Qt's texts simply stay untranslated.
    if (traduttore->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduttore);
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // The windows' font: a narrow sans serif whose widths fit the controls' sizes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPointSizeF(8.25);
    QApplication::setFont(carattere);
}

}  // namespace vornel
