#pragma once
// What the grid benchmarks of the index and the list editors share: timing a step, and
// finding a row command's button.

#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;

/// The shortest time of the step, as the least disturbed by the rest of the machine, in
/// seconds, with what it left for the screen. `before` and the events it left run untimed
/// ahead of each repetition; both are given the repetition's number.
double bestTime(
    int repetitions, const std::function<void(int)> &step,
    const std::function<void(int)> &before = [](int) {});

/// The frame's button of that caption; nullptr when it has none.
QPushButton *button(QGroupBox *frame, const QString &caption);
