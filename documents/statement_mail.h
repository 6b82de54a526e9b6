#pragma once
// The e-mail that carries a client's statement: From and Reply-To the
// office's, To the client's address, the subject and text filled in from the
// office's template, the statement's PDF attached. Built as MIME by GMime
// (7-bit safe: the text quoted-printable where it needs to be, the PDF base64).

#include <string>

#include "platform/host.h"

namespace lx::documents {

struct StatementMail {
  std::string from_name, from_address;
  std::string reply_to;
  std::string to_name, to_address;
  std::string subject;  // UTF-8
  std::string text;     // UTF-8, lines ended by "\n"
  std::string attachment_name;  // "statement-0012-2026-12-31.pdf"
  std::string attachment;       // the PDF's bytes
  ClockReading sent;            // its Date, in local time
};

struct BuiltMail {
  std::string bytes;       // the whole message, headers first, ready for sendmail -t
  std::string message_id;  // "<...@example.com>"
};

BuiltMail build_statement_mail(const StatementMail& mail);

}  // namespace lx::documents
