#pragma once
// Every statement issued to a client, kept as it went out: its bytes in
// "LXISSUED" under the data directory, and a line of the log there,
// "LXISSUED.LOG", saying when, for which client, as of which date, how it
// went out (to a folder, a printer, by e-mail) and, when mailed, the message's
// id. Nothing here is ever changed once written: the log only grows.
//
//   2027-01-04 10:15:02<TAB>20270104-101502-0012-2026-12-31.pdf<TAB>0012<TAB>2026-12-31<TAB>folder /home/ann/out/statement-0012-2026-12-31.pdf<TAB>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "records/calendar_date.h"

namespace lx::data {

inline constexpr std::string_view kIssuedFolderName = "LXISSUED";
inline constexpr std::string_view kIssuedLogName = "LXISSUED.LOG";

struct IssuedStatement {
  std::string when;         // "2027-01-04 10:15:02"
  std::string name;         // the kept file's name in LXISSUED
  std::string file_number;  // UTF-8
  std::string as_of;        // "2026-12-31"
  std::string how;          // "folder PATH", "printer", "mail ADDRESS"
  std::string message_id;   // empty unless mailed
  bool mailed() const { return how.starts_with("mail "); }
};

std::filesystem::path issued_folder(const std::filesystem::path& data_directory);

// Keeps `bytes` as issued now, on the disk with its log line before this
// returns; gives the kept statement's line. `extension` names what it is:
// ".pdf" for a letter, ".txt" for the text a printer was given. A failure (a
// full disk) throws lx::RuntimeError.
IssuedStatement keep_issued(const std::filesystem::path& data_directory, const ClockReading& now,
                            std::string_view file_number, const CalendarDate& as_of, std::string_view bytes,
                            std::string_view how, std::string_view message_id = {}, std::string_view extension = ".pdf");

// The log, oldest first; lines it cannot read are left out.
std::vector<IssuedStatement> issued_statements(const std::filesystem::path& data_directory);

// The kept bytes of the statement named so; none when there is none.
std::optional<std::string> issued_bytes(const std::filesystem::path& data_directory, std::string_view name);

}  // namespace lx::data
