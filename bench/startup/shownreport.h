#pragma once
// What the two start-up programs of the benchmark share: they tell that their window is
// up in the same way, so that the benchmark times both alike.

class QWidget;

/// Once the shown window has been exposed and has painted, writes a line to the standard
/// output and ends the event loop: the benchmark takes the time of that line.
void reportWhenShown(QWidget &window);
