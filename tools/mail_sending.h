#pragma once
// Handing a message to the office's mail: a sendmail-compatible command
// (LX_SENDMAIL, else "/usr/sbin/sendmail -t -oi", as msmtp-mta, Postfix and
// Exim provide it) run by the shell with the message on its standard input.

#include <string>

namespace lx::tools {

inline constexpr const char* kDefaultSendmail = "/usr/sbin/sendmail -t -oi";

struct SendOutcome {
  bool sent = false;
  std::string problem;  // why not: its exit status and the first line it wrote on standard error
};

SendOutcome send_message(const std::string& command, const std::string& message);

}  // namespace lx::tools
