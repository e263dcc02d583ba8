#pragma once

#include <QString>

#include <functional>

namespace vornel {

// Makes a FIFO at `percorso` that no program writes to; the running test fails when it cannot.
void creaFifo(const QString& percorso);

// Runs `azione`, which must not wait on the FIFO `fifo`. Should it still be running after a
// generous wait, a watchdog thread opens the FIFO for writing and closes it again until the
// action returns: a reader waiting in open() or read() then goes on, and the test ends. False
// when the watchdog had to do that.
bool ritornaDaSola(const QString& fifo, const std::function<void()>& azione);

}  // namespace vornel
