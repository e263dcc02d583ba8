/*
 * Runs an action on the calling thread while a second thread waits on a condition variable for its
 * end or the time limit.
 */
#include "Guardiano.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vornel {

using namespace std::chrono_literals;

bool ritornaEntro(std::chrono::seconds attesa, const std::function<void()>& sblocca,
                  const std::function<void()>& azione) {
    std::mutex guardia;
    std::condition_variable fine;
    bool finita = false, sbloccata = false;
    std::thread guardiano([&] {
        std::unique_lock lock(guardia);
        if (fine.wait_for(lock, attesa, [&] { return finita; })) return;
        sbloccata = true;
        // The lock is released only inside wait_for, so `finita` cannot change halfway through
        // `sblocca`.
        do sblocca();
        while (!fine.wait_for(lock, 50ms, [&] { return finita; }));
    });
    azione();
    {
        const std::lock_guard lock(guardia);
        finita = true;
    }
    fine.notify_one();
    guardiano.join();
    return !sbloccata;
}

}  // namespace vornel
