#pragma once
// The suite's two tunes.

namespace lx {

class Host;

// Sounded on refused answers and before warnings: 100 Hz 1 tick, 1550 Hz
// 2 ticks, 2000 Hz 1 tick, 900 Hz 1 tick.
void beep_tune(Host& host);

// The message boxes' and calendar's tune for a key they do not take:
// 1000 Hz 1 tick, 1500 Hz 2 ticks, 500 Hz 1 tick.
void dialog_tune(Host& host);

}  // namespace lx
