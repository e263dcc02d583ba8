#pragma once

#include <chrono>
#include <functional>

namespace vornel {

// Runs `azione`, which must not wait for ever. Should it still run after `attesa`, a watchdog
// thread calls `sblocca` every 50 ms until it returns, so that the test ends instead of hanging;
// false when the watchdog had to.
bool ritornaEntro(std::chrono::seconds attesa, const std::function<void()>& sblocca,
                  const std::function<void()>& azione);

}  // namespace vornel
