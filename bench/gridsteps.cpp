/*
 * Times a step as the smallest of several wall-clock samples, each ending once the pending events
 * are handled, and finds a button by comparing captions among a frame's descendants.
 */
#include "gridsteps.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <chrono>

double bestTime(int repetitions, const std::function<void(int)> &step, const std::function<void(int)> &before)
{
    double best = 1e9;
    for (int i = 0; i < repetitions; ++i) {
        before(i);
        // Events that before left are handled here, so their cost stays out of the sample.
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        step(i);
        QApplication::processEvents();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

QPushButton *button(QGroupBox *frame, const QString &caption)
{
    for (QPushButton *candidate : frame->findChildren<QPushButton *>()) {
        if (candidate->text() == caption)
            return candidate;
    }
    return nullptr;
}
