#pragma once
// lxtools statements --pdf DIR: each client's statement as a letter to pay
// from, one PDF each, every one kept as issued; --issued lists what was
// issued and --reissue gives a kept statement back byte for byte. What a run
// of letters needs (the office's letterhead, the clients' addresses, the
// paper, the aging's edges) is read once for the mailing too.

#include <optional>
#include <string>
#include <vector>

#include "tools/office/letter_setup.h"
#include "tools/receivables_request.h"

namespace lx::tools {

// Nullopt with what stopped it said (a damaged contacts file, LXOFFICE.TXT
// settings that cannot be read, --buckets that are not rising days).
// `status` is then the exit status to give.
std::optional<LetterSetup> letter_setup(const CommandLine& command_line, std::string_view command,
                                        const ReceivablesRequest& request, const std::filesystem::path& data_directory,
                                        int& status);

int write_statement_letters(const CommandLine& command_line, const ReceivablesRequest& request, const OpenBooks& open,
                            const StatementChoice& choice);

int run_issued_statements(const CommandLine& command_line, const ReceivablesRequest& request);

}  // namespace lx::tools
