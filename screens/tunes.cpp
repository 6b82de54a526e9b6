/*
 * Sounds two fixed tunes by calling Host::tone once for each note, in playing order.
 */
#include "screens/tunes.h"

#include "platform/host.h"

namespace lx {

void beep_tune(Host& host) {
  host.tone(100, 1);
  host.tone(1550, 2);
  host.tone(2000, 1);
  host.tone(900, 1);
}

void dialog_tune(Host& host) {
  host.tone(1000, 1);
  host.tone(1500, 2);
  host.tone(500, 1);
}

}  // namespace lx
