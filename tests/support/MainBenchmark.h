#pragma once

#include <QApplication>
#include <QTest>

// A benchmark's entry point: Qt Test's, reporting the median of nine runs unless told otherwise.
#define VORNEL_BENCHMARK_MAIN(Classe)                                         \
    int main(int argc, char** argv) {                                         \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()       \
                                       ? QByteArray("offscreen")              \
                                       : qgetenv("QT_QPA_PLATFORM"));         \
        QApplication app(argc, argv);                                         \
        QStringList argomenti = app.arguments();                              \
        if (!argomenti.contains(QStringLiteral("-median")))                   \
            argomenti << QStringLiteral("-median") << QStringLiteral("9");    \
        Classe prova;                                                         \
        return QTest::qExec(&prova, argomenti);                               \
    }
