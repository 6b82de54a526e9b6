/*
 * Sends the alert character through the host's console rather than standard output.
 */
#include "rates/screen_output.h"

namespace lx::rates {

void beep(Host& host) { host.console().print("\a"); }

}  // namespace lx::rates
